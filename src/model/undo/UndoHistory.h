// The undo and redo steps of one designer, and the scope that makes one gesture one step.
#pragma once

#include <memory>
#include <vector>

#include "model/undo/Memento.h"

namespace QVUndoRedo
{
class CUndoHistory
{
public:
    // The oldest steps are dropped beyond these limits, but never the last few, however large they are.
    static constexpr size_t kMaxEntries = 100;
    static constexpr size_t kMaxSize = 0x200000;
    static constexpr size_t kMinEntries = 5;

    explicit CUndoHistory(DesignSite& owner);

    // Adds a record to the open UndoGroup; without one the record is a step of its own.
    void PushMemento(std::unique_ptr<CMemento> memento);

    template <typename Memento, typename... Arguments>
    void Push(Arguments&&... arguments)
    {
        PushMemento(std::make_unique<Memento>(std::forward<Arguments>(arguments)...));
    }

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_entries.size(); }
    void Undo();
    void Redo();
    void ClearHistory();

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
    // After a step that failed, the panes show the values that were put back.
    void ShowValuesAgain() noexcept;

    DesignSite& m_owner;
    std::vector<Entry> m_entries; // With room for one more than it keeps.
    size_t m_done = 0;            // The entries from here on are the redo steps.
    size_t m_totalSize = 0;
    int m_macroDepth = 0;
    bool m_replaying = false;
    CMacroMemento::Records m_macro;
    // Made ready for a group once it holds a second record, so that its end has nothing to allocate.
    std::shared_ptr<CMacroMemento> m_macroShell;
};

// Makes one step of everything that is recorded during its life; groups nest. Every change to the design belongs
// in one, because the host hears of a step only when the outermost group ends, and its handler may then replace the
// tree: no object may be used after that.
class [[nodiscard]] UndoGroup
{
public:
    explicit UndoGroup(CUndoHistory& history);
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;
    ~UndoGroup() { m_history.EndMacro(); }

    // Forgets what was recorded in this group, for a change that did not happen after all.
    void Discard() const;
    // Takes back what was recorded in this group, newest first, for a change that failed part of the way. A record
    // that fails to go back stays in the group, with those before it.
    void Revert() const;

private:
    CUndoHistory& m_history;
    size_t m_start;
};
}
