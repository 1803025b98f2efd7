// The tree of a detail grid's column titles. A column owns its title cell ("TitleCell"); the title band and every
// group title cell list what lies below them in "TitleCells", where an entry is a group cell or the name of a column.
#pragma once

#include <string>
#include <vector>

#include "engine/contract/EngineObject.h"

namespace QVEngine
{
struct TitleEntry
{
    bool IsGroup() const { return Column == 0; }

    EngineObject Cell;
    // The position in the grid's "Columns", from 1; 0 for a group cell.
    int Column = 0;
    std::vector<TitleEntry> Children;
};

// The top level of the tree, in which every column appears exactly once: entries that name no column or one already
// placed are left out, and the columns that no entry names follow at the end.
std::vector<TitleEntry> ReadTitleLayout(const EngineObject& grid);

// The parent is the grid's "ColumnTitle" or a group cell. Both answer the title cell.
EngineObject AddGroupTitle(const EngineObject& parent, const std::wstring& name);
// An earlier entry for the column is removed. Null when the grid has no column of that name.
EngineObject AddColumnTitle(const EngineObject& grid, const EngineObject& parent, const std::wstring& columnName);
}
