// An undo record. It finds its object by path, because undo and redo may have rebuilt the objects in between.
#pragma once

#include <memory>
#include <vector>

#include "model/core/ChangeJournal.h"
#include "model/core/DSObject.h"

namespace QVUndoRedo
{
// What the records of one undo or redo step share while it runs.
class UndoContext
{
public:
    explicit UndoContext(DesignSite& designer) : m_designer(designer) {}

    DesignSite& Designer() const { return m_designer; }
    // Always the current tree: a record may replace it.
    CDSReport& Report() const;
    // Null when the path leads nowhere; the record is then skipped.
    CDSObject* Resolve(const ObjectPath& path) const;

    // The object of the step's first record replaces the selection; those of the following records join it.
    void Select(CDSObject& object) const { object.Select(m_followOn); }
    void SelectIfUnselected(CDSObject& object) const;
    void EndRecord() { m_followOn = true; }

private:
    DesignSite& m_designer;
    bool m_followOn = false;
};

// Repaints an object whose values a record has changed, and tells the observers.
void ShowRestoredValues(CDSObject& object);

class CMemento
{
public:
    CMemento(const CMemento&) = delete;
    CMemento& operator=(const CMemento&) = delete;
    virtual ~CMemento() = default;

    // What the record counts against the history's size limit.
    virtual size_t GetSize() const { return kPlainSize; }
    virtual void Undo(UndoContext& context) = 0;
    // Most records swap their state with the object's, so that undoing the undo is the redo.
    virtual void Redo(UndoContext& context) { Undo(context); }

protected:
    CMemento() = default;
    explicit CMemento(const CDSObject& object) : m_path(object.GetPath()) {}

    ObjectPath m_path;

private:
    static constexpr size_t kPlainSize = 8;
};

// The records of one gesture.
class CMacroMemento final : public CMemento
{
public:
    using Records = std::vector<std::shared_ptr<CMemento>>;

    CMacroMemento() = default;
    // Needs no memory, so that a gesture can end when there is none left.
    void TakeRecords(Records&& children) noexcept { m_children = std::move(children); }

    size_t GetSize() const override;
    void Undo(UndoContext& context) override;
    void Redo(UndoContext& context) override;

private:
    Records m_children;
};

// The base of the records that keep one plain value of an object of class `Object`, such as a height.
template <typename Object, typename Value>
class CValueMemento : public CMemento
{
public:
    void Undo(UndoContext& context) final
    {
        if (auto* object = dynamic_cast<Object*>(context.Resolve(m_path)))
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
