// The undoable commands on the detail grid. Each is one step, after which a host's handler may have replaced the tree.
#pragma once

#include <string>

#include "Namespaces.h"

namespace QVDesign
{
class CDSColumn;
class CDSColumnContentCell;
class CDSColumnTitleCell;
class CDSDetailGrid;
class CDSGroup;

// These answer the new object, or null when a host's handler has removed it again. The first two select it.
CDSColumn* InsertDetailColumn(CDSDetailGrid& grid);
CDSGroup* InsertDetailGroup(CDSDetailGrid& grid);
CDSColumnTitleCell* InsertGroupTitleCell(CDSDetailGrid& grid);

void DeleteDetailColumn(CDSColumn& column);
// The cells below it take its place.
void DeleteGroupTitleCell(CDSColumnTitleCell& cell);

// Puts a title cell with all below it among the children of `parent`, or at the top level without one: after the
// cell `after`, or first without one. The columns follow. `parent` is a group cell outside the moved ones.
void MoveTitleCell(CDSColumnTitleCell& cell, CDSColumnTitleCell* parent, CDSColumnTitleCell* after);

// The width is held within the printable page.
void SetColumnWidth(CDSColumn& column, int pixels);

// Both are for plain cells. The second also aligns the cell by the field's type, and ignores an unknown name.
void SetTitleCellText(CDSColumnTitleCell& cell, const std::wstring& text);
void SetContentCellDataField(CDSColumnContentCell& cell, const std::wstring& fieldName);
}
