// Clearing and tidying a report.
#include "engine/objects/ReportStructure.h"

#include <algorithm>

namespace QVEngine
{
// Works on a report's node in place: one step erases optional objects, lists, controls and
// pictures by member kind, the other empties title cells that merely repeat the grid's columns.
void ClearStructure(Node& report)
{
    for (const Member& member : report.Class().Members())
    {
        const MemberKind kind = member.Kind;
        if (kind == MemberKind::OptionalObject || kind == MemberKind::List || kind == MemberKind::Controls ||
            kind == MemberKind::Pictures)
            report.Erase(member);
    }
}

void DropRedundantTitleLayout(Node& report)
{
    const NodePtr grid = report.FindChild(report.Class()[L"DetailGrid"]);
    if (!grid)
        return;
    const NodePtr title = grid->Child(grid->Class()[L"ColumnTitle"]);
    NodeList& entries = title->Items(title->Class()[L"TitleCells"]);
    const auto namesColumn = [](const NodePtr& entry, const NodePtr& column) {
        const auto& name = entry->Get<std::wstring>(L"Column");
        return !name.empty() && name == column->Get<std::wstring>(L"Name");
    };
    // Equality needs the same count, order and names, and an unnamed entry never matches, so any
    // other layout is kept.
    if (std::ranges::equal(entries, grid->Items(grid->Class()[L"Columns"]), namesColumn))
        entries.clear();
}
}
