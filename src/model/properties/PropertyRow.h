// One row of a property table: each call adds what is special about the property. See PropertyTable.h.
#pragma once

#include "model/properties/GroupProperties.h"
#include "model/undo/ObjectEdits.h"

namespace QVProperty
{
// Throws the refusal that most properties share, or the one given.
[[noreturn]] void RefuseValue(UINT messageId = 0);

template <typename Object>
class PropertyTable;

// `Value` is the type of the object's field, which for an enumeration differs from the one the descriptor holds.
// Every callback takes the object as an `Object&`, and may be a member function or, where it reads, a field.
template <typename Object, typename Property, typename Value = void>
class PropertyRow
{
public:
    explicit PropertyRow(Property& property) : m_property(property) {}

    Property& Descriptor() const { return m_property; }

    // A member of a group starts with its group's category; any other row with Misc.
    PropertyRow In(QVPropertyCategory category) const { return With(m_property.Category, category); }

    // A member of a group starts with its group's flags, and keeps them; any other row starts with Repaint.
    PropertyRow Refresh(PropertyRefreshFlags flags) const
    {
        return With(m_property.Refresh, flags | (m_property.ParentGroup ? m_property.ParentGroup->Refresh : 0));
    }

    PropertyRow Single() const { return With(m_property.SingleSelectionOnly, true); }
    PropertyRow RelayoutsContainer() const { return With(m_property.RelayoutsContainer, true); }
    PropertyRow Visible(PropertyVisibilityFn test) const { return With(m_property.VisibilityTest, std::move(test)); }
    PropertyRow Before(PropertySelectionHookFn hook) const { return With(m_property.BeforeHook, std::move(hook)); }
    PropertyRow After(PropertySelectionHookFn hook) const { return With(m_property.AfterHook, std::move(hook)); }

    // Without one of these three the property is always shown as changed.
    PropertyRow Default(auto value) const
    {
        if constexpr (std::is_same_v<Property, CBitsetProperty>)
            m_property.DefaultMask = value;
        return DefaultFrom([value](Object&) { return value; });
    }

    PropertyRow DefaultFrom(auto source) const
    {
        return DefaultIf([&property = m_property, source](Object& object) {
            return property.Getter(object) == static_cast<typename Property::ValueType>(std::invoke(source, object));
        });
    }

    PropertyRow DefaultIf(auto test) const { return With(m_property.IsDefaultTest, ForObject(test)); }

    // (object, value): throws to refuse the value.
    PropertyRow Check(auto check) const { return With(m_property.Check, ForValue(check)); }

    PropertyRow Range(double lowest, double highest, UINT messageId = 0) const
    {
        return Check([=](Object&, auto value) {
            if (!(value >= lowest && value <= highest))
                RefuseValue(messageId);
        });
    }

    // (object): pushes the undo record, in place of one of the object's own properties.
    PropertyRow Record(auto record) const { return With(m_property.Record, ForObject(record)); }
    // (object, value): stores the value, in place of a plain assignment. A row that computes its value needs one.
    PropertyRow Store(auto store) const { return With(m_property.Store, ForValue(store)); }
    // (object): runs after a new value was stored.
    PropertyRow Then(auto action) const { return With(m_property.AfterStore, ForObject(action)); }

    // For a list, (first object) gives its items. For an object relation it gives the candidates.
    PropertyRow List(auto fill) const
    {
        const auto ofFirst = [fill](const ObjectList& selection) { return std::invoke(fill, First(selection)); };
        if constexpr (std::is_same_v<Property, CMultiObjRelProperty>)
            return With(m_property.Candidates, ofFirst);
        else
            return With(m_property.FillList, ofFirst);
    }

    PropertyRow Sorted(bool sorted = true) const { return With(m_property.Sorted, sorted); }

    // (first object, item index, held text) gives a ListChoice.
    PropertyRow OnSelect(auto choose) const
    {
        return With(m_property.OnSelect, [choose](const ObjectList& selection, int index, const std::wstring& text) {
            return choose(First(selection), index, text);
        });
    }

    // The button of a command string: (first object, held text) gives the new text or none.
    PropertyRow Edit(auto edit) const
    {
        return With(m_property.Edit, [edit](const ObjectList& selection, const std::wstring& text) {
            return std::optional<std::wstring>(edit(First(selection), text));
        });
    }

    // The operations of a collection: (owner) gives the new item; (item); (item, index).
    PropertyRow Add(auto add) const { return With(m_property.Add, ForObject(add)); }

    PropertyRow Remove(void (*remove)(CDSObject& item) = DeleteObject) const
    {
        return With(m_property.Remove, [remove](CDSObject&, CDSObject& item) { remove(item); });
    }

    PropertyRow Move(std::function<void(CDSObject& item, int index)> move) const { return With(m_property.Move, move); }

    PropertyRow Halves(const wchar_t* first, UINT firstId, const wchar_t* second, UINT secondId) const
    {
        m_property.NameHalves(first, firstId, second, secondId);
        return *this;
    }

    // The table in which the members of this group are entered. It comes last in the group's row.
    PropertyTable<Object> Members() const { return PropertyTable<Object>(m_property); }

private:
    static Object& First(const ObjectList& selection) { return static_cast<Object&>(*selection.front()); }

    static auto ForObject(auto callback)
    {
        return [callback](CDSObject& object) { return std::invoke(callback, static_cast<Object&>(object)); };
    }

    static auto ForValue(auto callback)
    {
        return [callback](CDSObject& object, const typename Property::ValueType& value) {
            std::invoke(callback, static_cast<Object&>(object), static_cast<Value>(value));
        };
    }

    template <typename Field, typename NewValue>
    PropertyRow With(Field& field, NewValue&& value) const
    {
        field = std::forward<NewValue>(value);
        return *this;
    }

    Property& m_property;
};

// A visibility test that answers `state` when any selected object meets the condition.
template <typename Object>
PropertyVisibilityFn WhenAny(PropertyVisibility state, auto condition)
{
    return [=](const ObjectList& selection) {
        const auto meets = [&](CDSObject* object) -> bool {
            return std::invoke(condition, static_cast<Object&>(*object));
        };
        return std::ranges::any_of(selection, meets) ? state : PropertyVisibility::Editable;
    };
}

template <typename Object>
PropertyVisibilityFn NotApplicableIf(auto condition)
{
    return WhenAny<Object>(PropertyVisibility::NotApplicable, condition);
}

template <typename Object>
PropertyVisibilityFn ReadOnlyIf(auto condition)
{
    return WhenAny<Object>(PropertyVisibility::ReadOnly, condition);
}
}
