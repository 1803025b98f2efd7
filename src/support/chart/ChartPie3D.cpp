// A tilted pie with depth. There is no depth buffer: slices and their walls are painted from the back to the front.
#include <algorithm>
#include <cmath>

#include "support/chart/ChartColors.h"
#include "support/chart/ChartLabels.h"
#include "support/chart/ChartPies.h"
#include "support/draw/DrawScopes.h"

namespace ZERudov
{
namespace
{
// Paints one group's values as a tilted disc with a wall below it. DrawPie3D takes the room for
// labels off the cell, LayoutPie3D fits the ellipse and its depth into the rest, and DrawSlices
// and then DrawSliceLabels paint. An angle of 90 is farthest from the viewer and 270 nearest.
// Later painting covers earlier painting, so the order of the slices, and of the walls within a
// slice, must be kept.
constexpr double kBackAngle = 90.0;
constexpr double kLeftAngle = 180.0;
constexpr double kFrontAngle = 270.0;
constexpr int kDepthPercent = 25;
constexpr int kMargin = 4;
constexpr int kLeaderLength = 24;
constexpr COLORREF kLabelBackColor = RGB(255, 255, 228);

struct Pie3D
{
    RECT TopEllipse;
    int Depth;

    RECT BottomEllipse() const { return Offset(TopEllipse, 0, Depth); }
};

// The largest pie in the middle of the area; its ellipse is empty when there is no room.
Pie3D LayoutPie3D(RECT area)
{
    if (IsRectEmpty(&area))
        return {};
    // At 35 degrees the ellipse is 0.819 times as high as it is wide and the wall takes 0.143 of
    // the width, so the pie needs 0.963 of its width in height. An area of 400 by 200 is cut to a
    // width of 208, which gives an ellipse 170 high and a wall of 29.
    const double flattening = std::cos(DegreesToRadians(kChartViewAngle));
    const double thickness = kDepthPercent * std::sin(DegreesToRadians(kChartViewAngle)) / 100;
    const double ratio = thickness + flattening;
    if (RectWidth(area) * ratio > RectHeight(area))
        area = Inflated(area, -(RectWidth(area) - TruncateToInt(RectHeight(area) / ratio)) / 2, 0);
    else
        area = Inflated(area, 0, -(RectHeight(area) - TruncateToInt(RectWidth(area) * ratio)) / 2);

    // Even extents put the centre on a pixel.
    const int width = RectWidth(area);
    const int height = TruncateToInt(width * flattening);
    return {RectAt(area.left, area.top, width - width % 2, height - height % 2), TruncateToInt(thickness * width)};
}

// Which part of the pie a slice lies in decides the order of its walls.
enum class SlicePosition
{
    Front,
    Back,
    Left,
    Right
};

class Pie3DSlice
{
public:
    Pie3DSlice(const ChartPass& pass, const Pie3D& pie, const PieSlice& slice)
        : m_device(pass.Device),
          m_pie(pie),
          m_start(slice.Start),
          m_end(slice.End),
          m_color(pass.Content.GetSeriesColor(slice.Series)),
          m_pen(pass.Device, {.Color = DarkenColor(m_color)})
    {
    }

    void DrawPie3DSliceParts(SlicePosition position) const
    {
        // The far rim hangs down from the top ellipse across the top face, so that face goes last
        // and hides it.
        DrawPie3DFace(m_pie.BottomEllipse());
        DrawWalls(WallOrder(position));
        DrawPie3DFace(m_pie.TopEllipse);
    }

    // A slice that reaches from the back to the front is painted in two goes, before and after all the others.
    void DrawFarHalf() const
    {
        // Such a slice starts before 90 and reaches 270, so the others lie on the right, in front
        // of this part and behind the near one.
        DrawPie3DFace(m_pie.BottomEllipse());
        DrawWalls({Wall::AtStart, Wall::AtEnd, Wall::FarRim});
    }

    void DrawNearHalf() const
    {
        DrawWalls({Wall::NearRim});
        DrawPie3DFace(m_pie.TopEllipse);
    }

private:
    // The rim of a slice that passes the leftmost point is split there into a far and a near part.
    enum class Wall
    {
        AtStart,
        AtEnd,
        Rim,
        FarRim,
        NearRim
    };

