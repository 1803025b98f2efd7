// The rectangle operations that take more than an expression.
#include "support/draw/Geometry.h"

#include <algorithm>
#include <cmath>

namespace ZERudov
{
namespace
{
// One axis of the anchor rule. A control that is docked to the near edge cannot leave it, so it stretches instead.
void FollowFarEdge(LONG& nearEdge, LONG& farEdge, bool keepsNearEdge, int growth)
{
    farEdge += growth;
    if (!keepsNearEdge)
        nearEdge += growth;
}

void CenterSpan(LONG& low, LONG& high, int length, int outerLow, int outerHigh)
{
    low = (outerLow + outerHigh - length) / 2;
    high = low + length;
}
}

RECT Normalized(const RECT& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

RECT Intersection(const RECT& a, const RECT& b)
{
    RECT overlap{};
    IntersectRect(&overlap, &a, &b);
    return overlap;
}

RECT SquareRect(const RECT& rect)
{
    RECT square = rect;
    if (RectWidth(rect) >= RectHeight(rect))
        CenterSpan(square.left, square.right, RectHeight(rect), rect.left, rect.right);
    else
        CenterSpan(square.top, square.bottom, RectWidth(rect), rect.top, rect.bottom);
    return square;
}

ArcEnds EllipsePointsAtAngles(const RECT& rect, double start, double end)
{
    const int radiusX = RectWidth(rect) / 2;
    const int radiusY = RectHeight(rect) / 2;
    const auto pointAt = [&](double degrees) -> POINT {
        const double angle = DegreesToRadians(degrees);
        return {TruncateToInt(std::cos(angle) * radiusX + (rect.left + radiusX)),
                TruncateToInt((rect.top + radiusY) - std::sin(angle) * radiusY)};
    };
    return {pointAt(start), pointAt(end)};
}

void ApplyDockToRect(RECT& rect, QVDockStyle dock, RECT& area)
{
    switch (dock)
    {
    case QVDockStyle::Left:
        rect = {area.left, area.top, std::min(area.right, area.left + RectWidth(rect)), area.bottom};
        area.left = rect.right;
        break;
    case QVDockStyle::Top:
        rect = {area.left, area.top, area.right, std::min(area.bottom, area.top + RectHeight(rect))};
        area.top = rect.bottom;
        break;
    case QVDockStyle::Right:
        rect = {std::max(area.left, area.right - RectWidth(rect)), area.top, area.right, area.bottom};
        area.right = rect.left;
        break;
    case QVDockStyle::Bottom:
        rect = {area.left, std::max(area.top, area.bottom - RectHeight(rect)), area.right, area.bottom};
        area.bottom = rect.top;
        break;
    case QVDockStyle::Fill:
        rect = area;
        area.left = area.right;
        area.top = area.bottom;
        break;
    case QVDockStyle::None: break;
    }
}

void ApplyAnchorToRect(RECT& rect, int anchor, QVDockStyle dock, int dx, int dy)
{
    if ((anchor & kAnchorRight) && dock != QVDockStyle::Top && dock != QVDockStyle::Bottom)
        FollowFarEdge(rect.left, rect.right, (anchor & kAnchorLeft) || dock == QVDockStyle::Left, dx);
    if ((anchor & kAnchorBottom) && dock != QVDockStyle::Left && dock != QVDockStyle::Right)
        FollowFarEdge(rect.top, rect.bottom, (anchor & kAnchorTop) || dock == QVDockStyle::Top, dy);
}

void ApplyCenterToRect(RECT& rect, QVCenterStyle center, QVDockStyle dock, const RECT& container)
{
    if (dock != QVDockStyle::None)
        return;
    if (center == QVCenterStyle::Horizontal || center == QVCenterStyle::Both)
        CenterSpan(rect.left, rect.right, RectWidth(rect), container.left, container.right);
    if (center == QVCenterStyle::Vertical || center == QVCenterStyle::Both)
        CenterSpan(rect.top, rect.bottom, RectHeight(rect), container.top, container.bottom);
}
}
