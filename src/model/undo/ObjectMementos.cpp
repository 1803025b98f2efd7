// Saving objects through the engine's serialiser, and bringing them back.
#include "model/undo/ObjectMementos.h"

#include <algorithm>

#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/core/WholeStateScope.h"
#include "model/properties/PropertyBase.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "platform/com/HResult.h"

namespace QVDesign
{
void RestoreRelations(CDSReport& report, const std::vector<ObjectRelationGroup>& groups)
{
    std::vector<std::pair<CObjectAttacher*, const ObjectRelation*>> pending;
    for (const ObjectRelationGroup& group : groups)
    {
        if (auto* attacher = dynamic_cast<CObjectAttacher*>(report.ResolveObjectPath(group.Target)))
        {
            for (const ObjectRelation& relation : group.Relations)
                pending.emplace_back(attacher, &relation);
        }
    }

    // A list that lost several targets gets them back front to back, so that each recorded position is right.
    std::ranges::stable_sort(pending, {}, [](const auto& item) { return item.second->Position; });
    for (const auto& [attacher, relation] : pending)
    {
        if (auto* referrer = dynamic_cast<CObjectAttachee*>(report.ResolveObjectPath(relation->Referrer)))
            referrer->ReattachTo(*attacher, *relation);
    }
}
}

