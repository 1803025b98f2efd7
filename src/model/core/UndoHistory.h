// The undo and redo steps of one design, the records that they are made of, and the scope that makes one gesture
// one step.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/core/DSObject.h"

namespace QVDesign
{
class CDesignState;
}

namespace QVUndoRedo
{
class CMemento;

// What the records of one undo or redo step share while it runs.
class UndoContext
{
public:
    explicit UndoContext(DesignSite& designer) : m_designer(designer) {}

    DesignSite& Designer() const { return m_designer; }
    // Always the current tree: a record may replace it.
    CDSReport& Report() const;

    // The object of the step's first record that selects one replaces the selection; those of the following records
    // join it.
    void Select(CDSObject& object) const { object.Select(m_followOn); }
    void SelectIfUnselected(CDSObject& object) const;
    void EndRecord(const CMemento& record);

private:
    DesignSite& m_designer;
    bool m_followOn = false;
};

// An undo record. It finds its object by path, because undo and redo may have rebuilt the objects in between.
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
    // A record that only follows what the other records of its step change leaves the selection to them.
    virtual bool SelectsItsObject() const { return true; }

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

// What the history tells the designer that keeps it.
class HistoryListener
{
public:
    // A new step makes the design changed. Needs no memory: a group ends in a destructor.
    virtual void OnStepAdded() noexcept = 0;
    // A step is about to be undone or redone, which puts the preview out of date even when the design ends up clean.
    virtual void OnStepReplaying() = 0;

protected:
    HistoryListener() = default;
    HistoryListener(const HistoryListener&) = default;
    HistoryListener& operator=(const HistoryListener&) = default;
    ~HistoryListener() = default;
};

class CUndoHistory
{
public:
    // The oldest steps are dropped beyond these limits, but never the last few, however large they are.
    static constexpr size_t kMaxEntries = 100;
    static constexpr size_t kMaxSize = 0x200000;
    static constexpr size_t kMinEntries = 5;

    CUndoHistory(CDesignState& design, HistoryListener& listener);

    // Adds a record to the open UndoGroup; without one the record is a step of its own.
    void PushMemento(std::unique_ptr<CMemento> memento);

    template <typename Memento, typename... Arguments>
    void Push(Arguments&&... arguments)
    {
        PushMemento(std::make_unique<Memento>(std::forward<Arguments>(arguments)...));
    }

    // Whether an UndoGroup is open, whose step takes what is recorded. Outside one, a change that comes of showing
    // the design, and of no user's edit, is no step.
    bool IsGroupOpen() const { return m_macroDepth > 0; }
    // While the records of a step are put back one by one, an object that others place, such as a control that
    // follows columns, would be placed beside a design that is only half back, and a length that it keeps between two
    // pixels would be rounded for good. Then its placing waits until the records are all back, when `place` runs
    // once for the object, if it still lives; the answer is true. Otherwise the answer is false, and the caller places
    // the object now.
    bool HoldPlacing(CDSObject& object, void (*place)(CDSObject&));

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_entries.size(); }
    void Undo();
    void Redo();
    void ClearHistory();
    // While a step is undone or redone, or taken back.
    bool IsReplaying() const { return m_replaying; }
    // Takes back every record of the open step, newest first, for a change that the user declined on its way; the
    // groups stay open, and end with nothing to append unless more is recorded. A record that fails to go back stays,
    // with those before it.
    void RevertOpenStep();

private:
    friend class UndoGroup;

    struct Entry
    {
        std::shared_ptr<CMemento> Memento; // Shared with Undo and Redo, so that it survives a clearing in their midst.
        size_t Size;                       // As counted when it entered; a record's size changes when it swaps.
    };

    void BeginMacro();
    // Needs no memory: a group ends in a destructor, also when memory has run out.
    void EndMacro() noexcept;
    void AppendToHistory(std::shared_ptr<CMemento> memento) noexcept;
    void TrimHistory();
    void Replay(size_t index, void (CMemento::*direction)(UndoContext&));
    void RevertFrom(size_t start);
    // Puts records back through `records`, and then places the objects whose placing waited for them.
    void PlaceAfter(const std::function<void()>& records);
    // After a step that failed, the panes show the values that were put back.
    void ShowValuesAgain() noexcept;

    CDesignState& m_design;
    HistoryListener& m_listener;
    std::vector<Entry> m_entries; // With room for one more than it keeps.
    size_t m_done = 0;            // The entries from here on are the redo steps.
    size_t m_totalSize = 0;
    int m_macroDepth = 0;
    bool m_replaying = false;
    struct HeldPlacing
    {
        ObjectRef<CDSObject> Object;
        void (*Place)(CDSObject&);
    };
    std::vector<HeldPlacing> m_heldPlacings;
    bool m_holdingPlacings = false;
    CMacroMemento::Records m_macro;
    // Made ready for a group once it holds a second record, so that its end has nothing to allocate.
    std::shared_ptr<CMacroMemento> m_macroShell;
};

// Makes one step of everything that is recorded during its life; groups nest. Every change to the design belongs
// in one, because the host hears of a step only when the outermost group ends, and its handler may then replace the
// tree: no object may be used after that. A group that an exception leaves takes back what it recorded, so that a
// change that failed part of the way leaves the design as it was, whichever path made it; one begun while a journal is
// open leaves that to the journal.
class [[nodiscard]] UndoGroup
{
public:
    explicit UndoGroup(CUndoHistory& history);
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;
    ~UndoGroup();

    // Forgets what was recorded in this group, for a change that did not happen after all.
    void Discard() const;
    // Takes back what was recorded in this group, newest first, for a change that failed part of the way. A record
    // that fails to go back stays in the group, with those before it.
    void Revert() const;

private:
    // Runs while the exception unwinds, so a failure of its own is dropped: what could not go back stays recorded,
    // and the step can still be undone once memory is back.
    void RevertWhileUnwinding() const noexcept;

    CUndoHistory& m_history;
    size_t m_start;
    int m_failures;   // The exceptions in flight when the group began.
    bool m_inJournal; // A journal was open when the group began.
};
}
