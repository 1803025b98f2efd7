// Shapes, point markers and smooth curves.
#include "support/draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/draw/DrawScopes.h"

namespace ZERudov
{
namespace
{
// The most that a check or a cross keeps away from the outline of its marker.
constexpr int kMarkInset = 4;

void TraceLines(CDrawDevice& device, const std::vector<POINT>& points)
{
    device.MoveTo(points.front().x, points.front().y);
    for (const POINT& point : std::span(points).subspan(1))
        device.LineTo(point.x, point.y);
}

void DrawPolygon(CDrawDevice& device, const std::vector<POINT>& corners)
{
    device.BeginPath();
    TraceLines(device, corners);
    device.CloseFigure();
    device.StrokeAndFillPath();
}

std::vector<POINT> LineEnds(QVLineKind kind, const RECT& rect)
{
    const auto [left, top, right, bottom] = rect;
    const POINT middle = RectCenter(rect);
    switch (kind)
    {
    case QVLineKind::TopLeftToBottomRight: return {{left, top}, {right, bottom}};
    case QVLineKind::BottomLeftToTopRight: return {{left, bottom}, {right, top}};
    case QVLineKind::TopLeftToTopRight: return {{left, top}, {right, top}};
    case QVLineKind::MiddleLeftToMiddleRight: return {{left, middle.y}, {right, middle.y}};
    case QVLineKind::BottomLeftToBottomRight: return {{left, bottom}, {right, bottom}};
    case QVLineKind::TopLeftToBottomLeft: return {{left, top}, {left, bottom}};
    case QVLineKind::TopCenterToBottomCenter: return {{middle.x, top}, {middle.x, bottom}};
    default: return {{right, top}, {right, bottom}};
    }
}

void DrawSquareMarker(CDrawDevice& device, const RECT& rect, QVMarkerStyle style)
{
    device.DrawRect(rect);
    const int half = RectWidth(rect) / 2;
    const int inset = std::min(kMarkInset, (RectWidth(rect) - kMarkInset) / 2);
    const RECT mark = Inflated(rect, -inset, -inset);
    if (style == QVMarkerStyle::SquareCheck)
        TraceLines(device, {{mark.left, rect.top + half}, {rect.left + half, mark.bottom}, {mark.right, mark.top}});
    else if (style == QVMarkerStyle::SquareCross)
        DrawDiagonals(device, mark);
}

void DrawCircleMarker(CDrawDevice& device, const RECT& rect, QVMarkerStyle style)
{
    device.DrawEllipse(rect);
    const POINT center = RectCenter(rect);
    const int inset = std::min(kMarkInset, RectWidth(rect) / 3);
    if (style == QVMarkerStyle::CirclePoint)
        device.FrameEllipse({center.x - 1, center.y - 1, center.x + 1, center.y + 1});
    else if (style == QVMarkerStyle::CircleCross)
        DrawDiagonals(device, Inflated(rect, -inset, -inset));
}

void DrawStar(CDrawDevice& device, const RECT& rect, int points)
{
    const double outer = RectWidth(rect) / 2.0;
    std::vector<POINT> corners;
    for (int i = 0; i < 2 * points; ++i)
    {
        const double radius = i % 2 == 0 ? outer : outer / 2;
        const double angle = DegreesToRadians(90.0 + 180.0 * i / points);
        corners.push_back({RoundToInt(rect.left + outer + std::cos(angle) * radius),
                           RoundToInt(rect.top + outer - std::sin(angle) * radius)});
    }
    DrawPolygon(device, corners);
}

double Distance(POINT a, POINT b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}
}

void DrawShape(CDrawDevice& device, QVShapeType type, const RECT& rect, const PenRecord& pen, COLORREF fillColor,
               QVBackStyle fillStyle, QVLineKind lineKind, int cornerWidth, int cornerHeight)
{
    if (BorderLineWidth(pen) == 0)
        return;
    const bool fill = fillStyle == QVBackStyle::Normal;
    const PenScope penScope(device, pen);
    const BrushScope brushScope(device, fillColor);

    using enum QVShapeType;
    const RECT box = type == Ellipse || type == Rectangle || type == RoundRect ? rect : SquareRect(rect);
    if (type == Line)
        TraceLines(device, LineEnds(lineKind, rect));
    else if (type == Circle || type == Ellipse)
        fill ? device.DrawEllipse(box) : device.FrameEllipse(box);
    else if (type != RoundRect && type != RoundSquare)
        fill ? device.DrawRect(box) : device.FrameRect(box);
    else if (fill)
        device.DrawRoundRect(box, cornerWidth, cornerHeight);
    else
        device.FrameRoundRect(box, cornerWidth, cornerHeight);
}

void DrawPointMarker(CDrawDevice& device, const RECT& rect, QVMarkerStyle style, const PenRecord& pen,
                     COLORREF fillColor)
{
    const BrushScope brushScope(device, fillColor);
    const PenScope penScope(device, pen);
    const auto [left, top, right, bottom] = rect;
    const POINT middle = RectCenter(rect);
    switch (style)
    {
    case QVMarkerStyle::Square:
    case QVMarkerStyle::SquareCheck:
    case QVMarkerStyle::SquareCross: return DrawSquareMarker(device, rect, style);
    case QVMarkerStyle::Circle:
    case QVMarkerStyle::CirclePoint:
    case QVMarkerStyle::CircleCross: return DrawCircleMarker(device, rect, style);
    case QVMarkerStyle::Diamond:
        return DrawPolygon(device, {{middle.x, top}, {left, middle.y}, {middle.x, bottom}, {right, middle.y}});
    case QVMarkerStyle::Triangle: return DrawPolygon(device, {{middle.x, top}, {left, bottom}, {right, bottom}});
    case QVMarkerStyle::Cross: return DrawDiagonals(device, rect);
    case QVMarkerStyle::Cross4:
        DrawDiagonals(device, rect);
        TraceLines(device, LineEnds(QVLineKind::TopCenterToBottomCenter, rect));
        return TraceLines(device, LineEnds(QVLineKind::MiddleLeftToMiddleRight, rect));
    case QVMarkerStyle::Star4: return DrawStar(device, rect, 4);
    case QVMarkerStyle::Star5: return DrawStar(device, rect, 5);
    case QVMarkerStyle::Star6: return DrawStar(device, rect, 6);
    case QVMarkerStyle::Star10: return DrawStar(device, rect, 10);
    case QVMarkerStyle::None: return;
    }
}

void DrawDiagonals(CDrawDevice& device, const RECT& rect)
{
    TraceLines(device, {{rect.left, rect.top}, {rect.right, rect.bottom}});
    TraceLines(device, {{rect.right, rect.top}, {rect.left, rect.bottom}});
}

void DrawCurveThroughPoints(CDrawDevice& device, std::span<const POINT> points, const PenRecord& pen)
{
    if (points.empty())
        return;
    const auto controlsAt = [points](size_t i) {
        return CurveControlPoints(points[i == 0 ? 0 : i - 1], points[i], points[std::min(i + 1, points.size() - 1)]);
    };
    const PenScope penScope(device, pen);
    device.BeginPath();
    device.MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        device.BezierTo(controlsAt(i - 1).After, controlsAt(i).Before, points[i]);
    device.StrokePath();
}

ControlPoints CurveControlPoints(POINT previous, POINT point, POINT next)
{
    constexpr double kTension = 0.4;
    const double before = Distance(previous, point);
    const double after = Distance(point, next);
    if (before + after == 0)
        return {point, point};
    const auto alongTangent = [&](double distance) -> POINT {
        const double share = kTension * distance / (before + after);
        return {RoundToInt(point.x + (double(next.x) - previous.x) * share),
                RoundToInt(point.y + (double(next.y) - previous.y) * share)};
    };
    return {alongTangent(-before), alongTangent(after)};
}
}
