// The undo records that keep an object's state as the engine serialises it.
#pragma once

#include <cstddef>
#include <vector>

#include "model/core/ObjectLinks.h"
#include "model/properties/RefreshFlags.h"
#include "model/undo/Memento.h"

namespace QVDesign
{
// Makes the recorded links again. Those that exist, and those whose ends are gone, are skipped.
void RestoreRelations(CDSReport& report, const std::vector<ObjectRelationGroup>& groups);
}

namespace QVUndoRedo
{
// The engine's own format; the designer never looks inside.
using ObjectStateBlob = std::vector<std::byte>;

ObjectStateBlob SavePropertyState(CDSObject& object, bool withChildren);

inline ObjectStateBlob SaveObjectState(CDSObject& object)
{
    return SavePropertyState(object, true);
}

void RestoreObjectState(CDSObject& object, const ObjectStateBlob& state, bool withChildren);

class CObjectMemento : public CMemento
{
public:
    size_t GetSize() const override { return m_state.size(); }

protected:
    using CMemento::CMemento;

    ObjectStateBlob m_state;
};

// The base of the records that take a whole object out of the tree and put it back, with the links that led to it.
class CSubtreeMemento : public CObjectMemento
{
protected:
    using CObjectMemento::CObjectMemento;
    struct CaptureNow
    {
    };
    // A new record that keeps the object's state and relations. They are the record's own from the start, never a
    // change that a failed step must put back: the record itself may be gone by then.
    CSubtreeMemento(CDSObject& object, CaptureNow);

    // Keeps the object's state and relations in the record, as a change of a step.
    void Capture(CDSObject& object);
    // Captures the object at the path and destroys it.
    void Remove(UndoContext& context);
    // Makes the captured object again at the path, shows it and selects it.
    void Recreate(UndoContext& context);

    std::vector<ObjectRelationGroup> m_relations;
};

// Pushed after the object was added.
class CAddObjectMemento final : public CSubtreeMemento
{
public:
    explicit CAddObjectMemento(const CDSObject& object) : CSubtreeMemento(object) {}

    void Undo(UndoContext& context) override { Remove(context); }
    void Redo(UndoContext& context) override { Recreate(context); }
};

// Pushed before the object is deleted.
class CDeleteObjectMemento final : public CSubtreeMemento
{
public:
    explicit CDeleteObjectMemento(CDSObject& object) : CSubtreeMemento(object, CaptureNow{}) {}

    void Undo(UndoContext& context) override { Recreate(context); }
    void Redo(UndoContext& context) override { Remove(context); }
};

// Pushed before the structure of an object changes: undo and redo replace it by a new one in the recorded state.
class CReplaceObjectMemento : public CSubtreeMemento
{
public:
    explicit CReplaceObjectMemento(CDSObject& object) : CSubtreeMemento(object, CaptureNow{}) {}

    void Undo(UndoContext& context) override;

protected:
    // Brings the views up to date with the new object.
    virtual void OnReplaced(CDSObject& object) = 0;
};

// Pushed before a property changes.
class CObjectPropertyMemento final : public CObjectMemento
{
public:
    CObjectPropertyMemento(CDSObject& object, const CPropertyBase* property, PropertyRefreshFlags refresh,
                           bool withChildren);

    void Undo(UndoContext& context) override;

private:
    void ApplyPropertyRefresh(CDSObject& object) const;

    const CPropertyBase* m_property;
    PropertyRefreshFlags m_refresh;
    bool m_withChildren;
};

// Pushed before the whole report changes: undo and redo rebuild the tree.
class CReportMemento final : public CObjectMemento
{
public:
    explicit CReportMemento(CDSReport& report);

    void Undo(UndoContext& context) override;
};

// Runs `add` as an undo step and selects the new object. Null when a host's handler has removed that again.
CDSObject* AddObjectWithUndo(CDSObject& owner, const std::function<CDSObject&()>& add);

// Records the object before one of its properties changes.
void BeforePropertyChange(CDSObject& object, const CPropertyBase& property);

// The same for a change that is not made through a descriptor.
void PushPropertyMementoFlags(CDSObject& object, PropertyRefreshFlags refresh, bool withChildren = false);
}
