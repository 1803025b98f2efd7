// Fits a page into an area and marks the corners of its margins.
#include "designer/dialogs/PagePreview.h"

#include <algorithm>
#include <cstdint>

#include "platform/Handles.h"
#include "platform/Rect.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
namespace
{
// Draws a page as large as fits into an area and marks the corners where its margins meet.
// Thousandths turns the page lengths into whole numbers, FitPage makes a centred sheet in pixels
// from them, and the ratio of sheet width to page width then scales the margins.
constexpr COLORREF kMarkColor = RGB(192, 192, 192);
constexpr int kMarkLength = 8;

int Thousandths(double length)
{
    return TruncateToInt(length * 1000);
}

RECT FitPage(const RECT& area, int width, int height)
{
    SIZE size = RectSize(area);
    // Cross products compare the two shapes without dividing, in 64 bits so that they cannot
    // overflow. For an area of 200 by 100 and a page of 21000 by 29700, 5940000 > 2100000, so the
    // height stays 100 and the width becomes 71.
    if (std::int64_t{size.cx} * height > std::int64_t{size.cy} * width)
        size.cx = MulDiv(size.cy, width, height);
    else
        size.cy = MulDiv(size.cx, height, width);
    const int left = area.left + (RectWidth(area) - size.cx) / 2;
    const int top = area.top + (RectHeight(area) - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

// The two strokes point left or right, and up or down, as the signs say.
void DrawCornerMark(HDC dc, int x, int y, int signX, int signY)
{
    const POINT points[] = {{x + signX * kMarkLength, y}, {x, y}, {x, y + signY * kMarkLength}};
    Polyline(dc, points, std::size(points));
}
}

void DrawPagePreview(HDC dc, const RECT& area, const PageOutline& page)
{
    const int width = Thousandths(page.Width);
    const int height = Thousandths(page.Height);
    // Also keeps the divisor of the scaling below from being zero.
    if (width < 1 || height < 1)
        return;
    const RECT sheet = FitPage(area, width, height);
    Rectangle(dc, sheet.left, sheet.top, sheet.right, sheet.bottom);

    // A margin far beyond the sheet is as invisible as one just beyond it.
    const auto scaled = [&](double margin) {
        const double longest = page.Width + page.Height;
        // The width's ratio serves the vertical margins too, because FitPage keeps the page's
        // proportions.
        return MulDiv(Thousandths(std::clamp(margin, -longest, longest)), RectWidth(sheet), width);
    };
    const RECT inner{sheet.left + scaled(page.Left), sheet.top + scaled(page.Top), sheet.right - scaled(page.Right),
                     sheet.bottom - scaled(page.Bottom)};
    const UniquePen pen(CreatePen(PS_SOLID, 1, kMarkColor));
    // Declared after the pen, so it is destroyed first and the pen is no longer selected when it
    // is deleted.
    const SaveDCScope state(dc);
    SelectObject(dc, pen.get());
    // Keeps the marks off the sheet's one pixel outline.
    IntersectClipRect(dc, sheet.left + 1, sheet.top + 1, sheet.right - 1, sheet.bottom - 1);
    DrawCornerMark(dc, inner.left, inner.top, -1, -1);
    DrawCornerMark(dc, inner.right, inner.top, 1, -1);
    DrawCornerMark(dc, inner.left, inner.bottom, -1, 1);
    DrawCornerMark(dc, inner.right, inner.bottom, 1, 1);
}
}
