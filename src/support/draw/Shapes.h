// The figures that several painters share: the shapes of a shape box, point markers and smooth curves.
#pragma once

#include <span>

#include "support/draw/DrawDevice.h"

namespace ZERudov
{
// Where the line of a Line shape runs in its rectangle.
enum class QVLineKind : int
{
    TopLeftToBottomRight = 0,
    BottomLeftToTopRight = 1,
    TopLeftToTopRight = 2,
    MiddleLeftToMiddleRight = 3,
    BottomLeftToBottomRight = 4,
    TopLeftToBottomLeft = 5,
    TopCenterToBottomCenter = 6,
    TopRightToBottomRight = 7,
};

// A pen without width draws nothing, not even the fill.
void DrawShape(CDrawDevice& device, QVShapeType type, const RECT& rect, const PenRecord& pen, COLORREF fillColor,
               QVBackStyle fillStyle, QVLineKind lineKind, int cornerWidth, int cornerHeight);

void DrawPointMarker(CDrawDevice& device, const RECT& rect, QVMarkerStyle style, const PenRecord& pen,
                     COLORREF fillColor);

// Both diagonals, with the current pen.
void DrawDiagonals(CDrawDevice& device, const RECT& rect);

void DrawCurveThroughPoints(CDrawDevice& device, std::span<const POINT> points, const PenRecord& pen);

struct ControlPoints
{
    POINT Before;
    POINT After;
};

// The Bézier control points on both sides of `point` that carry a curve smoothly through it.
ControlPoints CurveControlPoints(POINT previous, POINT point, POINT next);
}
