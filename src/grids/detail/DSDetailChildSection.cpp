// The widths of a grid band, and the sides of the grid's border that it draws over its cells.
#include "grids/detail/DSDetailChildSection.h"

#include "grids/detail/DSDetailGrid.h"
#include "model/core/DesignSite.h"
#include "support/draw/DrawDevice.h"

namespace QVDesign
{
namespace
{
// Draws the left and right sides of the grid's border over a band, and works out how wide the band
// and its cells are. Widths, folding and colours come from the grid, so the bands follow it.
// DrawBandOverlay fills the space right of the columns, then calls the two side functions, which
// work inwards from the band's edges.
void DrawLeftSide(CDrawDevice& device, const BorderRecord& border, int height)
{
    int x = 0;
    if (border.Styles & kBorderLeft)
    {
        device.DrawVBorderLine(x, 0, height, border.Pen);
        x += BorderLineWidth(border.Pen);
    }
    if (border.InnerStyles & kBorderLeft)
        device.DrawVBorderLine(x + border.InnerIndent, 0, height, border.InnerPen);
}

void DrawRightSide(CDrawDevice& device, const BorderRecord& border, int right, int height)
{
    int x = right;
    if (border.Shadow)
    {
        x -= border.ShadowWidth;
        device.FillSolidRect({x, 0, right, height}, border.ShadowColor);
    }
    if (border.Styles & kBorderRight)
    {
        x -= BorderLineWidth(border.Pen);
        device.DrawVBorderLine(x, 0, height, border.Pen);
    }
    // With right at 500, a shadow of 4, an outer line of 2, an indent of 3 and an inner line of 1,
    // the outer line starts at 494 and the inner one at 490.
    if (border.InnerStyles & kBorderRight)
        device.DrawVBorderLine(x - border.InnerIndent - BorderLineWidth(border.InnerPen), 0, height, border.InnerPen);
}
}

CDSDetailChildSectionBase::CDSDetailChildSectionBase(CDSObject& parent, CDSDetailGrid& grid, int imageIndex)
    : CDSSectionBase(parent, imageIndex, true), m_grid(grid)
{
    constexpr int kInitialHeight = 24;
    Height.SetPixelsY(kInitialHeight, Scale());
}

int CDSDetailChildSectionBase::GetPageColumnWidth() const
{
    return m_grid.GetPageColumnWidth();
}

int CDSDetailChildSectionBase::GetGridContentWidth() const
{
    // GetGridLeft shrinks with scrolling: with an inset of 2, 100 pixels scrolled out and 400 of
    // columns, the cells end at 302. Without columns the overlay fills the whole width.
    return m_grid.Columns.IsEmpty() ? 0 : m_grid.GetGridLeft() + m_grid.GetColumnsWidth(m_grid.Columns.Count());
}

bool CDSDetailChildSectionBase::IsCaptionShown() const
{
    return m_grid.Expanded && CDSSectionBase::IsCaptionShown();
}

bool CDSDetailChildSectionBase::IsContentVisible() const
{
    return (Expanded && m_grid.Expanded) || Designer().IsPageDesign();
}

void CDSDetailChildSectionBase::DrawBandOverlay(CDrawDevice& device) const
{
    const int width = GetPageColumnWidth();
    const int contentWidth = GetGridContentWidth();
    // The fill must come before the border sides, or it would cover the right one.
    if (!Designer().IsPageDesign() && width > contentWidth)
        device.FillSolidRect({contentWidth, 0, width, Height.Pixels}, m_grid.BackColor);
    DrawLeftSide(device, m_grid.Border, Height.Pixels);
    DrawRightSide(device, m_grid.Border, width, Height.Pixels);
}
}
