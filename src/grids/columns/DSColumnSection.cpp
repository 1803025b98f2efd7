// The colour, font and column edges of the column bands, and the layout of the content band.
#include "grids/columns/DSColumnSection.h"

#include <ranges>

#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/GrabReach.h"

namespace QVDesign
{
namespace
{
// Gives both column bands their colour, font and edge hit test, and lays out the content band. A
// band starts with the grid's colour and falls back on the grid's font while it has none of its
// own. The content layout puts the cells side by side in column order, then realigns the controls
// that refer to a column or to the grid.
void PlaceAlignedControls(const CObjectAttacher& columnOrGrid)
{
    for (CDSObject* referrer : columnOrGrid.GetReferrers())
    {
        // Referrers can be of other kinds, for which the cast would be wrong.
        if (referrer->IsKindOf(ClassId::Control))
            static_cast<CDSControl*>(referrer)->ApplyAlignDetailColumn();
    }
}
}

CDSColumnSection::CDSColumnSection(CDSDetailGrid& grid, int imageIndex)
    : CDSDetailChildSectionBase(grid, grid, imageIndex), BackColor(grid.BackColor)
{
}

void CDSColumnSection::SetBackColor(COLORREF color)
{
    // The old colour tells the followers from the rest. If a white band with white, red and white
    // cells turns blue, the cells become blue, red and blue.
    const COLORREF previous = std::exchange(BackColor, color);
    for (CDSCellRoot* cell : Cells)
    {
        if (cell->BackColor == previous)
            cell->BackColor = color;
    }
}

CDSColumnCell* CDSColumnSection::HitTestColumnEdge(POINT windowPoint) const
{
    const DesignerSettings& settings = Designer().Settings();
    const int y = settings.Unzoomed(windowPoint).y;
    // When several right edges are within reach, the cell later in the list wins. In the content
    // band a column narrowed to nothing is thus found before its left neighbour, whose edge it
    // shares.
    for (CDSCellRoot* cell : Cells | std::views::reverse)
    {
        // An empty group title cell has no width and lies on the edge of the column before it, which it leaves alone.
        auto* const columnCell = static_cast<CDSColumnCell*>(cell);
        const RECT& rect = cell->CellRect();
        // The row is compared unzoomed, but the edge is zoomed and compared with the window's own
        // x, which keeps the reach in screen pixels. The bottom is exclusive, so a point between
        // two rows belongs to the lower one.
        if (columnCell->GetRightmostColumn() && y >= rect.top && y < rect.bottom &&
            IsWithinGrabReach(windowPoint.x, settings.Zoomed(rect.right)))
            return columnCell;
    }
    return nullptr;
}

IFont* CDSColumnSection::GetFont() const
{
    return Font ? Font.Get() : Grid().GetFont();
}

void CDSColumnSection::Exchange(EngineExchange& engine)
{
    CDSDetailChildSectionBase::Exchange(engine);
    engine.Value(L"BackColor", BackColor);
    engine.Font(L"Font", Font, Grid().GetFont());
    engine.Value(L"Cursor", Cursor);
}

CDSColumnContent::CDSColumnContent(CDSDetailGrid& grid)
    : CDSColumnSection(grid, ExplorerImage::ColumnContent), AlternatingBackColor(grid.BackColor)
{
}

ObjectType CDSColumnContent::GetType() const
{
    return {ClassId::ColumnContent, L"ColumnContent", IDS_TYPE_COLUMN_CONTENT};
}

void CDSColumnContent::UpdateCellRect(bool followSize)
{
    int x = Grid().GetGridLeft();
    for (const CDSColumn* column : Grid().Columns)
    {
        // Each column must have its content cell by now. With the grid's left at 10 and widths of
        // 64 and 100, the cells start at 10 and 74.
        column->ContentCell->SetContentRect(RectAt(x, 0, column->Width.Pixels, Height.Pixels), followSize);
        x += column->Width.Pixels;
    }

    // A second pass, so that every content cell has its new rectangle before any control is
    // aligned.
    for (const CDSColumn* column : Grid().Columns)
        PlaceAlignedControls(*column);
    PlaceAlignedControls(Grid());
}

void CDSColumnContent::AddChildrenToExplorer(ObjectList& children)
{
    std::ranges::copy(Cells, std::back_inserter(children));
}

void CDSColumnContent::AddChildrenToInspectorList(ObjectList& list)
{
    for (CDSCellRoot* cell : Cells)
        cell->AddToInspectorList(list);
}

void CDSColumnContent::Select(bool)
{
    Selection().Add(*this, false, qvdssColumnContent);
}

EngineObject CDSColumnContent::GetEngineObject() const
{
    return Scratch(ObjectKind::ColumnContent);
}

void CDSColumnContent::Exchange(EngineExchange& engine)
{
    CDSColumnSection::Exchange(engine);
    engine.Value(L"AdjustRowHeight", AdjustRowHeight);
    engine.Value(L"RowsIncludeGroup", RowsIncludeGroup);
    engine.Value(L"GrowToNextRow", GrowToNextRow);
    engine.Value(L"AlternatingBackColor", AlternatingBackColor);
    engine.Value(L"RowsPerPage", RowsPerPage);
}
}