    std::vector<Wall> WallOrder(SlicePosition position) const
    {
        using enum Wall;
        // A slice from 120 to 200 has a far rim from 120 to 180, which goes under its end wall,
        // and a near rim from 180 to 200, which goes over it. One that ends at exactly 180 gets a
        // near rim of no length.
        if (m_start < kLeftAngle && m_end >= kLeftAngle)
        {
            return position == SlicePosition::Back ? std::vector{FarRim, AtEnd, NearRim, AtStart}
                                                   : std::vector{AtStart, FarRim, AtEnd, NearRim};
        }
        // On the left the angle grows towards the viewer, so the start wall is the farther one and
        // comes first; on the right it is the end wall. The rim lies behind both at the back and
        // before both at the front.
        switch (position)
        {
        case SlicePosition::Back: return {Rim, AtStart, AtEnd};
        case SlicePosition::Left: return {AtStart, Rim, AtEnd};
        case SlicePosition::Right: return {AtEnd, Rim, AtStart};
        default: return {AtStart, AtEnd, Rim};
        }
    }

    void DrawWalls(const std::vector<Wall>& walls) const
    {
        const ArcEnds ends = EllipsePointsAtAngles(m_pie.TopEllipse, m_start, m_end);
        for (const Wall wall : walls)
        {
            if (wall == Wall::AtStart || wall == Wall::AtEnd)
                DrawPie3DRadialWall(wall == Wall::AtStart ? ends.Start : ends.End);
            else
                DrawPie3DOuterWall(wall == Wall::NearRim ? kLeftAngle : m_start,
                                   wall == Wall::FarRim ? kLeftAngle : m_end);
        }
    }

    void DrawPie3DFace(const RECT& ellipse) const
    {
        const BrushScope brush(m_device, m_color);
        m_device.DrawEllipticArc(ellipse, m_start, m_end, true, true, false);
    }

    void DrawPie3DRadialWall(POINT rim) const
    {
        const POINT centre = RectCenter(m_pie.TopEllipse);
        const BrushScope brush(m_device, LightenColor(m_color));
        m_device.BeginPath();
        m_device.MoveTo(centre.x, centre.y);
        m_device.LineTo(rim.x, rim.y);
        m_device.LineTo(rim.x, rim.y + m_pie.Depth);
        m_device.LineTo(centre.x, centre.y + m_pie.Depth);
        m_device.StrokeAndFillPath();
    }

    // The outline follows the top arc, drops, returns along the lower arc with the angles swapped,
    // and climbs to its start. It is filled but not stroked, so no pen line marks the place where
    // a split rim meets at 180.
    void DrawPie3DOuterWall(double from, double to) const
    {
        const auto [start, end] = EllipsePointsAtAngles(m_pie.TopEllipse, from, to);
        const BrushScope brush(m_device, DarkenColor(m_color));
        // The device leaves out a very short arc, so each is followed by a line to its end.
        m_device.BeginPath();
        m_device.MoveTo(start.x, start.y);
        m_device.DrawEllipticArc(m_pie.TopEllipse, from, to, false, false, false);
        m_device.LineTo(end.x, end.y);
        m_device.LineTo(end.x, end.y + m_pie.Depth);
        m_device.DrawEllipticArc(m_pie.BottomEllipse(), to, from, false, false, true);
        m_device.LineTo(start.x, start.y + m_pie.Depth);
        m_device.LineTo(start.x, start.y);
        m_device.FillPath();
    }

