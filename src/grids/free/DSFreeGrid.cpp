// A free grid's parts: making, moving and deleting them, and finding them again.
#include "grids/free/DSFreeGrid.h"

#include "grids/free/FreeGridMementos.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/undo/Memento.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Messages.h"
#include "resources/strings/TypeNames.h"
#include "support/util/QVException.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Keeps the grid's tracks and cells consistent while its structure changes. Tracks sit in two
// lists that may be longer than the counts, and cells in a map by row and column that is filled on
// demand. A structural change adjusts the count, fills up and renumbers the tracks, moves the
// cells' keys along, and ends in OnStructureChanged. That call lays the grid out, asks about
// content that has become covered, and then tells the observers. BeginChange must have run before
// for the question to come up.
CDSFreeGrid::CDSFreeGrid(CDSCellRoot& cell) : CDSFontControl(cell, QVControlType::FreeGrid)
{
    Border.Styles = kBorderAll;
    CreateMissingTracks();
}

CDSFreeGrid::~CDSFreeGrid() = default;

ObjectType CDSFreeGrid::GetType() const
{
    return {ClassId::FreeGrid, ControlKindOf(QVControlType::FreeGrid).Name, IDS_TYPE_FREE_GRID};
}

bool CDSFreeGrid::AllowsCount(Axis direction, int count) const
{
    const bool columns = direction == Axis::X;
    // Both limits apply: with 1000 columns, 1000 rows make exactly 1,000,000 cells and pass, while
    // 1001 rows are refused although kMaxRows is far higher.
    return count >= 1 && count <= (columns ? kMaxColumns : kMaxRows) &&
           count * (columns ? RowCount : ColumnCount) <= kMaxCells;
}

// Only ever adds tracks, so those beyond a reduced count survive. It also renumbers, which is why
// it is called after moves and removals that leave no track missing.
void CDSFreeGrid::CreateMissingTracks()
{
    while (m_columns.Count() < ColumnCount)
        m_columns.Add(std::make_unique<CDSFreeGridColumn>(*this));
    while (m_rows.Count() < RowCount)
        m_rows.Add(std::make_unique<CDSFreeGridRow>(*this));

    for (const Axis direction : {Axis::X, Axis::Y})
    {
        // The index is raised before it is stored, so the first track gets 1.
        for (int index = 0; CDSFreeGridTrack * track : Tracks(direction))
            track->Index = ++index;
    }
}

CDSFreeGridCell& CDSFreeGrid::CreateCell(FreeGridCellKey key)
{
    // A cell already stored under the key is destroyed and replaced, so pointers to it dangle.
    return *m_cells.insert_or_assign(key, std::make_unique<CDSFreeGridCell>(*this, key)).first->second;
}

CDSFreeGridCell& CDSFreeGrid::GetOrCreateCellAt(int row, int column)
{
    if (CDSFreeGridCell* const cell = FindCell(row, column))
        return *cell;
    CDSFreeGridCell& cell = CreateCell({row, column});
    // The last layout did not know this cell, so it gets its place here.
    PlaceCell(cell);
    return cell;
}

CDSFreeGridCell* CDSFreeGrid::FindCell(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    // The map may still hold cells beyond the counts; they are treated as absent.
    return found != m_cells.end() && IsInside(found->first) ? found->second.get() : nullptr;
}

bool CDSFreeGrid::ConfirmLosingCovered() const
{
    return Designer().Dialogs().Confirm(LoadResString(IDS_ASK_MERGE_OVER_CONTENT));
}

void CDSFreeGrid::SetCount(Axis direction, int count)
{
    // Parts that are about to fall outside the grid must not stay selected.
    if (count < Count(direction))
        Selection().RemoveDescendantsOf(*this);
    (direction == Axis::X ? ColumnCount : RowCount) = count;
    CreateMissingTracks();
    OnStructureChanged();
}

void CDSFreeGrid::RenumberCells(Axis direction, const std::function<int(int)>& renumber)
{
    // The map is emptied first, so a cell with a new key cannot collide with one that still has
    // its old key. Cells that are not put back die with the temporary map when the loop ends.
    for (auto& [key, cell] : std::exchange(m_cells, {}))
    {
        int& index = direction == Axis::X ? cell->Key.Column : cell->Key.Row;
        index = renumber(index);
        // The covering cell may be among those destroyed, so the pointer is dropped until the next
        // layout.
        cell->CoveringCell = nullptr;
        if (index != 0)
            m_cells.emplace(FreeGridCellKey(cell->Key), std::move(cell));
    }
}

