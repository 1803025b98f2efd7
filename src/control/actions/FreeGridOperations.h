// The undoable changes to the columns, rows and cells of a free grid.
#pragma once

#include <string>

#include "model/core/DSObject.h"

namespace QVDesign
{
class CDSFreeGridCell;
class CDSFreeGridColumn;
class CDSFreeGridRow;

// Whether the selected free-grid cells fill a rectangle whose first cell is not covered by a merged one.
bool IsWholeCellRangeSelected(const CSelectionList& selection);

// The indexes count from 1.
void MoveFreeGridColumn(CDSFreeGridColumn& column, int index);
void MoveFreeGridRow(CDSFreeGridRow& row, int index);

// Both hold the size between 0 and what the page leaves between its margins.
void SetFreeGridColumnWidth(CDSFreeGridColumn& column, int pixels);
void SetFreeGridRowHeight(CDSFreeGridRow& row, int pixels);
}