    CDrawDevice& m_device;
    const Pie3D& m_pie;
    double m_start;
    double m_end;
    COLORREF m_color;
    // Must stay below m_color: members are initialised in the order of their declaration, and the
    // pen's colour is worked out from m_color.
    PenScope m_pen;
};

// Needs at least one slice, and Ends that do not fall. Ends of 60, 200 and 360 give slice 1 for 90
// and slice 2 for 270. Should the last End fall short of the angle, the last slice is taken.
int FindSliceAt(const std::vector<PieSlice>& slices, double angle)
{
    const auto found = std::ranges::lower_bound(slices, angle, {}, &PieSlice::End);
    return static_cast<int>(std::min(found, slices.end() - 1) - slices.begin());
}

// Starts with the slice at the back and works down both sides to the one at the front.
void DrawSlices(const ChartPass& pass, const Pie3D& pie, const std::vector<PieSlice>& slices)
{
    const int count = static_cast<int>(slices.size());
    const int back = FindSliceAt(slices, kBackAngle);
    const int front = FindSliceAt(slices, kFrontAngle);
    const auto slice = [&](int index) { return Pie3DSlice(pass, pie, slices[index]); };
    const auto before = [count](int index) { return (index + count - 1) % count; };

    if (back == front)
        slice(back).DrawFarHalf();
    else
        slice(back).DrawPie3DSliceParts(SlicePosition::Back);
    for (int index = back + 1; index < front; ++index)
        slice(index).DrawPie3DSliceParts(SlicePosition::Left);
    // Goes back through slice 0 and round to the last. Of five slices with 1 at the back and 3 at
    // the front, the loop above paints 2, and this one 0 and then 4. When back and front are one
    // slice, this loop paints all the others.
    for (int index = before(back); index != front; index = before(index))
        slice(index).DrawPie3DSliceParts(SlicePosition::Right);
    if (back == front)
        slice(front).DrawNearHalf();
    else
        slice(front).DrawPie3DSliceParts(SlicePosition::Front);
}

// Beside the rim: above it at the back of the pie, and level with the wall at the front.
RECT PlaceLabel(POINT rim, SIZE size, double angle, bool atLeft, int depth)
{
    // The sine is negative beyond 180, so the drop grows from 0 at the side to the full depth at
    // 270. With a depth of 29, a label at 225 degrees starts 20 pixels below its rim point.
    const int drop = angle < kLeftAngle ? -size.cy : TruncateToInt(-std::sin(DegreesToRadians(angle)) * depth);
    return RectAt(atLeft ? rim.x - kLeaderLength - size.cx : rim.x + kLeaderLength, rim.y + drop, size.cx, size.cy);
}

void DrawSliceLabels(const ChartPass& pass, const Pie3D& pie, const PieCell& cell)
{
    constexpr SIZE kPadding{4, 2};
    const SIZE radii{RectWidth(pie.TopEllipse) / 2, RectHeight(pie.TopEllipse) / 2};
    RECT previous{};
    for (const PieSlice& slice : cell.Slices)
    {
        const std::wstring text = pass.Content.BuildValueLabelText(slice.Series, cell.Group);
        if (text.empty())
            continue;
        const double angle = slice.Middle();
        const bool atLeft = angle >= kBackAngle && angle < kFrontAngle;
        const POINT rim = PointOnEllipse(RectCenter(pie.TopEllipse), radii, angle);
        const SIZE extent = MeasureLabel(text);
        RECT box = PlaceLabel(rim, {extent.cx + kPadding.cx, extent.cy + kPadding.cy}, angle, atLeft, pie.Depth);
        // Slices run down the left side and up the right, and a label that hits the one before it
        // moves on in that direction. With previous.bottom at 50 and box.top at 45 it moves down
        // by 6, to 51.
        if (Intersection(box, previous) != RECT{})
        {
            const bool downwards = angle > kBackAngle && angle <= kFrontAngle;
            box = Offset(box, 0, downwards ? previous.bottom - box.top + 1 : previous.top - box.bottom - 1);
        }

        pass.Device.MoveTo(rim.x, rim.y);
        pass.Device.LineTo(atLeft ? box.right : box.left, RectCenter(box).y);
        const BrushScope brush(pass.Device, kLabelBackColor);
        pass.Device.DrawRect(box);
        DrawLabelIn(pass.Device, text, box, QVTextAlign::MiddleCenter);
        previous = box;
    }
}
}

void DrawPie3D(const ChartPass& pass, const PieCell& cell)
{
    const SIZE label = cell.LargestLabel;
    RECT area = Inflated(cell.Rect, -(label.cx + kLeaderLength + kMargin), -(label.cy + kMargin));
    area.bottom -= cell.GroupLabelHeight;
    const Pie3D pie = LayoutPie3D(area);
    if (IsRectEmpty(&pie.TopEllipse))
        return;

    // A label at the front starts level with the foot of the wall, so the group's label goes one
    // label height lower. DrawPie3D took that height off the area beforehand.
    const int labelTop = pie.BottomEllipse().bottom + label.cy;
    DrawLabelIn(pass.Device, pass.Content.GetGroupLabel(cell.Group),
                {cell.Rect.left, labelTop, cell.Rect.right, labelTop + cell.GroupLabelHeight},
                QVTextAlign::MiddleCenter);
    DrawSlices(pass, pie, cell.Slices);
    if (pass.Content.HasValueLabels(0))
        DrawSliceLabels(pass, pie, cell);
}
}