void CDSFreeGrid::MoveTrack(Axis direction, int from, int to)
{
    if (from == to)
        return;
    Tracks(direction).Move(Track(direction, from), to - 1);
    CreateMissingTracks();
    // Moving track 2 to 4 turns 2 into 4, 3 into 2 and 4 into 3. Moving 4 to 2 turns 4 into 2, 2
    // into 3 and 3 into 4. Tracks outside that range keep their index.
    RenumberCells(direction, [=](int index) {
        if (index == from)
            return to;
        const bool between = index >= std::min(from, to) && index <= std::max(from, to);
        return !between ? index : index < from ? index + 1 : index - 1;
    });
    OnStructureChanged();
    Track(direction, to).Select();
}

void CDSFreeGrid::DeleteTrack(Axis direction, int index)
{
    // The selection leaves the grid before the track and its cells are destroyed.
    Selection().SelectReport();
    --(direction == Axis::X ? ColumnCount : RowCount);
    // Deleting track 3 drops its cells by answering 0, turns 4 into 3 and leaves 2 alone.
    RenumberCells(direction, [=](int other) { return other == index ? 0 : other > index ? other - 1 : other; });
    // The count is already lower, but the list is not, so the index still finds the track even if
    // it was the last one.
    Tracks(direction).Remove(Track(direction, index));
    CreateMissingTracks();
    OnStructureChanged();
}

bool CDSFreeGrid::InsertTrack(Axis direction, int index)
{
    const int last = Count(direction) + 1;
    if (!AllowsCount(direction, last))
        return false;

    const UndoGroup step(History());
    History().Push<CFreeGridMemento>(*this);
    // An insertion is whole or none: one that fails part of the way, even when only the new track's selection is
    // left, gives the grid back as recorded.
    const ScopeFail revert([&step] { step.Revert(); });
    // The layout waits until the track is in its place: a docked grid would fit its last column to the width.
    (direction == Axis::X ? ColumnCount : RowCount) = last;
    // If a track is still kept behind the old count, that one comes back with its settings instead
    // of a new one.
    CreateMissingTracks();
    // MoveTrack returns at once when the track is already in place, so the layout has to be done
    // here.
    if (index == last)
        OnStructureChanged();
    MoveTrack(direction, last, index);
    Track(direction, index).Select();
    return true;
}

void CDSFreeGrid::InsertBlankTracks(Axis direction, int index, int count)
{
    for (int added = 0; added < count; ++added)
    {
        // Always a new track, so those kept beyond the count stay behind it. With index 3 and
        // count 2 the new ones take the zero-based places 2 and 3, and the cells of track 3 go to
        // 5.
        if (direction == Axis::X)
            m_columns.Move(m_columns.Add(std::make_unique<CDSFreeGridColumn>(*this)), index - 1 + added);
        else
            m_rows.Move(m_rows.Add(std::make_unique<CDSFreeGridRow>(*this)), index - 1 + added);
    }
    (direction == Axis::X ? ColumnCount : RowCount) += count;
    CreateMissingTracks();
    RenumberCells(direction, [=](int other) { return other >= index ? other + count : other; });
}

void CDSFreeGrid::OnStructureChanged()
{
    RecalcLayout();
    // Needs the covering cells that the layout has just set. If it throws, the observers are not
    // told and no member may be touched any more.
    ConfirmHidingContent();
    Design().NotifyObservers(kEventObjectListChanged, this);
}

std::vector<ObjectRef<CDSFreeGridCell>> CDSFreeGrid::HiddenContent() const
{
    std::vector<ObjectRef<CDSFreeGridCell>> hidden;
    for (const auto& [key, cell] : m_cells)
    {
        if (IsInside(key) && cell->CoveringCell && cell->HoldsContent())
            hidden.emplace_back(cell.get());
    }
    return hidden;
}

void CDSFreeGrid::BeginChange()
{
    ChangeStart start{HiddenContent(), {}};
    // Paths rather than pointers, because taking a step back can replace the objects.
    for (const CDSObject* object : Selection().Objects())
        start.Selected.push_back(object->GetPath());
    m_changeStart = std::move(start);
}

