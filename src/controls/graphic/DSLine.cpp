// The end points of a line, and all that follows from them.
#include "controls/graphic/DSLine.h"

#include <cmath>

#include "model/cells/DSCellRoot.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/GdiObjects.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// Keeps a line as the control's rectangle plus one direction flag for each axis, and derives the
// end points from these. GetCoordinate and SetCoordinate translate between the two forms, and the
// drawing, dragging and hit testing build on them. End points are measured from the cell's corner;
// ToBand shifts them before they are drawn. During a drag the preview uses the raw offset, and
// MoveEndPoint then snaps the point and stores it as an undo step. Loading reads the rectangle
// first and the direction afterwards.
POINT ToBand(POINT point, const CDSCellRoot& cell)
{
    return {point.x + cell.CellRect().left, point.y + cell.CellRect().top};
}
}

ObjectType CDSLine::GetType() const
{
    return {ClassId::Line, ControlKindOf(QVControlType::Line).Name, IDS_TYPE_LINE};
}

GeometryPair CDSLine::GetCoordinate(int end, Axis axis) const
{
    const GeometryPair& origin = axis == Axis::X ? Left : Top;
    const GeometryPair& extent = axis == Axis::X ? Width : Height;
    // The start lies at the origin when the line runs forward, and the end does when it runs
    // backward. With Left 10, Width 30 and m_xForward false, the start is at 40 and the end at 10.
    if ((end == kStart) == (axis == Axis::X ? m_xForward : m_yForward))
        return origin;
    return {origin.Pixels + extent.Pixels, origin.Units + extent.Units};
}

void CDSLine::SetCoordinate(int end, Axis axis, const GeometryPair& value)
{
    // Going on with an unchanged value would work out the extent again from a floating-point sum,
    // which can alter Units slightly.
    if (value == GetCoordinate(end, axis))
        return;
    // Both ends are read before anything is written, because GetCoordinate depends on the very
    // members that change below.
    GeometryPair from = end == kStart ? value : GetCoordinate(kStart, axis);
    GeometryPair to = end == kEnd ? value : GetCoordinate(kEnd, axis);
    // Pixels decide the order, and equal ones count as forward. Take a start at 10 and an end at
    // 40: moving the start to 60 makes the line run backward, the pair is swapped, and Left
    // becomes 40 with a Width of 20. The end still reads as 40.
    const bool forward = from.Pixels <= to.Pixels;
    if (!forward)
        std::swap(from, to);

    (axis == Axis::X ? m_xForward : m_yForward) = forward;
    (axis == Axis::X ? Left : Top) = from;
    (axis == Axis::X ? Width : Height) = {to.Pixels - from.Pixels, to.Units - from.Units};
}

POINT CDSLine::GetEndPoint(int end) const
{
    return {GetCoordinate(end, Axis::X).Pixels, GetCoordinate(end, Axis::Y).Pixels};
}

void CDSLine::SetEndPointPixels(int end, POINT point)
{
    for (const Axis axis : {Axis::X, Axis::Y})
    {
        GeometryPair value = GetCoordinate(end, axis);
        value.SetPixels(axis == Axis::X ? point.x : point.y, Scale(), axis);
        SetCoordinate(end, axis, value);
    }
    // Layout waits for both axes, so that it does not work on a point with one new and one old
    // coordinate.
    RelayoutControl();
}

void CDSLine::SetEndPointUnits(int end, double x, double y)
{
    for (const Axis axis : {Axis::X, Axis::Y})
    {
        GeometryPair value = GetCoordinate(end, axis);
        value.SetUnits(axis == Axis::X ? x : y, Scale(), axis);
        SetCoordinate(end, axis, value);
    }
    RelayoutControl();
}

POINT CDSLine::GetDraggedEndPoint(int end, POINT offset) const
{
    const POINT point = GetEndPoint(end);
    return {point.x + offset.x, point.y + offset.y};
}

void CDSLine::MoveEndPoint(int handle, POINT offset)
{
    if (Locked || handle >= GetHandleCount())
        return;
    const UndoGroup step(History());
    // The old bounds must be recorded before the point moves, since SetEndPointPixels records
    // nothing itself. The open group makes this part of one undo step.
    RecordBounds();
    const POINT point = GetDraggedEndPoint(handle, offset);
    // The resulting point is snapped, not the offset, so an end that began off the grid still
    // lands on it.
    SetEndPointPixels(handle, {Report().SnapToGrid(point.x, Axis::X), Report().SnapToGrid(point.y, Axis::Y)});
}

RECT CDSLine::GetHandleRect(int handle) const
{
    const POINT start = GetEndPoint(kStart);
    const POINT end = GetEndPoint(kEnd);
    POINT center = handle == kStart ? start : end;

    // A solid upright or level line lies right of or below its points.
    const int halfPen = Pen.Style == QVPenStyle::Solid ? BorderLineWidth(Pen) / 2 : 0;
    // If the border line is 6 pixels wide, the handle of an upright line moves 3 pixels to the
    // right, onto the middle of the stroke. When both points coincide, this branch is taken and
    // the handle shifts in x alone.
    if (start.x == end.x)
        center.x += halfPen;
    else if (start.y == end.y)
        center.y += halfPen;
    return RectAt(center.x - HandleSize() / 2, center.y - HandleSize() / 2, HandleSize(), HandleSize());
}