namespace QVUndoRedo
{
namespace
{
// A scratch object of the object's class, in the recorded state.
EngineObject ReadState(const CDSObject& object, const ObjectStateBlob& state)
{
    EngineObject engine = object.GetEngineObject();
    const LoadScope load(object.Design().Serialiser(), state);
    engine.Deserialize();
    return engine;
}
}

ObjectStateBlob SavePropertyState(CDSObject& object, bool withChildren)
{
    const EngineReport& serialiser = object.Design().Serialiser();
    const EngineObject engine = object.GetEngineObject();
    const WholeStateScope wholeState;
    object.SaveToEngine(engine, withChildren);
    serialiser.BeginSerialize();
    engine.Serialize();
    return serialiser.EndSerialize();
}

void RestoreObjectState(CDSObject& object, const ObjectStateBlob& state, bool withChildren)
{
    object.AttachEngineObject(ReadState(object, state), withChildren);
}

CSubtreeMemento::CSubtreeMemento(CDSObject& object, CaptureNow) : CObjectMemento(object)
{
    m_state = SaveObjectState(object);
    object.CollectRelations(m_relations);
}

void CSubtreeMemento::Capture(CDSObject& object)
{
    // Both are made before the record changes, and a step that fails later gives the record its old ones back.
    ObjectStateBlob state = SaveObjectState(object);
    std::vector<ObjectRelationGroup> relations;
    object.CollectRelations(relations);
    ChangeJournal::Store(m_state, std::move(state));
    ChangeJournal::Store(m_relations, std::move(relations));
}

void CSubtreeMemento::Remove(UndoContext& context)
{
    CDSObject* const object = ResolvePath(context, m_path);
    if (CDSObject* const target = object ? object->GetDeleteTarget() : nullptr)
    {
        ChangeJournal::Store(m_path, target->GetPath());
        Capture(*target);
        RemoveObject(*target);
    }
}

void CSubtreeMemento::Recreate(UndoContext& context)
{
    bool made = false;
    try
    {
        {
            const SilenceScope silence(context.Designer().Design());
            CDSObject* const object = context.Report().CreateObjectAtPath(m_path);
            if (!object)
                return;
            made = true;
            RestoreObjectState(*object, m_state, true);
            RestoreRelations(context.Report(), m_relations);
        }
        // The reload may have rebuilt the tree.
        ResolvePath(context, m_path)->ReloadReport();
    }
    catch (...)
    {
        // Whichever tree is in place now holds the object that was made: it goes again, and the design is as it was.
        if (CDSObject* const object = made ? ResolvePath(context, m_path) : nullptr)
            RemoveObject(*object);
        throw;
    }
    ChangeJournal::Store(m_state, {});
    ChangeJournal::Store(m_relations, {});
    if (CDSObject* const reloaded = ResolvePath(context, m_path))
        context.Select(*reloaded);
}

void CReplaceObjectMemento::Undo(UndoContext& context)
{
    CDSObject* const current = ResolvePath(context, m_path);
    if (!current)
        return;
    const ObjectStateBlob state = m_state;
    const std::vector<ObjectRelationGroup> relations = m_relations;
    Capture(*current);
    RemoveObject(*current);

    CDSObject* object = nullptr;
    {
        const SilenceScope silence(context.Designer().Design());
        object = context.Report().CreateObjectAtPath(m_path);
        RestoreObjectState(*object, state, true);
        RestoreRelations(context.Report(), relations);
    }
    OnReplaced(*object);
    context.Select(*object);
}

CObjectPropertyMemento::CObjectPropertyMemento(CDSObject& object, const CPropertyBase* property,
                                               PropertyRefreshFlags refresh, bool withChildren)
    : CObjectMemento(object), m_property(property), m_refresh(refresh), m_withChildren(withChildren)
{
    m_state = SavePropertyState(object, withChildren);
}

void CObjectPropertyMemento::Undo(UndoContext& context)
{
    CDSObject* object = ResolvePath(context, m_path);
    if (!object)
        return;

    ObjectStateBlob current = SavePropertyState(*object, m_withChildren);
    const ObjectStateBlob state = m_state;
    ChangeJournal::Store(m_state, std::move(current));
    if (m_withChildren)
        object->Selection().RemoveDescendantsOf(*object);
    object->Invalidate();
    try
    {
        RestoreObjectState(*object, state, m_withChildren);
    }
    catch (const HResultError& error)
    {
        // One value that cannot be read back must not stop the rest of the step; memory that runs out stops it
        // all, and what it had changed goes back.
        if (error.Code() == E_OUTOFMEMORY)
            throw;
    }
    if (m_withChildren)
        object->Design().NotifyObservers(kEventObjectListChanged, object);
    ApplyPropertyRefresh(*object);

    // The refresh may have rebuilt the tree.
    object = ResolvePath(context, m_path);
    if (!object)
        return;
    ShowRestoredValues(*object);
    if (m_property && m_property->RelayoutsContainer)
        object->RecalcLayout();
    context.SelectIfUnselected(*object);
}

void CObjectPropertyMemento::ApplyPropertyRefresh(CDSObject& object) const
{
    if (m_refresh & kRefreshRepaint)
        object.Repaint();
    if (m_refresh & kRefreshRelayout)
        object.Relayout(m_property);
    if (m_refresh & kRefreshObjectChanged)
        object.NotifyChanged();
    if (m_refresh & kRefreshRenamed)
        object.ReapplyName();
    if (m_refresh & kRefreshReloadReport)
        object.ReloadReport();
}

CReportMemento::CReportMemento(CDSReport& report)
{
    m_state = SaveObjectState(report);
}

void CReportMemento::Undo(UndoContext& context)
{
    ObjectStateBlob current = SaveObjectState(context.Report());
    const ObjectStateBlob state = m_state;
    ChangeJournal::Store(m_state, std::move(current));
    context.Designer().AttachReport(EngineReport(ReadState(context.Report(), state)));
    context.Select(context.Report());
}

CDSObject* AddObjectWithUndo(CDSObject& owner, const std::function<CDSObject&()>& add)
{
    ObjectRef<CDSObject> added;
    {
        const UndoGroup step(owner.History());
        CDSObject& object = add();
        // Whole or none: an object that is in place without its record goes again, and so does one that fails later.
        // The host hears of nothing before the group ends, so the object is there for the whole of it.
        bool recorded = false;
        const ScopeFail takeBack([&] {
            if (!recorded)
                RemoveObject(object);
            step.Revert();
        });
        added = &object;
        object.History().Push<CAddObjectMemento>(object);
        recorded = true;
        object.Select();
    }
    return added.Get();
}

void BeforePropertyChange(CDSObject& object, const CPropertyBase& property)
{
    object.History().Push<CObjectPropertyMemento>(object, &property, property.Refresh, false);
}

void PushPropertyMementoFlags(CDSObject& object, PropertyRefreshFlags refresh, bool withChildren)
{
    object.History().Push<CObjectPropertyMemento>(object, nullptr, refresh, withChildren);
}
}
