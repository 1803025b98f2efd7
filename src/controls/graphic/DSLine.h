// A straight line: one of the diagonals of the control's rectangle, which may have no width or no height.
#pragma once

#include "model/controls/DSControl.h"

namespace QVDesign
{
class CDSLine final : public CDSControl
{
public:
    // The end points, which are also the line's handles.
    static constexpr int kStart = 0;
    static constexpr int kEnd = 1;

    explicit CDSLine(CDSCellRoot& cell) : CDSControl(cell, QVControlType::Line) {}

    PenRecord Pen;

    // One coordinate of an end point, from the cell's corner.
    GeometryPair GetCoordinate(int end, Axis axis) const;
    POINT GetEndPoint(int end) const;
    // The other end point stays where it is. Neither records anything.
    void SetEndPointPixels(int end, POINT point);
    void SetEndPointUnits(int end, double x, double y);
    // Ends the drag of a handle by `offset`, as an undo step. Does nothing for a locked line, or for a handle of a
    // rectangle.
    void MoveEndPoint(int handle, POINT offset);

    ObjectType GetType() const override;
    PenRecord* GetPen() override { return &Pen; }
    int GetHandleCount() const override { return 2; }
    RECT GetHandleRect(int handle) const override;
    RECT GetSizingRect(int handle, POINT offset) const override;
    void DrawDragOutline(HDC dc, bool resizing, int handle, POINT offset, const RECT& rect) const override;
    PointerShape HandlePointer(int handle) const override;
    bool HitTestBody(POINT point) const override;

private:
    void SetCoordinate(int end, Axis axis, const GeometryPair& value);
    // Where the end point would be if the drag by `offset` ended now, before snapping.
    POINT GetDraggedEndPoint(int end, POINT offset) const;
    double DistanceTo(POINT point) const;

    void DrawControl(CDrawDevice& device) const override;
    void Exchange(EngineExchange& engine) override;
    void ExchangeDirection(EngineExchange& engine, const wchar_t* startName, const wchar_t* endName, Axis axis);

    // The end is not left of, and not above, the start.
    bool m_xForward = true;
    bool m_yForward = true;
};
}
