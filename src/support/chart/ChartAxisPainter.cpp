// Draws an axis along the edge of its label band, and in a three-dimensional chart the wall behind it.
#include "support/chart/ChartAxisPainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "support/chart/ChartLabels.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
constexpr double kStackedTextAngle = -270.0;
constexpr int kTickLength = 4;
constexpr int kBandPadding = 4;
constexpr int kTitlePadding = 2;
constexpr double kTickWidth = 0.5;
constexpr PenRecord kDepthTickPen{kTickWidth, RGB(128, 128, 128)};

int TickLength(const CChartAxisImpl& settings)
{
    return settings.LineVisible ? kTickLength : 0;
}

PenRecord TickPen(const CChartAxisImpl& settings)
{
    return {kTickWidth, settings.LinePen.Color, settings.LinePen.Style};
}

SIZE MeasureCharacter(const wchar_t& character)
{
    return MeasureText({&character, 1});
}

SIZE MeasureStackedLabel(std::wstring_view text)
{
    SIZE extent{};
    for (const wchar_t character : ParseColorPrefix(text).Text)
    {
        const SIZE size = MeasureCharacter(character);
        extent = {std::max(extent.cx, size.cx), extent.cy + size.cy};
    }
    return extent;
}

int MeasureLabelThickness(const std::vector<AxisTick>& ticks, double angle, BandSide side)
{
    SIZE largest{};
    for (const AxisTick& tick : ticks)
    {
        const SIZE extent = angle == kStackedTextAngle ? MeasureStackedLabel(tick.Text) : MeasureLabel(tick.Text);
        largest = {std::max(largest.cx, extent.cx), std::max(largest.cy, extent.cy)};
    }
    if (side == BandSide::Beside)
        return largest.cx;
    if (angle == kStackedTextAngle)
        return largest.cy;
    return ToChartPixels(std::abs(std::sin(DegreesToRadians(angle)) * largest.cx) + 1.0 + largest.cy);
}

void DrawPolyline(CDrawDevice& device, POINT start, std::initializer_list<POINT> points)
{
    device.MoveTo(start.x, start.y);
    for (const POINT point : points)
        device.LineTo(point.x, point.y);
}

void DrawStackedLabel(CDrawDevice& device, std::wstring_view text, int x, int top)
{
    const ColoredText label = ParseColorPrefix(text);
    const TextColorScope color(device, label.Color);
    for (const wchar_t& character : label.Text)
    {
        device.DrawTextAt({&character, 1}, x, top);
        top += MeasureCharacter(character).cy;
    }
}

// A label that is neither above its band's line nor `below` belongs to a bar that hangs from an axis inside the plot.
void DrawHorizontalAxisLabel(CDrawDevice& device, const CChartAxisImpl& settings, const RECT& band,
                             const AxisTick& tick, bool above, bool below)
{
    constexpr int kLiftOverLine = 9;
    const int x = band.left + tick.Position;
    int y = above ? band.bottom - 1 - TickLength(settings) : band.top + 1 + TickLength(settings);
    if (settings.TextAngle == kStackedTextAngle)
    {
        DrawStackedLabel(device, tick.Text, x - MeasureText(L"A").cx,
                         above ? y - MeasureStackedLabel(tick.Text).cy : y);
        return;
    }

    const SIZE extent = MeasureLabel(tick.Text);
    const double angle = DegreesToRadians(settings.TextAngle);
    const SIZE half{extent.cx / 2, extent.cy / 2};
    const double shift = std::abs(std::sin(angle) * half.cy) - std::abs(std::cos(angle) * half.cx);
    if (above)
        y -= extent.cy;
    if (!below)
        y -= kLiftOverLine + extent.cy;
    DrawLabelAt(device, tick.Text, TruncateToInt(x + shift), y, settings.TextAngle);
}

void DrawVerticalAxisLabel(CDrawDevice& device, const CChartAxisImpl& settings, const RECT& band, int y,
                           std::wstring_view text, bool atLeft)
{
    const SIZE extent = MeasureLabel(text);
    const int x = atLeft ? band.left + TickLength(settings) : band.right - extent.cx - TickLength(settings);
    DrawLabelAt(device, text, x, y - extent.cy / 2);
}

void DrawFloorAndBackWall(const ChartPass& pass, const RECT& band, int length, const RECT& plot)
{
    const POINT backRight{band.left + length + pass.Depth.cx, band.top - pass.Depth.cy};
    const LONG backLeft = band.left + pass.Depth.cx;
    DrawPolyline(pass.Device, {band.left + length, band.top}, {backRight, {backLeft, backRight.y}});
    DrawPolyline(pass.Device, backRight, {{backRight.x, plot.top}, {backLeft, plot.top}});
}

void DrawSideWall(const ChartPass& pass, const PenRecord& pen, const RECT& band, int length)
{
    const POINT back{band.right + pass.Depth.cx, band.bottom - pass.Depth.cy};
    pass.Device.DrawVBorderLine(band.right, band.bottom - length, band.bottom, pen);
    DrawPolyline(pass.Device, {band.right, band.bottom},
                 {back, {back.x, back.y - length}, {band.right, band.bottom - length}});
}

