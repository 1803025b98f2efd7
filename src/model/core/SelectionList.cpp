// Adding to and removing from the selection.
#include "model/core/SelectionList.h"

#include "model/core/DesignState.h"

namespace QVDesign
{
bool CSelectionList::HoldsFreeGridParts() const
{
    return m_kind == qvdssFreeGridColumn || m_kind == qvdssFreeGridRow || m_kind == qvdssFreeGridCell;
}

bool CSelectionList::HoldsCells() const
{
    return m_kind == qvdssColumnContentCell || m_kind == qvdssColumnTitleCell || m_kind == qvdssFreeGridCell;
}

bool CSelectionList::AllowAll() const
{
    return std::ranges::all_of(m_objects, [](CDSObject* object) { return object->GetDeleteTarget() != nullptr; });
}

void CSelectionList::Add(CDSObject& object, bool extend, QVSelectionObjectType kind)
{
    if (!extend || kind != m_kind)
        Clear();
    else if (HoldsFreeGridParts() && !IsEmpty() && object.Parent() != First()->Parent())
        return;

    if (object.IsSelected())
        std::erase(m_objects, &object);
    if (!IsEmpty())
        Primary()->SetSelectState(SelectState::Selected);
    m_objects.push_back(&object);
    object.SetSelectState(IsSingle() ? SelectState::Selected : SelectState::Primary);
    SetKind(kind);
    Notify();
}

void CSelectionList::Remove(CDSObject& object)
{
    if (!object.IsSelected())
        return;
    std::erase(m_objects, &object);
    object.SetSelectState(SelectState::None);
    AfterRemoval();
}

void CSelectionList::RemoveDescendantsOf(const CDSObject& ancestor)
{
    const auto deselect = [&](CDSObject* object) {
        const bool inside = object->IsDescendantOf(ancestor);
        if (inside)
            object->SetSelectState(SelectState::None);
        return inside;
    };
    if (std::erase_if(m_objects, deselect) > 0)
        AfterRemoval();
}

void CSelectionList::AfterRemoval()
{
    if (IsEmpty())
    {
        SelectReport();
        return;
    }
    Primary()->SetSelectState(IsSingle() ? SelectState::Selected : SelectState::Primary);
    SetKind(m_kind); // What remains may be a free grid alone.
    Notify();
}

void CSelectionList::SelectReport()
{
    CDSObject* const report = m_listener.ReportObject();
    if (report && !(IsSingle() && First() == report))
        Add(*report, false, qvdssReport);
}

void CSelectionList::Clear()
{
    std::vector<CDSObject*> cleared = std::exchange(m_objects, {});
    for (CDSObject* object : cleared)
        object->SetSelectState(SelectState::None);
    // The room is kept, so that the selection of the report that follows a reload cannot run short of memory.
    if (m_objects.empty())
    {
        cleared.clear();
        m_objects.swap(cleared);
    }
}

void CSelectionList::Drop(CDSObject& object)
{
    std::erase(m_objects, &object);
}

void CSelectionList::EndUpdate() noexcept
{
    if (--m_updateDepth > 0 || !m_notificationPending)
        return;
    // A destructor calls this, so nothing may leave it. A notice that cannot go out now, for want of memory, goes
    // out at the end of the next update.
    try
    {
        Notify();
    }
    catch (...)
    {
        m_notificationPending = true;
    }
}

void CSelectionList::SetKind(QVSelectionObjectType kind)
{
    const bool changed = std::exchange(m_kind, kind) != kind;
    m_listener.OnSelectionChanged(changed);
}

void CSelectionList::Notify()
{
    m_notificationPending = m_updateDepth > 0;
    if (m_notificationPending)
        return;
    m_design.NotifyObservers(kEventSelectionChanged);
    m_design.Host().RaiseStateChanged();
}
}
