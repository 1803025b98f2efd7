// A property is one row of its class's table. The row yields getter, setter, default test and undo record:
//
//     PropertyTable<CDSTextBox> table(ClassId::TextBox);
//     table.Boolean(L"CanGrow", &CDSTextBox::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP).In(qvpcAction).Default(false);
#pragma once

#include "model/properties/PropertyRegistry.h"
#include "model/properties/PropertyRow.h"
#include "support/draw/OleFont.h"
#include "support/vocabulary/EnumTables.h"

namespace QVProperty
{
// A row's `field` is a pointer to a member, or a function of the object. When it yields a reference the value is
// stored there; when it yields a value the row goes on with Store.
template <typename Object>
class PropertyTable
{
public:
    explicit PropertyTable(DSClassId ownerClass) : m_ownerClass(ownerClass) {}
    explicit PropertyTable(CNormalGroupProperty& group) : m_ownerClass(group.OwnerClass), m_group(&group) {}

    // The same table, for rows that treat the object as one of its bases.
    template <typename Derived>
    PropertyTable(const PropertyTable<Derived>& other) : m_ownerClass(other.m_ownerClass), m_group(other.m_group)
    {
        static_assert(std::is_base_of_v<Object, Derived>);
    }

    // clang-format off
    auto Boolean(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CBooleanProperty>(name, field, nameId, helpId); }
    auto Integer(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CIntegerProperty>(name, field, nameId, helpId); }
    auto Float(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CFloatProperty>(name, field, nameId, helpId); }
    auto FloatPair(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CFloatPairProperty>(name, field, nameId, helpId); }
    auto Color(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CColorProperty>(name, field, nameId, helpId); }
    auto String(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CStringProperty>(name, field, nameId, helpId); }
    auto ListString(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CListStringProperty>(name, field, nameId, helpId); }
    auto ListStringEx(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CListStringExProperty>(name, field, nameId, helpId); }
    auto CommandString(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CCommandStringProperty>(name, field, nameId, helpId); }
    auto Relation(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CMultiObjRelProperty>(name, field, nameId, helpId); }
    auto Picture(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CPictureProperty>(name, field, nameId, helpId); }
    auto RichText(const wchar_t* name, auto field, UINT nameId, UINT helpId) const { return Row<CRichTextProperty>(name, field, nameId, helpId); }
    // clang-format on

    auto Enum(const wchar_t* name, auto field, void (*fill)(EnumTextTable&), UINT nameId, UINT helpId) const
    {
        const auto row = Row<CEnumProperty>(name, field, nameId, helpId);
        fill(row.Descriptor().Entries);
        return row;
    }

    auto Bitset(const wchar_t* name, auto field, void (*fill)(EnumTextTable&), UINT nameId, UINT helpId) const
    {
        const auto row = Row<CBitsetProperty>(name, field, nameId, helpId);
        EnumTextTable items;
        fill(items);
        row.Descriptor().Initialize(std::move(items));
        return row;
    }

    // `get` gives the IFont* in effect and `set` takes a new one. Every commit is recorded, and makes the font the
    // object's own.
    auto Font(const wchar_t* name, auto get, auto set, UINT nameId, UINT helpId) const
    {
        const auto describe = [get](Object& object) {
            IFont* const font = std::invoke(get, object);
            return font ? LogFont{ToLogFont(*font)} : LogFont{};
        };
        const auto row = Row<CFontProperty>(name, describe, nameId, helpId);
        row.Descriptor().StoresEqualValue = true;
        return row.Store(
            [set](Object& object, const LogFont& font) { std::invoke(set, object, CreateOleFont(font).Get()); });
    }

    // `items` gives a range of pointers to the owner's objects.
    auto Collection(const wchar_t* name, auto items, UINT nameId, UINT helpId) const
    {
        auto& property = Register<CCollectionProperty>(name, nameId, helpId);
        property.Items = [items](CDSObject& owner) {
            const auto& objects = std::invoke(items, static_cast<Object&>(owner));
            return ObjectList(objects.begin(), objects.end());
        };
        return PropertyRow<Object, CCollectionProperty>(property);
    }

    auto Custom(const wchar_t* name, auto edit, UINT nameId, UINT helpId) const
    {
        auto& property = Register<CCustomProperty>(name, nameId, helpId);
        property.Edit = [edit](CDSObject& object) { std::invoke(edit, static_cast<Object&>(object)); };
        return PropertyRow<Object, CCustomProperty>(property);
    }

    auto Group(const wchar_t* name, UINT nameId, UINT helpId) const
    {
        return PropertyRow<Object, CNormalGroupProperty>(Register<CNormalGroupProperty>(name, nameId, helpId));
    }

private:
    template <typename>
    friend class PropertyTable;

    template <typename Property>
    Property& Register(const wchar_t* name, UINT nameId, UINT helpId) const
    {
        return static_cast<Property&>(
            RegisterProperty(std::make_unique<Property>(), name, nameId, helpId, m_ownerClass, m_group));
    }

    template <typename Property, typename Field>
    auto Row(const wchar_t* name, Field field, UINT nameId, UINT helpId) const
    {
        using Held = typename Property::ValueType;
        using Result = std::invoke_result_t<Field, Object&>;
        using Value = std::remove_cvref_t<Result>;

        Property& property = Register<Property>(name, nameId, helpId);
        property.Getter = [field](CDSObject& object) {
            return static_cast<Held>(std::invoke(field, static_cast<Object&>(object)));
        };
        if constexpr (std::is_same_v<Result, Value&>)
        {
            property.Store = [field](CDSObject& object, const Held& value) {
                std::invoke(field, static_cast<Object&>(object)) = static_cast<Value>(value);
            };
        }
        return PropertyRow<Object, Property, Value>(property);
    }

    DSClassId m_ownerClass;
    CNormalGroupProperty* m_group = nullptr;
};

// The field of a part of the object: `Member(&CDSTextBox::TextFormat, &TextFormatInfo::WordWrap)`.
auto Member(auto part, auto field)
{
    return [=](auto& object) -> auto& { return std::invoke(field, std::invoke(part, object)); };
}
}
