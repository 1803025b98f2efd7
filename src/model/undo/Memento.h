// What undo records share, and the base of those that keep one plain value.
#pragma once

#include "model/core/ChangeJournal.h"
#include "model/core/UndoHistory.h"

namespace QVUndoRedo
{
// The object at the path in the current tree. Null when the path leads nowhere; the record is then skipped.
CDSObject* ResolvePath(const UndoContext& context, const ObjectPath& path);

// Repaints an object whose values a record has changed, and tells the observers.
void ShowRestoredValues(CDSObject& object);

// The base of the records that keep one plain value of an object of class `Object`, such as a height.
template <typename Object, typename Value>
class CValueMemento : public CMemento
{
public:
    void Undo(UndoContext& context) final
    {
        if (auto* object = dynamic_cast<Object*>(ResolvePath(context, m_path)))
        {
            // What the swap changes in the object is put back with the record's value when the step fails.
            Value previous = [&] {
                const ChangeJournal::ObjectScope journal(*object);
                return Swap(*object, m_value);
            }();
            ChangeJournal::Store(m_value, std::move(previous));
            context.SelectIfUnselected(*object);
            ShowRestoredValues(*object);
        }
    }

protected:
    CValueMemento(const Object& object, Value value) : CMemento(object), m_value(std::move(value)) {}

    // Gives the object the value and answers the one that it had.
    virtual Value Swap(Object& object, const Value& value) = 0;

private:
    Value m_value;
};
}
