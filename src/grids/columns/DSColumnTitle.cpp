// Changing the tree of title cells, and laying it out.
#include "grids/columns/DSColumnTitle.h"

#include "grids/columns/DSColumn.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
namespace
{
// Keeps the title cells in two structures: Cells owns them in a flat list, while TopCells and each
// cell's Children point to them in tree order. Adding, moving and removing must keep these lists
// and ParentCell in step, because a cell finds its siblings through its parent. Layout walks down
// from TopCells, passing positions to the children and adding up the widths they return.
void AppendDepthFirst(const TitleCellList& level, TitleCellList& all)
{
    for (CDSColumnTitleCell* cell : level)
    {
        // A parent comes before its children: a group A over B and C, followed by D, gives A, B,
        // C, D.
        all.push_back(cell);
        AppendDepthFirst(cell->Children, all);
    }
}
}

CDSColumnTitle::CDSColumnTitle(CDSDetailGrid& grid) : CDSColumnSection(grid, ExplorerImage::ColumnTitle) {}

ObjectType CDSColumnTitle::GetType() const
{
    return {ClassId::ColumnTitle, L"ColumnTitle", IDS_TYPE_COLUMN_TITLE};
}

TitleCellList CDSColumnTitle::CellsInTreeOrder() const
{
    TitleCellList cells;
    AppendDepthFirst(TopCells, cells);
    return cells;
}

// Counts the rows the cells need. A column beside a group of two columns gives 2: the group's
// children need 1, plus the row they stand under. An empty list still counts as 1, so an empty
// group adds a row.
int CDSColumnTitle::ComputeTitleDepth(const TitleCellList& cells)
{
    int below = 0;
    for (const CDSColumnTitleCell* cell : cells)
    {
        if (cell->IsGroupCell())
            below = std::max(below, ComputeTitleDepth(cell->Children));
    }
    return below + 1;
}

CDSColumnTitleCell& CDSColumnTitle::AddTitleCell(CDSColumnTitleCell* parent, CDSColumn* column)
{
    // Room in the tree comes first, so that the cell is in both lists or in neither.
    TitleCellList& siblings = ChildrenOf(parent);
    // Grows from 0 to 4 and from 4 to 8 places. With room made, push_back has nothing to allocate
    // and cannot fail once Cells owns the new cell.
    if (siblings.size() == siblings.capacity())
        siblings.reserve(std::max<size_t>(4, 2 * siblings.size()));
    CDSColumnTitleCell& cell = Cells.Add(std::make_unique<CDSColumnTitleCell>(*this, parent, column));
    siblings.push_back(&cell);
    return cell;
}

void CDSColumnTitle::MoveCell(CDSColumnTitleCell& cell, CDSColumnTitleCell* parent, CDSColumnTitleCell* after)
{
    std::erase(cell.Siblings(), &cell);
    // The new parent must not lie within the cell, or the branch would form a loop cut off from
    // the top level.
    cell.ParentCell = parent;
    TitleCellList& siblings = cell.Siblings();
    const auto previous = std::ranges::find(siblings, after);
    // An `after` that is null or not in this list puts the cell first. Moving A after C in A, B, C
    // searches B, C and gives B, C, A.
    siblings.insert(previous == siblings.end() ? siblings.begin() : previous + 1, &cell);
}

void CDSColumnTitle::RemoveCell(CDSColumnTitleCell& cell)
{
    // The children move up to the cell's own parent before the cell goes, so none is left pointing
    // to it.
    for (CDSColumnTitleCell* child : cell.Children)
        child->ParentCell = cell.ParentCell;
    TitleCellList& siblings = cell.Siblings();
    // The children take the cell's place in order: A, G, D with B and C under G becomes A, B, C,
    // D.
    siblings.insert(siblings.erase(std::ranges::find(siblings, &cell)), cell.Children.begin(), cell.Children.end());
    Cells.Remove(cell);
}

void CDSColumnTitle::UpdateCellRect(bool followSize)
{
    int x = Grid().GetGridLeft();
    for (CDSColumnTitleCell* cell : TopCells)
        x += LayoutTitleCell(*cell, {x, 0}, followSize);
}

int CDSColumnTitle::LayoutTitleCell(CDSColumnTitleCell& cell, POINT corner, bool followSize)
{
    int width = 0;
    int height = 0;
    if (cell.IsGroupCell())
    {
        // Without a height of its own, a group row in a band of 60 pixels with a depth of 3 gets
        // 20.
        height = cell.Height.Pixels != 0 ? cell.Height.Pixels : Height.Pixels / TitleDepth;
        // Each child starts where the one before it ended, below the group's row. A group without
        // children gets no width.
        for (CDSColumnTitleCell* child : cell.Children)
            width += LayoutTitleCell(*child, {corner.x + width, corner.y + height}, followSize);
    }
    else
    {
        width = cell.Column->Width.Pixels;
        // A column's cell reaches down to the band's bottom: under a group of 20 in a band of 60
        // it is 40 high.
        height = Height.Pixels - corner.y;
    }
    cell.SetContentRect(RectAt(corner.x, corner.y, width, height), followSize);
    return width;
}

void CDSColumnTitle::AddChildrenToExplorer(ObjectList& children)
{
    std::ranges::copy(TopCells, std::back_inserter(children));
}

void CDSColumnTitle::AddChildrenToInspectorList(ObjectList& list)
{
    for (CDSColumnTitleCell* cell : TopCells)
        cell->AddToInspectorList(list);
}

void CDSColumnTitle::Select(bool)
{
    Selection().Add(*this, false, qvdssColumnTitle);
}

void CDSColumnTitle::SetRepeatStyle(QVRepeatStyle style)
{
    OnRepeatStyleChanged(std::exchange(RepeatStyle, style));
}

// On the page the title follows the group headers of any number of groups.
void CDSColumnTitle::OnRepeatStyleChanged(QVRepeatStyle previous)
{
    // Only a switch to or from OnGroupHeader counts; a change between two other styles keeps the
    // layout.
    const bool moves = (previous == QVRepeatStyle::OnGroupHeader) != (RepeatStyle == QVRepeatStyle::OnGroupHeader);
    if (moves && !Grid().Groups.IsEmpty() && Designer().IsPageDesign())
        Designer().UpdateLayout();
}

EngineObject CDSColumnTitle::GetEngineObject() const
{
    return Scratch(ObjectKind::ColumnTitle);
}

void CDSColumnTitle::Exchange(EngineExchange& engine)
{
    CDSColumnSection::Exchange(engine);
    engine.Value(L"RepeatStyle", RepeatStyle);
}

void CDSColumnTitle::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    // Taken before the load, which can overwrite RepeatStyle, so that the old and new styles can
    // be compared.
    const QVRepeatStyle previous = RepeatStyle;
    CDSColumnSection::LoadFromEngine(engine, withChildren);
    if (!withChildren)
        OnRepeatStyleChanged(previous);
}
}
