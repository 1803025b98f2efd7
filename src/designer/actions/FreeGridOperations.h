// What the mouse and the actions share in editing a free grid.
#pragma once

#include "grids/free/DSFreeGridCell.h"

namespace QVDesign
{
class CDSFreeGridTrack;

// A rectangle of cells, both corners included.
struct FreeGridCellRange
{
    FreeGridCellKey First;
    FreeGridCellKey Last;

    int RowCount() const { return Last.Row - First.Row + 1; }
    int ColumnCount() const { return Last.Column - First.Column + 1; }
    void Include(FreeGridCellKey key);
};

// Row by row, covered cells included.
ObjectList GetCellsInRange(CDSFreeGrid& grid, const FreeGridCellRange& range);
// Makes those cells the selection.
void SelectCellRange(CDSFreeGrid& grid, const FreeGridCellRange& range);

// These two are for a selection of free-grid cells. The range counts the cells themselves, not their spans.
FreeGridCellRange GetSelectedCellRange(const CSelectionList& selection);
// Whether they fill that range, and its first cell is not covered by a merged one.
bool IsWholeCellRangeSelected(const CSelectionList& selection);

// Each is an undo step for a column or a row. The index counts from 1.
void MoveFreeGridTrack(CDSFreeGridTrack& track, int index);
// The size is held between 0 and what the page leaves between its margins.
void SetFreeGridTrackSize(CDSFreeGridTrack& track, int pixels);
}
