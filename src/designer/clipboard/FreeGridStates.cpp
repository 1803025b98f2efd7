// Copying and pasting the columns, rows and cells of a free grid.
#include "designer/actions/FreeGridOperations.h"
#include "designer/clipboard/CopyCutPasteStates.h"
#include "designer/clipboard/PastedNames.h"
#include "grids/free/FreeGridMementos.h"
#include "support/util/QVException.h"

namespace QVCopyCutPaste
{
namespace
{
Axis Across(Axis direction)
{
    // The free grid code is written once for both directions, with the crossing axis giving the
    // extent of a track: a column's length is counted in rows and a row's in columns.
    return direction == Axis::X ? Axis::Y : Axis::X;
}

// The cell at a place along a column or a row.
FreeGridCellKey KeyOf(Axis direction, int track, int place)
{
    // A key holds the row first. Track 3 and place 5 give row 5, column 3 along a column, but row
    // 3, column 5 along a row.
    return direction == Axis::X ? FreeGridCellKey{place, track} : FreeGridCellKey{track, place};
}

int CountOf(const EngineObject& scratchGrid, Axis direction)
{
    // The counts are read from the scratch grid, which on a paste holds outside data, so they are
    // clamped before they bound a loop. A count of 0 becomes 1, and one above the limit becomes
    // the limit.
    return direction == Axis::X ? std::clamp(scratchGrid.Get<int>(L"ColumnCount"), 1, CDSFreeGrid::kMaxColumns)
                                : std::clamp(scratchGrid.Get<int>(L"RowCount"), 1, CDSFreeGrid::kMaxRows);
}

EngineObject TrackOf(const EngineObject& scratchGrid, Axis direction, int index)
{
    // Serves both ways: StoreSelection saves into the track that this returns, and
    // BuildPastedObjects loads from it. The index counts from 1.
    return direction == Axis::X ? scratchGrid.InsertColumn(index) : scratchGrid.InsertRow(index);
}
}

CDSFreeGrid& CStateCCPFreeGridPart::Grid() const
{
    // The result is dereferenced without a test, so a caller needs a selection that leads to a
    // free grid. CStateCCPFreeGridTrack::CanPasteInto tests the same lookup for null.
    return *SelectedOrOwner<CDSFreeGrid>();
}

EngineObject CStateCCPFreeGridPart::MakeScratchGrid(int rows, int columns) const
{
    // The size is set before a caller inserts tracks or cells, so that the indexes they use lie
    // within the grid.
    const EngineObject grid = Serialiser().Scratch(QVControlType::FreeGrid);
    grid.Put(L"ColumnCount", columns);
    grid.Put(L"RowCount", rows);
    return grid;
}

ScratchList CStateCCPFreeGridPart::ReadPastedObjects(std::span<const std::byte>) const
{
    // The list holds one scratch grid, whatever is pasted, which is why both BuildPastedObjects
    // methods take pasted.front(). The bytes passed in are not used here.
    return {ReadScratch(QVControlType::FreeGrid)};
}

ScratchList CStateCCPFreeGridTrack::StoreSelection() const
{
    const CDSFreeGrid& grid = Grid();
    const int length = grid.Count(Across(m_direction));
    // The far corner of the copy doubles as its size. Two columns selected in a grid of 5 rows
    // give KeyOf(X, 2, 5), which is row 5, column 2, and so a scratch grid of 5 rows and 2
    // columns.
    const FreeGridCellKey last = KeyOf(m_direction, Selection().Count(), length);
    const EngineObject scratch = MakeScratchGrid(last.Row, last.Column);

    // The tracks are packed together in the order of the selection: columns 2 and 5 become columns
    // 1 and 2. The index is raised where the track is saved, so it already counts from 1 when the
    // cells use it.
    for (int index = 0; CDSFreeGridTrack * track : Selection().As<CDSFreeGridTrack>())
    {
        track->SaveToEngine(TrackOf(scratch, m_direction, ++index), true);
        for (int place = 1; place <= length; ++place)
        {
            const FreeGridCellKey from = KeyOf(m_direction, track->Index, place);
            const FreeGridCellKey to = KeyOf(m_direction, index, place);
            // A place without a cell, or one whose cell lies under another cell's span, is left
            // out of the scratch grid. The paste looks cells up with FindCell and passes over such
            // gaps.
            if (CDSFreeGridCell* const cell = grid.FindCell(from.Row, from.Column); cell && !cell->CoveringCell)
                cell->SaveToEngine(scratch.InsertCell(to.Row, to.Column), true);
        }
    }
    return {scratch};
}

// A grid that cannot grow takes no pasted columns or rows, and the paste command says so.
bool CStateCCPFreeGridTrack::CanPasteInto() const
{
    // The null test has to come first, because CountThatFits dereferences the grid.
    return SelectedOrOwner<CDSFreeGrid>() != nullptr && CountThatFits(1) > 0;
}

int CStateCCPFreeGridTrack::InsertionIndex() const
{
    // The result is the track after which the paste goes. A selected cell gives its own column or
    // row, and a selected track of the same direction gives its index. Anything else gives the
    // last track, so that in a grid of 4 columns the pasted ones start at column 5.
    if (const auto* const cell = dynamic_cast<CDSFreeGridCell*>(Selection().First()))
        return m_direction == Axis::X ? cell->Key.Column : cell->Key.Row;
    const auto* const track = dynamic_cast<CDSFreeGridTrack*>(Selection().First());
    return track && track->Direction == m_direction ? track->Index : Grid().Count(m_direction);
}

int CStateCCPFreeGridTrack::CountThatFits(int wanted) const
{
    const CDSFreeGrid& grid = Grid();
    int count = 0;
    // Asks for one more track at a time until the grid refuses. If 5 are wanted in a grid of 8
    // that allows 10, the counts 9 and 10 pass, 11 is refused and the result is 2.
    while (count < wanted && grid.AllowsCount(m_direction, grid.Count(m_direction) + count + 1))
        ++count;
    return count;
}

void CStateCCPFreeGridTrack::RecordPasteUndo() const
{
    // Without room for a single track the paste adds nothing, so no undo step is pushed for it.
    if (CountThatFits(1) > 0)
        History().Push<CFreeGridMemento>(Grid());
}

void CStateCCPFreeGridTrack::BuildPastedObjects(const ScratchList& pasted) const
{
    const EngineObject& scratch = pasted.front();
    CDSFreeGrid& grid = Grid();
    // The place, the count and the length are all worked out from the grid as it is before
    // InsertBlankTracks changes its counts.
    const int after = InsertionIndex();
    const int count = CountThatFits(CountOf(scratch, m_direction));
    // Cells beyond the target's own extent are dropped: columns copied from a grid of 6 rows bring
    // 4 cells each into a grid of 4 rows.
    const int length = std::min(CountOf(scratch, Across(m_direction)), grid.Count(Across(m_direction)));
    std::vector<std::pair<EngineObject, FreeGridCellKey>> placed;
    for (int index = 1; index <= count; ++index)
    {
        for (int place = 1; place <= length; ++place)
        {
            const FreeGridCellKey from = KeyOf(m_direction, index, place);
            // FindCell rather than InsertCell, so that a gap in the copy stays a gap. With after =
            // 3, the cells of scratch tracks 1 and 2 are bound for tracks 4 and 5.
            if (EngineObject source = scratch.FindCell(from.Row, from.Column))
                placed.emplace_back(std::move(source), KeyOf(m_direction, after + index, place));
        }
    }
    PastedNames names(Report());
    // The blank tracks must exist before the loops below, which address them by their final
    // indexes.
    grid.InsertBlankTracks(m_direction, after + 1, count);

    ObjectList tracks;
    for (int index = 1; index <= count; ++index)
    {
        tracks.push_back(&grid.Track(m_direction, after + index));
        LoadPasted(*tracks.back(), TrackOf(scratch, m_direction, index));
    }
    for (const auto& [source, to] : placed)
    {
        CDSFreeGridCell& cell = grid.GetOrCreateCellAt(to.Row, to.Column);
        LoadPasted(cell, source);
        // The controls arrive with the load, so their names can be settled only after it.
        names.RenamePastedControls(cell);
    }
    // Called once, after the tracks and cells are loaded, and before the new tracks are selected.
    grid.OnStructureChanged();
    SelectOnly(tracks);
}

ScratchList CStateCCPFreeGridCell::StoreSelection() const
{
    const FreeGridCellRange range = GetSelectedCellRange(Selection());
    const EngineObject scratch = MakeScratchGrid(range.RowCount(), range.ColumnCount());
    for (CDSFreeGridCell* cell : Selection().As<CDSFreeGridCell>())
    {
        // Keys become relative to the top left cell of the range and count from 1. In a range that
        // starts at row 3, column 2, the cell at row 4, column 2 is stored at row 2, column 1.
        const FreeGridCellKey key{cell->Key.Row - range.First.Row + 1, cell->Key.Column - range.First.Column + 1};
        cell->SaveToEngine(scratch.InsertCell(key.Row, key.Column), true);
    }
    return {scratch};
}

bool CStateCCPFreeGridCell::CanPasteInto() const
{
    // BuildPastedObjects casts the first selected object to a cell without a check and relies on
    // this test.
    return Selection().Kind() == qvdssFreeGridCell;
}

// The whole grid is recorded, because a pasted span can cover cells outside the pasted range; the grid asks before
// it hides what they hold.
void CStateCCPFreeGridCell::RecordPasteUndo() const
{
    History().Push<CFreeGridMemento>(Grid());
}

void CStateCCPFreeGridCell::BuildPastedObjects(const ScratchList& pasted) const
{
    const EngineObject& scratch = pasted.front();
    CDSFreeGrid& grid = Grid();
    const FreeGridCellKey first = static_cast<CDSFreeGridCell*>(Selection().First())->Key;
    // The paste is cut off at the edge of the grid. With 5 rows and a first row of 4, there is
    // room for 5 - 4 + 1 = 2 rows, so a copy of 3 rows loses its last one.
    const int rows = std::min(CountOf(scratch, Axis::Y), grid.RowCount - first.Row + 1);
    const int columns = std::min(CountOf(scratch, Axis::X), grid.ColumnCount - first.Column + 1);

    std::vector<std::pair<EngineObject, FreeGridCellKey>> placed;
    for (int row = 0; row < rows; ++row)
    {
        // Unlike the track paste, this makes an entry for each position of the rectangle, so a
        // target whose place in the copy was a gap is also cleared and loaded.
        for (int column = 0; column < columns; ++column)
            placed.emplace_back(scratch.InsertCell(row + 1, column + 1),
                                FreeGridCellKey{first.Row + row, first.Column + column});
    }

    ObjectList cells;
    // The targets are emptied in a pass of their own, before any is loaded. The cells list keeps
    // the order of placed, so one index serves both in the second pass.
    for (const auto& [source, to] : placed)
    {
        CDSFreeGridCell& cell = grid.GetOrCreateCellAt(to.Row, to.Column);
        // The controls that are overwritten leave their names to the pasted ones.
        if (cell.FreeCell)
            cell.DeleteAllControls();
        cells.push_back(&cell);
    }

    // Takes its list of used names here, after the deletions. Made any earlier, it would still
    // count the names of the overwritten controls, and pasted controls with those names would be
    // renamed.
    PastedNames names(Report());
    for (size_t index = 0; index < cells.size(); ++index)
    {
        LoadPasted(*cells[index], placed[index].first);
        names.RenamePastedControls(*cells[index]);
    }
    grid.OnStructureChanged();
    SelectOnly(cells);
}
}