// The mark is left out on the line of the other axis, which it would only lengthen; in depth the line back along the
// side wall stays, as the floor's edge, except at the bottom, where the wall has an edge of its own.
void DrawVerticalAxisTick(const ChartPass& pass, const CChartAxisImpl& settings, const RECT& band, int y, bool atLeft,
                          int crossingY)
{
    const int left = atLeft ? band.left : band.right - kTickLength;
    if (y != crossingY)
        pass.Device.DrawHBorderLine(y, left, left + kTickLength, TickPen(settings));
    if (!pass.Use3D || y == band.bottom)
        return;
    const PenScope pen(pass.Device, kDepthTickPen);
    DrawPolyline(pass.Device, {band.right, y}, {{band.right + pass.Depth.cx, y - pass.Depth.cy}});
}
}

int MeasureAxisTitleHeight(const AxisScale& axis)
{
    return axis.Settings.Label.empty() ? 0 : MeasureText(axis.Settings.Label).cy + kTitlePadding;
}

int MeasurePresentAxisTitleHeight(const AxisScale& axis)
{
    return axis.Present ? MeasureAxisTitleHeight(axis) : 0;
}

int MeasureAxisLabelBand(const ChartPass& pass, const AxisScale& axis, BandSide side, bool sample)
{
    const bool liesInsidePlot = &axis == &pass.X && side == BandSide::AboveOrBelow && pass.HasMixedSigns();
    if (!axis.Present || !axis.Settings.TextVisible || liesInsidePlot)
        return 0;
    const std::vector<AxisTick> ticks =
        sample ? std::vector<AxisTick>{{0, L"1Agf"}} : BuildAxisTicks(pass.Content, axis, 0);
    const int thickness = MeasureLabelThickness(ticks, axis.Settings.TextAngle, side) + TickLength(axis.Settings);
    return thickness > 0 ? thickness + kBandPadding : 0;
}

void DrawHorizontalAxis(const ChartPass& pass, const AxisScale& axis, const RECT& band, const RECT& plot,
                        bool labelsAbove)
{
    const int length = RectWidth(band) - pass.Depth.cx;
    if (!axis.Present || length <= 0)
        return;
    CDrawDevice& device = pass.Device;
    const CChartAxisImpl& settings = axis.Settings;
    if (settings.LineVisible)
    {
        device.DrawHBorderLine(labelsAbove ? band.bottom : band.top, band.left, band.left + length, settings.LinePen);
        if (pass.Use3D)
            DrawFloorAndBackWall(pass, band, length, plot);
    }

    const bool avoidsBars = !axis.IsValueAxis && pass.HasMixedSigns();
    int index = 0;
    for (const AxisTick& tick : BuildAxisTicks(pass.Content, axis, length))
    {
        const int x = band.left + tick.Position;
        const bool below = !avoidsBars || pass.Content.GetGroupValue(0, index) >= 0.0;
        if (settings.LineVisible)
        {
            const int top = labelsAbove ? band.bottom - kTickLength : band.top + 1 - (below ? 0 : kTickLength);
            device.DrawVBorderLine(x, top, top + kTickLength, TickPen(settings));
        }
        if (settings.TextVisible)
            DrawHorizontalAxisLabel(device, settings, band, tick, labelsAbove, below);
        if (settings.CoordLineVisible && axis.IsValueAxis && index > 0)
            device.DrawVBorderLine(x, plot.top + 1, plot.bottom, settings.CoordLinePen);
        ++index;
    }
}

void DrawVerticalAxis(const ChartPass& pass, const AxisScale& axis, const RECT& band, const RECT& plot, bool lineAtLeft,
                      int crossingY)
{
    const int length = RectHeight(band) - pass.Depth.cy;
    if (!axis.Present || length <= 0)
        return;
    CDrawDevice& device = pass.Device;
    const CChartAxisImpl& settings = axis.Settings;
    if (settings.LineVisible)
    {
        device.DrawVBorderLine(lineAtLeft ? band.left : band.right, band.bottom - length, band.bottom + 1,
                               settings.LinePen);
        if (pass.Use3D)
            DrawSideWall(pass, settings.LinePen, band, length);
    }

    const int gridLeft = plot.left + pass.Depth.cx + ToChartPixels(BorderLineWidth(settings.LinePen));
    for (const AxisTick& tick : BuildAxisTicks(pass.Content, axis, length))
    {
        const int y = axis.IsValueAxis ? band.bottom - tick.Position : band.top + tick.Position;
        if (settings.LineVisible)
            DrawVerticalAxisTick(pass, settings, band, y, lineAtLeft, crossingY);
        if (settings.TextVisible)
            DrawVerticalAxisLabel(device, settings, band, y, tick.Text, lineAtLeft);
        if (settings.CoordLineVisible && axis.IsValueAxis)
            device.DrawHBorderLine(y - pass.Depth.cy, gridLeft, plot.right, settings.CoordLinePen);
    }
}

void DrawAxisTitle(CDrawDevice& device, const AxisScale& axis, const RECT& strip)
{
    if (IsRectEmpty(&strip))
        return;
    const SIZE extent = MeasureText(axis.Settings.Label);
    device.DrawTextAt(axis.Settings.Label, (strip.left + strip.right - extent.cx) / 2,
                      (strip.top + strip.bottom - extent.cy) / 2);
}

void DrawVerticalAxisTitle(CDrawDevice& device, const AxisScale& axis, const RECT& strip)
{
    constexpr double kUpwards = 90.0;
    if (IsRectEmpty(&strip))
        return;
    const SIZE extent = MeasureText(axis.Settings.Label);
    device.TextOutRotated(axis.Settings.Label, (strip.left + strip.right - extent.cy) / 2,
                          (strip.top + strip.bottom + extent.cx) / 2, kUpwards);
}
}
