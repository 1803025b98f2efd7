// Ranges of free-grid cells, and moving and sizing columns and rows as undo steps.
#include "designer/actions/FreeGridOperations.h"

#include "designer/controller/DesignerController.h"
#include "grids/free/FreeGridMementos.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
// Works out rectangles of free-grid cells, and moves and sizes tracks. A range starts as a single
// cell and grows by taking in further keys, so its corners stay ordered and loops over it can run
// upwards. The track functions open an undo group and push a memento before they change anything,
// since undo needs the earlier state.
void FreeGridCellRange::Include(FreeGridCellKey key)
{
    First = {std::min(First.Row, key.Row), std::min(First.Column, key.Column)};
    Last = {std::max(Last.Row, key.Row), std::max(Last.Column, key.Column)};
}

// Can add to the grid: a position that has no cell yet gets one, so the list has RowCount times
// ColumnCount entries.
ObjectList GetCellsInRange(CDSFreeGrid& grid, const FreeGridCellRange& range)
{
    ObjectList cells;
    for (int row = range.First.Row; row <= range.Last.Row; ++row)
    {
        for (int column = range.First.Column; column <= range.Last.Column; ++column)
            cells.push_back(&grid.GetOrCreateCellAt(row, column));
    }
    return cells;
}

void SelectCellRange(CDSFreeGrid& grid, const FreeGridCellRange& range)
{
    const SelectionUpdate update(grid.Selection());
    const ObjectList cells = GetCellsInRange(grid, range);
    // The first cell is selected with false, which replaces the old selection, and the others with
    // true, which adds to it.
    for (CDSObject* cell : cells)
        cell->Select(cell != cells.front());
}

FreeGridCellRange GetSelectedCellRange(const CSelectionList& selection)
{
    const std::vector<CDSFreeGridCell*> cells = selection.As<CDSFreeGridCell>();
    // Needs at least one cell, as front() of an empty vector is undefined.
    FreeGridCellRange range{cells.front()->Key, cells.front()->Key};
    for (const CDSFreeGridCell* cell : cells)
        range.Include(cell->Key);
    return range;
}

bool IsWholeCellRangeSelected(const CSelectionList& selection)
{
    const FreeGridCellRange range = GetSelectedCellRange(selection);
    const CDSFreeGrid& grid = static_cast<CDSFreeGridCell*>(selection.First())->Grid();
    const CDSFreeGridCell* const first = grid.FindCell(range.First.Row, range.First.Column);
    // The selected cells all lie within the range, so equal counts mean that it has no gaps. Two
    // diagonal neighbours span 2 by 2, and 4 is not 2.
    return range.RowCount() * range.ColumnCount() == selection.Count() && first && !first->CoveringCell;
}

void MoveFreeGridTrack(CDSFreeGridTrack& track, int index)
{
    // Leaves before the undo group opens, so a move to the same place adds no step.
    if (index == track.Index)
        return;
    const UndoGroup step(track.History());
    track.History().Push<CFreeGridMemento>(track.Grid());
    track.Grid().MoveTrack(track.Direction, track.Index, index);
}

void SetFreeGridTrackSize(CDSFreeGridTrack& track, int pixels)
{
    const PageSettings& page = track.Report().Page;
    const int printableHeight = track.Report().DividedPageLength() - page.TopMargin.Pixels - page.BottomMargin.Pixels;
    const int limit = track.Direction == Axis::X ? page.PrintableWidth() : printableHeight;

    const UndoGroup step(track.History());
    track.History().Push<CFreeGridTrackSizeMemento>(track);
    // The lower bound is applied last, so margins that leave less than nothing give 0 and not a
    // negative size.
    track.SetSizePixels(std::max(std::min(pixels, limit), 0));
    track.Design().NotifyObservers(kEventValuesChanged);
}
}
