// Painting a cell, at a cost that follows what is visible.
#include "model/bands/DSSectionBase.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"
#include "support/draw/DrawScopes.h"

namespace QVDesign
{
namespace
{
constexpr double kMinDotDistance = 3.5; // On the screen.

// The positions of the grid lines in [from, to) of a cell that starts at `origin` and is `length` long. There is none
// on the cell's own edge. Columns are rounded and rows cut off. Where the zoom would make the dots run together,
// only every second or third line is given.
std::vector<int> GridLines(const CDSReport& report, Axis axis, int origin, int length, int from, int to)
{
    const double perUnit = std::min(report.GridDotsPerUnit(axis), CDSReport::kMaxGridDotsPerUnit);
    const double scale = report.PixelsPerUnit().Of(axis);
    const int count = TruncateToInt(length / scale * perUnit);
    const int step = TruncateToInt(kMinDotDistance / (scale / perUnit * report.Designer().Settings().Zoom)) + 1;
    const int first = std::max(TruncateToInt((from - origin) / scale * perUnit) / step, 1) * step;

    std::vector<int> positions;
    for (int line = first; line <= count; line += step)
    {
        const double offset = line / perUnit * scale;
        const int position = origin + (axis == Axis::X ? RoundToInt(offset) : TruncateToInt(offset));
        if (position >= to)
            break;
        positions.push_back(position);
    }
    return positions;
}

bool Overlaps(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
}

void CDSCellRoot::Draw(CDrawDevice& device) const
{
    RECT update{};
    GetClipBox(device.Dc(), &update);
    // At a zoom, the edges of the update region may have been rounded inwards.
    const RECT visible = Intersection(m_rect, Inflated(update, 1, 1));
    if (IsRectEmpty(&visible))
        return;

    DrawBackground(device, visible);
    const ClipScope clip(device, m_rect);
    const FontScope font(device, GetFont());
    const RECT visibleInCell = Offset(visible, -m_rect.left, -m_rect.top);
    for (const CDSControl* control : Controls)
    {
        if (Overlaps(control->GetPaintExtent(), visibleInCell))
            control->DrawWithHandles(device);
    }
    DrawSelectionFrame(device);
}

void CDSCellRoot::DrawBackground(CDrawDevice& device, const RECT& visible) const
{
    const bool nested = &GetOwnerSection() != Parent();
    if (nested || Designer().IsPageDesign())
        device.FillRectNotWhite(m_rect, BackColor);
    else
        device.FillSolidRect(m_rect, BackColor);
    if (!nested)
        DrawGridDots(device.Dc(), visible);
}

void CDSCellRoot::DrawGridDots(HDC dc, const RECT& visible) const
{
    if (!Report().IsDesignGridVisible())
        return;
    const COLORREF color = Designer().Settings().GridColor();
    const auto columns = GridLines(Report(), Axis::X, m_rect.left, RectWidth(m_rect), visible.left, visible.right);
    for (const int y : GridLines(Report(), Axis::Y, m_rect.top, RectHeight(m_rect), visible.top, visible.bottom))
    {
        for (const int x : columns)
            SetPixelV(dc, x, y, color);
    }
}

void CDSCellRoot::InvalidateCell() const
{
    InvalidateCellRect(RectAt(0, 0, RectWidth(m_rect), RectHeight(m_rect)));
}

void CDSCellRoot::InvalidateCellRect(const RECT& rect) const
{
    Designer().Display().RepaintBand(GetOwnerSection(), Offset(rect, m_rect.left, m_rect.top));
}
}