void CDSFreeGrid::ConfirmHidingContent()
{
    // Undo and redo only bring back what was agreed to.
    if (!m_changeStart || History().IsReplaying())
    {
        m_changeStart.reset();
        return;
    }
    const std::vector<ObjectRef<CDSFreeGridCell>> hidden = HiddenContent();
    const auto wasHidden = [this](const ObjectRef<CDSFreeGridCell>& cell) {
        return std::ranges::any_of(m_changeStart->Hidden,
                                   [&](const auto& before) { return before.Get() == cell.Get(); });
    };
    // Also true when nothing is hidden, so such a change asks nothing.
    if (std::ranges::all_of(hidden, wasHidden))
        return;
    if (ConfirmLosingCovered())
    {
        // A later part of the same change asks only about what it hides itself.
        m_changeStart->Hidden = hidden;
        return;
    }

    // Taking the step back may replace this grid.
    const std::vector<ObjectPath> selected = std::move(m_changeStart->Selected);
    DesignSite& site = Designer();
    m_changeStart.reset();
    History().RevertOpenStep();

    const UndoContext context(site);
    const SelectionUpdate update(site.Design().Selection());
    // The first object that is found replaces the selection and the later ones extend it; paths
    // that no longer resolve are skipped.
    for (bool extend = false; const ObjectPath& path : selected)
    {
        if (CDSObject* const object = ResolvePath(context, path))
            object->Select(std::exchange(extend, true));
    }
    throw CChangeDeclined();
}

void CDSFreeGrid::RecordBackColor()
{
    History().Push<CFreeGridValuesMemento>(*this);
}

void CDSFreeGrid::OnBackColorChanged(COLORREF previous)
{
    for (const auto& [key, cell] : m_cells)
    {
        // Cells that had the grid's old colour follow it; a cell with a different colour keeps its
        // own.
        if (cell->BackColor == previous)
            cell->BackColor = BackColor;
    }
}

CDSObject* CDSFreeGrid::FindChild(const ObjectPathElement& step)
{
    switch (step.Kind)
    {
    case ObjectPathKind::FreeGridColumn: return step.Index <= ColumnCount ? m_columns.At(step.Index - 1) : nullptr;
    case ObjectPathKind::FreeGridRow: return step.Index <= RowCount ? m_rows.At(step.Index - 1) : nullptr;
    case ObjectPathKind::FreeGridCell: {
        const FreeGridCellKey key = FreeGridCellKey::Unpack(step.Index);
        // Looking up a path makes the cell if needed, so a path to an untouched cell resolves too.
        return IsInside(key) ? &GetOrCreateCellAt(key.Row, key.Column) : nullptr;
    }
    default: return nullptr;
    }
}

CDSObject* CDSFreeGrid::GetChild(const ObjectPathElement& step)
{
    if (step.Kind != ObjectPathKind::FreeGridColumn && step.Kind != ObjectPathKind::FreeGridRow)
        return nullptr;
    const Axis direction = step.Kind == ObjectPathKind::FreeGridColumn ? Axis::X : Axis::Y;
    // An index past the end gives the last track: 9 in a grid of 5 columns gives column 5.
    return Tracks(direction).At(std::min<std::int64_t>(step.Index, Count(direction)) - 1);
}

void CDSFreeGrid::ForEachChild(const ObjectVisitor& visit)
{
    for (const Axis direction : {Axis::X, Axis::Y})
    {
        for (CDSFreeGridTrack* track : Tracks(direction))
            visit(*track);
    }
    // Covered cells and those beyond the counts are visited too, unlike in ForEachObject, which
    // stays within the counts and leaves out the tracks.
    for (const auto& [key, cell] : m_cells)
        visit(*cell);
}

void CDSFreeGrid::ForEachObject(const ObjectVisitor& visit)
{
    visit(*this);
    for (const auto& [key, cell] : m_cells)
    {
        if (IsInside(key))
            cell->ForEachObject(visit);
    }
}

void CDSFreeGrid::AddChildrenToExplorer(ObjectList& children)
{
    // Limited to the counts, as the lists may hold more tracks than the grid shows.
    for (const Axis direction : {Axis::X, Axis::Y})
        std::ranges::copy_n(Tracks(direction).begin(), Count(direction), std::back_inserter(children));
}

void CDSFreeGrid::AddChildrenToInspectorList(ObjectList& list)
{
    ObjectList tracks;
    AddChildrenToExplorer(tracks);
    for (CDSObject* track : tracks)
        track->AddToInspectorList(list);
}
}
