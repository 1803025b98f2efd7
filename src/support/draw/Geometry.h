// Rectangles and points as values, the rounding of coordinates, and the rules that place a control in its container.
#pragma once

#include "platform/Rect.h"
#include "support/vocabulary/Enums.h"

constexpr bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace ZERudov
{
// Truncates toward zero. The result is held within a range in which two coordinates can safely be added.
constexpr int TruncateToInt(double value)
{
    constexpr int kLimit = 0x3FFFFFFF;
    if (value > -kLimit && value < kLimit)
        return static_cast<int>(value);
    return value > 0 ? kLimit : (value < 0 ? -kLimit : 0);
}

// Adds a half and truncates toward zero.
constexpr int RoundToInt(double value)
{
    return TruncateToInt(value + 0.5);
}

// Uses a pi of nine decimals, which decides the pixel that a truncated sine or cosine lands on.
constexpr double DegreesToRadians(double degrees)
{
    constexpr double kPi = 3.141592654;
    return degrees * (kPi / 180);
}

constexpr SIZE RectSize(const RECT& rect)
{
    return {RectWidth(rect), RectHeight(rect)};
}

constexpr POINT RectCenter(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

constexpr RECT RectAt(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

constexpr RECT Offset(const RECT& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Grown on all four sides; negative amounts shrink it.
constexpr RECT Inflated(const RECT& rect, int dx, int dy)
{
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

// The right and bottom edges lie outside.
constexpr bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// With its edges in order, whichever corners it was spanned between.
RECT Normalized(const RECT& rect);

// All zero when the two do not overlap.
RECT Intersection(const RECT& a, const RECT& b);

// The largest square about the centre of the rectangle.
RECT SquareRect(const RECT& rect);

struct ArcEnds
{
    POINT Start;
    POINT End;
};

// The points of the ellipse in `rect` at two angles, in degrees counter-clockwise from three o'clock.
ArcEnds EllipsePointsAtAngles(const RECT& rect, double start, double end);

// Moves `rect` against an edge of `area`, the part of the container that is still free, and takes it from there.
void ApplyDockToRect(RECT& rect, QVDockStyle dock, RECT& area);

// Lets `rect` follow a container that has grown by `dx` and `dy`; `anchor` holds kAnchor bits.
void ApplyAnchorToRect(RECT& rect, int anchor, QVDockStyle dock, int dx, int dy);

// Centres `rect` in its container, unless it is docked.
void ApplyCenterToRect(RECT& rect, QVCenterStyle center, QVDockStyle dock, const RECT& container);
}
