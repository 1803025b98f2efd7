// Reading and building the tree of column titles.
#include "engine/contract/TitleLayout.h"

#include <algorithm>
#include <map>

#include "platform/Text.h"

namespace QVEngine
{
namespace
{
// The columns that have no place yet, by name. Columns of one name keep their order.
using UnplacedColumns = std::multimap<std::wstring, int, LessNoCase>;

// The cell comes from the column itself, not from the entry that named it, so it is the column's
// own title cell whatever the tree holds.
TitleEntry ColumnEntry(const EngineCollection& columns, int position)
{
    return {columns.Item(position).Child(L"TitleCell"), position};
}

// Walks the tree depth first and takes each column out of the shared map as it is placed, so a
// column claimed at one level is gone for those read later. A group stays in the result even when
// nothing is left below it.
std::vector<TitleEntry> ReadLevel(const EngineObject& parent, const EngineCollection& columns,
                                  UnplacedColumns& unplaced)
{
    std::vector<TitleEntry> level;
    for (const EngineObject entry : parent.Collection(L"TitleCells"))
    {
        const auto name = entry.Get<std::wstring>(L"Column");
        if (name.empty())
        {
            level.push_back({entry, 0, ReadLevel(entry, columns, unplaced)});
        }
        else if (const auto [first, last] = unplaced.equal_range(name); first != last)
        {
            level.push_back(ColumnEntry(columns, first->second));
            // With two columns named "A" at positions 2 and 5, the first entry "A" takes 2, the
            // second takes 5, and a third finds nothing and is dropped.
            unplaced.erase(first);
        }
    }
    return level;
}

void RemoveColumnEntries(const EngineObject& parent, const std::wstring& columnName)
{
    const EngineCollection entries = parent.Collection(L"TitleCells");
    // Counts down because removing an entry shifts the ones behind it, which would make an upward
    // loop skip its neighbour.
    for (int index = entries.Count(); index >= 1; --index)
    {
        const EngineObject entry = entries.Item(index);
        const auto name = entry.Get<std::wstring>(L"Column");
        if (name.empty())
            RemoveColumnEntries(entry, columnName);
        else if (EqualsNoCase(name, columnName))
            entries.Remove(index);
    }
}
}

std::vector<TitleEntry> ReadTitleLayout(const EngineObject& grid)
{
    const EngineCollection columns = grid.Collection(L"Columns");
    UnplacedColumns unplaced;
    for (int position = 1; const EngineObject column : columns)
        unplaced.emplace(column.Get<std::wstring>(L"Name"), position++);

    std::vector<TitleEntry> top = ReadLevel(grid.Child(L"ColumnTitle"), columns, unplaced);

    std::vector<int> rest;
    for (const auto& [name, position] : unplaced)
        rest.push_back(position);
    // The map hands out the leftovers by name; sorting the positions puts them back in the order
    // of the grid.
    std::ranges::sort(rest);
    for (const int position : rest)
        top.push_back(ColumnEntry(columns, position));
    return top;
}

EngineObject AddGroupTitle(const EngineObject& parent, const std::wstring& name)
{
    EngineObject cell = parent.Collection(L"TitleCells").Add();
    cell.Put(L"Name", name);
    return cell;
}

EngineObject AddColumnTitle(const EngineObject& grid, const EngineObject& parent, const std::wstring& columnName)
{
    // An entry without a column's name would be a group cell.
    if (columnName.empty())
        return {};
    for (const EngineObject column : grid.Collection(L"Columns"))
    {
        if (!EqualsNoCase(column.Get<std::wstring>(L"Name"), columnName))
            continue;
        // Runs only once the column is known to exist, so an unknown name leaves the layout
        // unchanged. It must come before the Add below, or it would remove the new entry too.
        RemoveColumnEntries(grid.Child(L"ColumnTitle"), columnName);
        parent.Collection(L"TitleCells").Add().Put(L"Column", columnName);
        return column.Child(L"TitleCell");
    }
    return {};
}
}
