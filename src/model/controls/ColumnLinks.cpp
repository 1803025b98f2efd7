// Column links from their texts and back.
#include "model/controls/ColumnLinks.h"

#include "model/bands/DetailGridBase.h"
#include "model/report/DSReport.h"
#include "resources/strings/Inspector.h"
#include "resources/strings/Messages.h"
#include "support/util/Names.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace QVDesign
{
namespace
{
// Translates column links to and from two sets of texts: these fixed words for the engine and the
// words of the string table for the user. Load and Set share one parser in each class and differ
// in the edge words and in how they treat an unknown name. A link to an edge is stored as an entry
// for the grid itself, with the side in the entry's detail.
constexpr std::wstring_view kGridLeft = L"(GridLeft)";
constexpr std::wstring_view kGridRight = L"(GridRight)";

CDSColumnBase* FindColumn(const CDSReport& report, std::wstring_view name)
{
    return report.DetailGrid() ? report.DetailGrid()->FindColumn(name) : nullptr;
}
}

CDSColumnBase* AlignColumnLink::Column() const
{
    // The edge has to be ruled out before the cast, because the object of such an entry is the
    // grid and not a column.
    return IsEmpty() || Edge() != GridEdge::None ? nullptr : static_cast<CDSColumnBase*>(&Entries().front().Object());
}

GridEdge AlignColumnLink::Edge() const
{
    return IsEmpty() ? GridEdge::None : Entries().front().Detail.Edge;
}

bool AlignColumnLink::HasSameTarget(const AlignColumnLink& other) const
{
    // Two empty links count as the same target: both give null and no edge.
    return Column() == other.Column() && Edge() == other.Edge();
}

std::wstring AlignColumnLink::Text() const
{
    // An empty link also goes this way, since its edge is None.
    if (Edge() == GridEdge::None)
        return JoinNames();
    return std::wstring(Edge() == GridEdge::Left ? kGridLeft : kGridRight);
}

std::wstring AlignColumnLink::DisplayText() const
{
    if (Edge() == GridEdge::None)
        return JoinNames();
    return LoadResString(Edge() == GridEdge::Left ? IDS_CHOICE_GRID_LEFT : IDS_CHOICE_GRID_RIGHT);
}

void AlignColumnLink::Load(std::wstring_view text)
{
    // An unknown name clears the link instead of leaving the previous target in place.
    if (!Resolve(text, kGridLeft, kGridRight))
        Clear();
}

void AlignColumnLink::Set(std::wstring_view text)
{
    if (!Resolve(text, LoadResString(IDS_CHOICE_GRID_LEFT), LoadResString(IDS_CHOICE_GRID_RIGHT)))
        throw CQVException(IDS_NO_SUCH_COLUMN, text);
}

bool AlignColumnLink::Resolve(std::wstring_view text, std::wstring_view leftEdge, std::wstring_view rightEdge)
{
    CDSDetailGridBase* const grid = Report().DetailGrid();
    // The order matters: without a grid the text counts as resolved, so Set does not throw, and a
    // column that bears the same name as an edge word wins over the edge.
    if (!grid || text.empty())
        Clear();
    else if (CDSColumnBase* const column = FindColumn(Report(), text))
        Assign({{column}});
    else if (text == leftEdge || text == rightEdge)
        Assign({{grid, {.Edge = text == leftEdge ? GridEdge::Left : GridEdge::Right}}});
    else
        return false;
    return true;
}

std::vector<CDSColumnBase*> ObjectListLink::Columns() const
{
    std::vector<CDSColumnBase*> columns;
    for (const Entry& entry : Entries())
        columns.push_back(static_cast<CDSColumnBase*>(&entry.Object()));
    return columns;
}

void ObjectListLink::Parse(std::wstring_view text, bool strict)
{
    // Collected apart and assigned at the end, so a throw leaves the link as it was. If X does not
    // exist, "A;X;B" loads as A and B, while Set throws.
    std::vector<Entry> entries;
    for (const std::wstring& name : SplitByDelimiters(text, L";"))
    {
        if (CDSColumnBase* const column = FindColumn(Report(), name))
            entries.push_back({column});
        else if (strict)
            throw CQVException(IDS_NO_SUCH_COLUMN, name);
    }
    Assign(entries);
}

std::vector<std::wstring> FillAlignColumnList(const CDSReport& report)
{
    std::vector<std::wstring> names;
    for (const CDSObject* column : CollectDetailGridColumns(report))
        names.push_back(column->Name);
    // Columns A and B give the left edge, the right edge, A, B. The edges alone are not offered.
    if (!names.empty())
        names.insert(names.begin(), {LoadResString(IDS_CHOICE_GRID_LEFT), LoadResString(IDS_CHOICE_GRID_RIGHT)});
    return names;
}

ObjectList CollectDetailGridColumns(const CDSReport& report)
{
    ObjectList columns;
    if (const CDSDetailGridBase* const grid = report.DetailGrid())
    {
        for (int index = 0; index < grid->GetColumnCount(); ++index)
            columns.push_back(&grid->GetColumn(index));
    }
    return columns;
}
}
