// The figures, paths, fills and pictures of the device.
#include <cmath>

#include "engine/contract/EnginePicture.h"
#include "support/draw/DCDevice.h"
#include "support/draw/Pictures.h"

namespace ZERudov
{
namespace
{
// Passes figures, paths and pictures to GDI on m_dc. Public coordinates lack the origin, so a
// method shifts them once, on its own or through the member it calls, before they reach a raw GDI
// call. The Frame forms select a null brush and reuse the matching Draw form. Pies and slices are
// gathered as a path and painted in one go. Lines, curves and arcs go on from the current position
// of the device context, so the order of moves and draws matters.
SelectScope WithoutFill(HDC dc)
{
    return {dc, GetStockObject(NULL_BRUSH)};
}

// GDI takes an arc whose ends meet for a whole ellipse, so one that is that short must not reach it.
bool IsDegenerateArc(const ArcEnds& ends, double sweep)
{
    constexpr double kNoSweep = 0.0001;
    constexpr double kShortSweep = 5.0;
    // Ends on one pixel row or column raise the limit to 5 degrees: a sweep of 3 from (100, 50) to
    // (100, 48) is degenerate, but to (99, 48) it is not. A half turn also ends on its starting
    // row, yet its 180 degrees keep it an arc.
    const bool endsInLine = ends.Start.x == ends.End.x || ends.Start.y == ends.End.y;
    return std::abs(sweep) <= (endsInLine ? kShortSweep : kNoSweep);
}

// ArcTo first draws a line from the current position to the start of the arc, so callers must have
// moved there or want that line. The direction goes back to counter-clockwise, GDI's default,
// which the calls without the flag rely on.
void AppendArc(HDC dc, const RECT& box, const ArcEnds& ends, bool clockwise)
{
    if (clockwise)
        SetArcDirection(dc, AD_CLOCKWISE);
    ArcTo(dc, box.left, box.top, box.right, box.bottom, ends.Start.x, ends.Start.y, ends.End.x, ends.End.y);
    if (clockwise)
        SetArcDirection(dc, AD_COUNTERCLOCKWISE);
}

void AppendAngleArc(HDC dc, POINT center, int radius, double start, double end)
{
    // GDI wants a sweep and not an end angle: 30 to 90 is passed as 30 and 60. It also joins the
    // current position to the start of the arc with a line.
    AngleArc(dc, center.x, center.y, radius, static_cast<FLOAT>(start), static_cast<FLOAT>(end - start));
}
}

void CDCDevice::DrawRect(const RECT& rect)
{
    const RECT box = Shifted(rect);
    Rectangle(m_dc, box.left, box.top, box.right, box.bottom);
}

void CDCDevice::FrameRect(const RECT& rect)
{
    // The scope has a name so that it lasts until DrawRect has returned; an unnamed temporary
    // would end before it.
    const SelectScope hollow = WithoutFill(m_dc);
    DrawRect(rect);
}

void CDCDevice::DrawRoundRect(const RECT& rect, int cornerWidth, int cornerHeight)
{
    const RECT box = Shifted(rect);
    RoundRect(m_dc, box.left, box.top, box.right, box.bottom, cornerWidth, cornerHeight);
}

void CDCDevice::FrameRoundRect(const RECT& rect, int cornerWidth, int cornerHeight)
{
    const SelectScope hollow = WithoutFill(m_dc);
    DrawRoundRect(rect, cornerWidth, cornerHeight);
}

void CDCDevice::DrawEllipse(const RECT& rect)
{
    const RECT box = Shifted(rect);
    Ellipse(m_dc, box.left, box.top, box.right, box.bottom);
}

void CDCDevice::FrameEllipse(const RECT& rect)
{
    const SelectScope hollow = WithoutFill(m_dc);
    DrawEllipse(rect);
}

void CDCDevice::DrawPie(int centerX, int centerY, int radius, double start, double end)
{
    BeginPath();
    MoveTo(centerX, centerY);
    // The line that leads into the arc is the first side of the slice, and the LineTo below is the
    // second. The centre is shifted here because the helper talks to GDI directly, while MoveTo
    // and LineTo shift for themselves.
    AppendAngleArc(m_dc, Shifted(centerX, centerY), radius, start, end);
    LineTo(centerX, centerY);
    StrokeAndFillPath();
}

void CDCDevice::FramePie(int centerX, int centerY, int radius, double start, double end)
{
    const SelectScope hollow = WithoutFill(m_dc);
    DrawPie(centerX, centerY, radius, start, end);
}

void CDCDevice::DrawArc(int centerX, int centerY, int radius, double start, double end)
{
    const double angle = DegreesToRadians(start);
    // Moving to the start of the arc first leaves no visible line leading into it. The sine is
    // subtracted because y grows downwards: centre (100, 100), radius 50 and start 90 give (100,
    // 50).
    MoveTo(TruncateToInt(std::cos(angle) * radius + centerX), TruncateToInt(centerY - std::sin(angle) * radius));
    AppendAngleArc(m_dc, Shifted(centerX, centerY), radius, start, end);
}

void CDCDevice::DrawEllipticArc(const RECT& rect, double start, double end, bool closeToCenter, bool fill,
                                bool clockwise)
{
    constexpr double kWholeSweep = 359.99F;
    // DrawEllipse gets the unshifted rectangle, since it adds the origin itself.
    if (end - start > kWholeSweep)
        return DrawEllipse(rect);

    // From here on the coordinates include the origin, so the code below calls GDI directly; the
    // members MoveTo and LineTo would add it a second time.
    const RECT box = Shifted(rect);
    const POINT center = RectCenter(box);
    const ArcEnds ends = EllipsePointsAtAngles(box, start, end);
    if (IsDegenerateArc(ends, end - start))
    {
        // A slice this thin shrinks to one line from the centre to its start. An open arc this
        // short draws nothing and leaves the current position alone.
        if (closeToCenter)
        {
            MoveToEx(m_dc, center.x, center.y, nullptr);
            ::LineTo(m_dc, ends.Start.x, ends.Start.y);
        }
    }
    else if (closeToCenter)
    {
        BeginPath();
        MoveToEx(m_dc, center.x, center.y, nullptr);
        AppendArc(m_dc, box, ends, clockwise);
        ::LineTo(m_dc, center.x, center.y);
        // Either call ends the path begun above. StrokePath ignores the selected brush, so the
        // slice stays hollow without the need for a null brush.
        fill ? StrokeAndFillPath() : StrokePath();
    }
    else
    {
        // No path is begun or painted in this branch, so an arc drawn while the caller has a path
        // open becomes part of that path.
        MoveToEx(m_dc, ends.Start.x, ends.Start.y, nullptr);
        AppendArc(m_dc, box, ends, clockwise);
    }
}

void CDCDevice::BezierTo(POINT control1, POINT control2, POINT end)
{
    const POINT points[] = {Shifted(control1.x, control1.y), Shifted(control2.x, control2.y), Shifted(end.x, end.y)};
    PolyBezierTo(m_dc, points, std::size(points));
}

void CDCDevice::MoveTo(int x, int y)
{
    const POINT point = Shifted(x, y);
    MoveToEx(m_dc, point.x, point.y, nullptr);
}

void CDCDevice::LineTo(int x, int y)
{
    const POINT point = Shifted(x, y);
    ::LineTo(m_dc, point.x, point.y);
}

void CDCDevice::FillRectNotWhite(const RECT& rect, COLORREF color)
{
    // White is skipped, so whatever lies below the rectangle stays visible.
    if (color != kWhite)
        FillSolidRect(rect, color);
}

void CDCDevice::FillSolidRect(const RECT& rect, COLORREF color)
{
    const RECT box = Shifted(rect);
    // The brush is passed in the call, so the one selected in the device context is neither used
    // nor changed. FillRect leaves out the right and bottom edges.
    FillRect(m_dc, &box, m_brushes.Get(color));
}

void CDCDevice::SetPixel(double x, double y, COLORREF color)
{
    const POINT point = Shifted(TruncateToInt(x), TruncateToInt(y));
    ::SetPixel(m_dc, point.x, point.y, color);
}

void CDCDevice::BeginPath()
{
    ::BeginPath(m_dc);
}

void CDCDevice::CloseFigure()
{
    ::CloseFigure(m_dc);
}

void CDCDevice::EndPath()
{
    ::EndPath(m_dc);
}

void CDCDevice::StrokePath()
{
    // GDI paints only a path that has been ended, so EndPath must come first here and in the two
    // methods below. Painting discards the path, and a second paint needs a new BeginPath.
    EndPath();
    ::StrokePath(m_dc);
}

void CDCDevice::FillPath()
{
    EndPath();
    ::FillPath(m_dc);
}

void CDCDevice::StrokeAndFillPath()
{
    EndPath();
    ::StrokeAndFillPath(m_dc);
}

void CDCDevice::DrawPicture(const EnginePicture& picture, const RECT& rect, const PictureStyle& style)
{
    if (picture)
        DrawPictureObject(*this, picture, Shifted(rect), style);
}
}
