// Recording, trimming and replaying undo steps.
#include "model/core/UndoHistory.h"

#include <algorithm>
#include <exception>
#include <ranges>

#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "platform/ScopeExit.h"

namespace QVUndoRedo
{
CDSReport& UndoContext::Report() const
{
    return *m_designer.Report();
}

void UndoContext::SelectIfUnselected(CDSObject& object) const
{
    if (!object.IsSelected())
        Select(object);
}

void UndoContext::EndRecord(const CMemento& record)
{
    m_followOn = m_followOn || record.SelectsItsObject();
}

size_t CMacroMemento::GetSize() const
{
    size_t size = 0;
    for (const auto& child : m_children)
        size += child->GetSize();
    return size;
}

void CMacroMemento::Undo(UndoContext& context)
{
    for (const auto& child : m_children | std::views::reverse)
    {
        child->Undo(context);
        context.EndRecord(*child);
    }
}

void CMacroMemento::Redo(UndoContext& context)
{
    for (const auto& child : m_children)
    {
        child->Redo(context);
        context.EndRecord(*child);
    }
}

CUndoHistory::CUndoHistory(CDesignState& design, HistoryListener& listener) : m_design(design), m_listener(listener)
{
    m_entries.reserve(kMaxEntries + 1);
}

void CUndoHistory::PushMemento(std::unique_ptr<CMemento> memento)
{
    // Restoring an object runs the same code as editing it, but must not become a step itself.
    if (m_replaying)
        return;
    const UndoGroup step(*this);
    std::shared_ptr<CMemento> record(std::move(memento));
    if (!m_macro.empty() && !m_macroShell)
        m_macroShell = std::make_shared<CMacroMemento>();
    m_macro.push_back(std::move(record));
}

void CUndoHistory::Undo()
{
    const HostEventDeferral deferral(m_design.Host());
    if (!CanUndo() || m_replaying)
        return;
    // A step that fails stays the next one to undo.
    Replay(m_done - 1, &CMemento::Undo);
    if (CanUndo())
        --m_done;
}

void CUndoHistory::Redo()
{
    const HostEventDeferral deferral(m_design.Host());
    if (!CanRedo() || m_replaying)
        return;
    // A step that fails left the design where it was, so it stays the next one to redo.
    Replay(m_done, &CMemento::Redo);
    ++m_done;
}

void CUndoHistory::Replay(size_t index, void (CMemento::*direction)(UndoContext&))
{
    const ScopedValue replaying(m_replaying, true);
    m_listener.OnStepReplaying();

    const std::shared_ptr<CMemento> memento = m_entries[index].Memento;
    UndoContext context(m_design.Site());
    // A step is all or nothing: what it changed before it failed goes back, in the design and in its records.
    ChangeJournal journal;
    try
    {
        PlaceAfter([&] { (*memento.*direction)(context); });
    }
    catch (...)
    {
        // Should showing the values that are back fail, that is the failure that the caller hears of.
        const ScopeExit showValues([this] { ShowValuesAgain(); });
        journal.PutBack([](CDSObject& object) { object.Invalidate(); });
        throw;
    }
    journal.Keep();
}

void CUndoHistory::ShowValuesAgain() noexcept
{
    try
    {
        m_design.NotifyObservers(kEventValuesChanged);
    }
    catch (...)
    {
        // The step's own failure is the one that the caller hears of; the panes show their values at the next change.
    }
}

void CUndoHistory::ClearHistory()
{
    m_entries.clear();
    m_done = 0;
    m_totalSize = 0;
}

void CUndoHistory::BeginMacro()
{
    m_design.Host().BeginDeferHostEvents();
    ++m_macroDepth;
}

void CUndoHistory::EndMacro() noexcept
{
    if (--m_macroDepth == 0)
    {
        // A group whose records were taken back down to one, or to none, has no use for the shell it made ready.
        std::shared_ptr<CMacroMemento> shell = std::exchange(m_macroShell, nullptr);
        CMacroMemento::Records records = std::exchange(m_macro, {});
        if (records.size() == 1)
        {
            AppendToHistory(std::move(records.front()));
        }
        else if (!records.empty())
        {
            shell->TakeRecords(std::move(records));
            AppendToHistory(std::move(shell));
        }
    }
    m_design.Host().EndDeferHostEvents();
}

void CUndoHistory::AppendToHistory(std::shared_ptr<CMemento> memento) noexcept
{
    for (; CanRedo(); m_entries.pop_back())
        m_totalSize -= m_entries.back().Size;

    const size_t size = memento->GetSize();
    m_entries.push_back({std::move(memento), size});
    m_totalSize += size;
    TrimHistory();
    m_done = m_entries.size();

    m_listener.OnStepAdded();
}

void CUndoHistory::TrimHistory()
{
    while ((m_totalSize > kMaxSize || m_entries.size() > kMaxEntries) && m_entries.size() > kMinEntries)
    {
        m_totalSize -= m_entries.front().Size;
        m_entries.erase(m_entries.begin());
    }
}

UndoGroup::UndoGroup(CUndoHistory& history)
    : m_history(history),
      m_start(history.m_macro.size()),
      m_failures(std::uncaught_exceptions()),
      m_inJournal(ChangeJournal::IsOpen())
{
    history.BeginMacro();
}

UndoGroup::~UndoGroup()
{
    // Inside a journal the journal puts back what failed, and its owner forgets the records: undoing them here as
    // well would bring back twice what the change took out.
    if (std::uncaught_exceptions() > m_failures && !m_inJournal)
        RevertWhileUnwinding();
    m_history.EndMacro();
}

void UndoGroup::RevertWhileUnwinding() const noexcept
{
    try
    {
        Revert();
    }
    catch (...)
    {
    }
}

// The step may have been taken back below this group's start already.
void UndoGroup::Discard() const
{
    if (m_history.m_macro.size() > m_start)
        m_history.m_macro.resize(m_start);
}

void UndoGroup::Revert() const
{
    m_history.RevertFrom(m_start);
}

void CUndoHistory::RevertOpenStep()
{
    RevertFrom(0);
}

void CUndoHistory::RevertFrom(size_t start)
{
    const ScopedValue replaying(m_replaying, true);
    UndoContext context(m_design.Site());
    PlaceAfter([&] {
        for (; m_macro.size() > start; m_macro.pop_back())
        {
            m_macro.back()->Undo(context);
            context.EndRecord(*m_macro.back());
        }
    });
}

bool CUndoHistory::HoldPlacing(CDSObject& object, void (*place)(CDSObject&))
{
    if (!m_holdingPlacings)
        return false;
    const auto same = [&](const HeldPlacing& held) { return held.Object.Get() == &object && held.Place == place; };
    if (std::ranges::none_of(m_heldPlacings, same))
        m_heldPlacings.push_back({&object, place});
    return true;
}

void CUndoHistory::PlaceAfter(const std::function<void()>& records)
{
    // Records put back while those of a step are leave the placing to the step.
    if (m_holdingPlacings)
        return records();
    std::vector<HeldPlacing> held;
    {
        const ScopedValue holding(m_holdingPlacings, true);
        const ScopeExit take([&] { held = std::exchange(m_heldPlacings, {}); });
        records();
    }
    for (const HeldPlacing& placing : held)
    {
        if (CDSObject* const object = placing.Object.Get())
            placing.Place(*object);
    }
}
}
