// The straight lines of the device. Solid ones are filled strips where they can be: those are fast and exact.
#include <algorithm>
#include <cmath>

#include "support/draw/DCDevice.h"
#include "support/draw/DrawScopes.h"

namespace ZERudov
{
namespace
{
bool HasFractionalWidth(const PenRecord& pen)
{
    constexpr double kTolerance = 0.001;
    return pen.Width - std::trunc(pen.Width) > kTolerance;
}

RECT Scaled(const RECT& rect, int factor)
{
    return {rect.left * factor, rect.top * factor, rect.right * factor, rect.bottom * factor};
}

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
    const int scale = IsFineMode() ? kFineModeFactor : 1;
    const RECT box = Scaled(rect, scale);
    if (pen.Style == QVPenStyle::Solid)
        return FillSides(*this, box, sides, std::max(1, RoundToInt(pen.Width * scale)), pen.Color);

    const int half = BorderLineWidth(pen) / 2;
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

void CDCDevice::DrawHBorderLine(int y, int x1, int x2, const PenRecord& pen)
{
    const int width = BorderLineWidth(pen);
    if (width == 0)
        return;
    if (FillsBorderLines(pen))
        FillSolidRect({x1, y, x2, y + width}, pen.Color);
    else
        StrokeLine({x1, y + width / 2}, {x2, y + width / 2}, pen);
}

void CDCDevice::DrawVBorderLine(int x, int y1, int y2, const PenRecord& pen)
{
    const int width = BorderLineWidth(pen);
    if (width == 0)
        return;
    if (FillsBorderLines(pen))
        FillSolidRect({x, y1, x + width, y2}, pen.Color);
    else
        StrokeLine({x + width / 2, y1}, {x + width / 2, y2}, pen);
}

void CDCDevice::DrawBorders(const RECT& rect, int sides, const PenRecord& pen)
{
    const int width = BorderLineWidth(pen);
    if (sides & kBorderLeft)
        DrawVBorderLine(rect.left, rect.top, rect.bottom, pen);
    if (sides & kBorderTop)
        DrawHBorderLine(rect.top, rect.left, rect.right, pen);
    if (sides & kBorderRight)
        DrawVBorderLine(rect.right - width, rect.top, rect.bottom, pen);
    if (sides & kBorderBottom)
        DrawHBorderLine(rect.bottom - width, rect.left, rect.right, pen);
}
}