RECT CDSLine::GetSizingRect(int handle, POINT offset) const
{
    const POINT start = GetDraggedEndPoint(kStart, handle == kStart ? offset : POINT());
    const POINT end = GetDraggedEndPoint(kEnd, handle == kEnd ? offset : POINT());
    // An end dragged past the other would otherwise give a rectangle with its left beyond its
    // right, or its top beyond its bottom.
    return Normalized({start.x, start.y, end.x, end.y});
}

void CDSLine::DrawDragOutline(HDC dc, bool resizing, int handle, POINT offset, const RECT&) const
{
    // Moving the whole line shifts both ends; resizing shifts just the end whose handle is
    // dragged.
    const auto pointOf = [&](int end) {
        // The cell's offset is added before zooming because it is unzoomed too. At a zoom of 2, a
        // point at 10 in a cell at 100 belongs at 220; zooming first would put it at 120.
        return Designer().Settings().Zoomed(
            ToBand(GetDraggedEndPoint(end, !resizing || handle == end ? offset : POINT()), Cell()));
    };
    const POINT points[] = {pointOf(kStart), pointOf(kEnd)};
    const UniquePen pen = CreateGeometricPen(BorderLineWidth(Pen), Pen.Color, Pen.Style);
    // Declared after the pen, the scope ends before it, so the pen is no longer selected into the
    // device context when it is deleted.
    const SelectScope selected(dc, pen.get());
    Polyline(dc, points, std::size(points));
}

PointerShape CDSLine::HandlePointer(int) const
{
    return PointerShape::Cross;
}

double CDSLine::DistanceTo(POINT point) const
{
    const POINT start = GetEndPoint(kStart);
    const POINT end = GetEndPoint(kEnd);
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    // This also takes in a line of no length, for which the last formula would divide by zero.
    if (dx == 0)
        return std::abs(point.x - (start.x + Pen.Width / 2));
    if (dy == 0)
        return std::abs(point.y - (start.y + Pen.Width / 2));
    // The cross product divided by the length gives the distance to the line through both points.
    // For a line from (0, 0) to (30, 40) and the point (30, 0), this is 1200 / 50 = 24.
    return std::abs(dx * (point.y - start.y) - dy * (point.x - start.x)) / std::hypot(dx, dy);
}

bool CDSLine::HitTestBody(POINT point) const
{
    constexpr int kTolerance = 4;
    // DistanceTo measures to a line without ends, so the control's own test is needed to rule out
    // points far beyond them. With a pen width of 1, a click may be up to 5 pixels away.
    return CDSControl::HitTestBody(point) && DistanceTo(point) <= Pen.Width + kTolerance;
}

void CDSLine::DrawControl(CDrawDevice& device) const
{
    const POINT start = ToBand(GetEndPoint(kStart), Cell());
    const POINT end = ToBand(GetEndPoint(kEnd), Cell());
    // Sorting the coordinates gives the border lines their ends in ascending order whichever way
    // the line runs. The slanted case keeps the real points, because the rectangle no longer tells
    // which diagonal is meant.
    const RECT span = Normalized({start.x, start.y, end.x, end.y});
    if (Pen.Style == QVPenStyle::Solid && start.x == end.x)
    {
        device.DrawVBorderLine(span.left, span.top, span.bottom, Pen);
    }
    else if (Pen.Style == QVPenStyle::Solid && start.y == end.y)
    {
        device.DrawHBorderLine(span.top, span.left, span.right, Pen);
    }
    else
    {
        const PenScope pen(device, Pen);
        device.MoveTo(start.x, start.y);
        device.LineTo(end.x, end.y);
    }
}

void CDSLine::Exchange(EngineExchange& engine)
{
    // The rectangle has to be loaded first: ExchangeDirection compares the stored ends with its
    // Width and Height.
    CDSControl::Exchange(engine);
    engine.Pen(L"LinePen", Pen);
    ExchangeDirection(engine, L"X1", L"X2", Axis::X);
    ExchangeDirection(engine, L"Y1", L"Y2", Axis::Y);
}

// The rectangle says where the line is; of the stored end points only their order counts.
void CDSLine::ExchangeDirection(EngineExchange& engine, const wchar_t* startName, const wchar_t* endName, Axis axis)
{
    const double start = engine.ValueOf(startName, GetCoordinate(kStart, axis).Units);
    const double end = engine.ValueOf(endName, GetCoordinate(kEnd, axis).Units);
    if (engine.IsLoading())
    {
        const int extent = (axis == Axis::X ? Width : Height).Pixels;
        // No extent counts as forward. Otherwise the line runs forward when the order of the ends
        // agrees with the sign of the extent: ends 5 and 2 with a width of 30 give backward. With
        // a width of -30 they give forward, since origin plus extent already lies to the left.
        ChangeJournal::Store(axis == Axis::X ? m_xForward : m_yForward, extent == 0 || (end >= start) == (extent > 0));
    }
}
}
