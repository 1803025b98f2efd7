// The straight lines of the device. Solid ones are filled strips where they can be: those are fast and exact.
#include <algorithm>
#include <cmath>

#include "support/draw/DCDevice.h"
#include "support/draw/DrawScopes.h"

namespace ZERudov
{
namespace
{
// Draws straight lines and borders by two routes. DrawRectLines and its horizontal and vertical
// callers keep fractional pen widths by switching to fine mode, while the border lines work with
// the whole width from BorderLineWidth. Both fill a strip for a solid pen where they can and
// otherwise stroke with the pen through StrokeLine. For border lines the zoom decides whether a
// strip may be used and whether the line has to move back a little.
bool HasFractionalWidth(const PenRecord& pen)
{
    // The tolerance lets a width such as 2.0005 count as whole, while 1.5 leaves 0.5 and counts as
    // fractional.
    constexpr double kTolerance = 0.001;
    return pen.Width - std::trunc(pen.Width) > kTolerance;
}

RECT Scaled(const RECT& rect, int factor)
{
    return {rect.left * factor, rect.top * factor, rect.right * factor, rect.bottom * factor};
}

// The strips grow inwards from the edges of the box. Neighbouring strips overlap in the corners,
// which does no harm as they share one colour.
void FillSides(CDrawDevice& device, const RECT& box, int sides, int width, COLORREF color)
{
    if (sides & kBorderLeft)
        device.FillSolidRect({box.left, box.top, box.left + width, box.bottom}, color);
    if (sides & kBorderTop)
        device.FillSolidRect({box.left, box.top, box.right, box.top + width}, color);
    if (sides & kBorderRight)
        device.FillSolidRect({box.right - width, box.top, box.right, box.bottom}, color);
    if (sides & kBorderBottom)
        device.FillSolidRect({box.left, box.bottom - width, box.right, box.bottom}, color);
}
}

void CDCDevice::StrokeLine(POINT from, POINT to, const PenRecord& pen)
{
    const PenScope scope(*this, pen);
    MoveTo(from.x, from.y);
    LineTo(to.x, to.y);
}

void CDCDevice::DrawRectLines(const RECT& rect, const PenRecord& pen, int sides)
{
    const FineModeScope fineMode(*this, HasFractionalWidth(pen));
    // This asks the device and not the pen, because an outer scope may have fine mode on for a pen
    // of whole width too.
    const int scale = IsFineMode() ? kFineModeFactor : 1;
    const RECT box = Scaled(rect, scale);
    // In fine mode a width of 1.5 at left 10 becomes a strip 9 units wide at 60. The minimum of 1
    // keeps a very thin pen, or one of width 0, visible.
    if (pen.Style == QVPenStyle::Solid)
        return FillSides(*this, box, sides, std::max(1, RoundToInt(pen.Width * scale)), pen.Color);

    const int half = BorderLineWidth(pen) / 2;
    // A pen paints to both sides of its path, so the path moves inwards by half the width. Outside
    // fine mode, a width of 3 at left 10 is stroked at 11 and covers 10 to 12. The ends still come
    // from the box, so the lines reach its corners.
    const RECT middle = Inflated(box, -half, -half);
    if (sides & kBorderLeft)
        StrokeLine({middle.left, box.top}, {middle.left, box.bottom}, pen);
    if (sides & kBorderTop)
        StrokeLine({box.left, middle.top}, {box.right, middle.top}, pen);
    if (sides & kBorderRight)
        StrokeLine({middle.right, box.top}, {middle.right, box.bottom}, pen);
    if (sides & kBorderBottom)
        StrokeLine({box.left, middle.bottom}, {box.right, middle.bottom}, pen);
}

void CDCDevice::DrawHLine(int y, int x1, int x2, const PenRecord& pen)
{
    // A rectangle without height is enough, as the top strip is measured from the top edge alone:
    // y 40 and width 2 fill 40 to 42.
    DrawRectLines({x1, y, x2, y}, pen, kBorderTop);
}

void CDCDevice::DrawVLine(int x, int y1, int y2, const PenRecord& pen)
{
    DrawRectLines({x, y1, x, y2}, pen, kBorderLeft);
}

// Below 100 % a strip can round to no pixel at all, while a pen always leaves one.
bool CDCDevice::FillsBorderLines(const PenRecord& pen) const
{
    return m_zoomPercent >= 100 && pen.Style == QVPenStyle::Solid;
}

// Below 100 % a line can round onto the first pixel of what follows it, and be painted over or cut off there.
// This answers the nearest position that stays before that pixel.
int CDCDevice::KeepBeforeEnd(int start, const PenRecord& pen, LONG POINT::* axis) const
{
    // The position goes in as both x and y, so one function serves either axis; the caller's
    // member pointer picks the result.
    const auto pixel = [&](int position) {
        POINT point = Shifted(position, position);
        LPtoDP(m_dc, &point, 1);
        return point.*axis;
    };
    if (m_zoomPercent >= 100)
        return start;
    const int width = BorderLineWidth(pen);
    const LONG end = pixel(start + width);
    int moved = start;
    // The middle of the line is tested because that is where the pen is stroked. At 50 % with
    // width 1 and start 11, the end at 12 is pixel 6; if 11 rounds to 6 as well, the line moves to
    // 10, which is pixel 5. The search stops at 0.
    while (moved > 0 && pixel(moved + width / 2) >= end)
        --moved;
    return moved;
}

void CDCDevice::DrawBorderStrip(POINT from, POINT to, bool horizontal, const PenRecord& pen)
{
    const int width = BorderLineWidth(pen);
    // A border of width 0 draws nothing, unlike DrawRectLines, which draws at least one unit.
    if (width == 0)
        return;
    const auto across = [&](POINT point, int distance) {
        return horizontal ? POINT{point.x, point.y + distance} : POINT{point.x + distance, point.y};
    };
    // The strip reaches from the start to the far end moved across by the whole width: a
    // horizontal line from (10, 20) to (50, 20) with width 3 fills 20 to 23. The pen takes the
    // middle instead, at 21.
    if (const POINT corner = across(to, width); FillsBorderLines(pen))
        FillSolidRect({from.x, from.y, corner.x, corner.y}, pen.Color);
    else
        StrokeLine(across(from, width / 2), across(to, width / 2), pen);
}

void CDCDevice::DrawHBorderLine(int y, int x1, int x2, const PenRecord& pen)
{
    y = KeepBeforeEnd(y, pen, &POINT::y);
    DrawBorderStrip({x1, y}, {x2, y}, true, pen);
}

void CDCDevice::DrawVBorderLine(int x, int y1, int y2, const PenRecord& pen)
{
    x = KeepBeforeEnd(x, pen, &POINT::x);
    DrawBorderStrip({x, y1}, {x, y2}, false, pen);
}

void CDCDevice::DrawBorders(const RECT& rect, int sides, const PenRecord& pen)
{
    const int width = BorderLineWidth(pen);
    if (sides & kBorderLeft)
        DrawBorderStrip({rect.left, rect.top}, {rect.left, rect.bottom}, false, pen);
    if (sides & kBorderTop)
        DrawBorderStrip({rect.left, rect.top}, {rect.right, rect.top}, true, pen);
    // The left and top lines start on the edge itself and are drawn directly. The right and bottom
    // ones start one width before it and could round onto the pixel beyond the rectangle, so they
    // take the route through KeepBeforeEnd.
    if (sides & kBorderRight)
        DrawVBorderLine(rect.right - width, rect.top, rect.bottom, pen);
    if (sides & kBorderBottom)
        DrawHBorderLine(rect.bottom - width, rect.left, rect.right, pen);
}
}
