// Lines, curves, markers and bubbles, with their value labels.
#include "support/chart/ChartLines.h"

#include <algorithm>

#include "support/chart/ChartLabels.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/Shapes.h"

namespace ZERudov
{
namespace
{
using enum QVChartType;

// The points of one series in the plot, each with the half size of its marker.
struct Trace
{
    // An index into the content's series, from which the pen, the marker and the label settings
    // are looked up when the trace is drawn.
    int Series;
    std::vector<POINT> Points;
    std::vector<int> Radii;

    // Points and radii grow together, so one index serves both lists. Add to them only through
    // this method.
    void Add(POINT point, double radius)
    {
        // A larger marker covers any chart, and would only cost time.
        constexpr int kMaxRadius = 1000;
        Points.push_back(point);
        Radii.push_back(std::clamp(TruncateToInt(radius), -kMaxRadius, kMaxRadius));
    }
};

PenRecord LinePenOf(const ChartContent& content, int series)
{
    // Works on a copy, so the colour chosen for this paint does not reach the series' own
    // settings.
    PenRecord pen = content.Series(series).GraphPen;
    pen.Color = content.GetSeriesColor(series);
    return pen;
}

// A dashed line is slow to draw, and takes many seconds when its values lie far beyond a fixed axis.
// Such a line is therefore bent to stay near the plot.
std::vector<POINT> PointsToStroke(std::vector<POINT> points, const PenRecord& pen, const RECT& plot)
{
    // Solid lines keep their exact points, however far these lie outside the plot.
    if (pen.Style == QVPenStyle::Solid)
        return points;
    // Leaves two plot widths and heights on every side: a plot from 0 to 400 lets x run from -800
    // to 1200. The points were passed by value, so markers and labels keep their true places.
    const RECT reach = Inflated(plot, 2 * RectWidth(plot), 2 * RectHeight(plot));
    for (POINT& point : points)
        point = {std::clamp(point.x, reach.left, reach.right), std::clamp(point.y, reach.top, reach.bottom)};
    return points;
}

void DrawSeriesPolyline(CDrawDevice& device, const std::vector<POINT>& points, const PenRecord& pen)
{
    const PenScope penScope(device, pen);
    // Starts at the second point and looks back, so a series with one point or none draws no line.
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        device.MoveTo(points[i - 1].x, points[i - 1].y);
        device.LineTo(points[i].x, points[i].y);
    }
}

void DrawSeriesMarkers(const ChartPass& pass, const Trace& trace)
{
    const CChartSeriesImpl& series = pass.Content.Series(trace.Series);
    if (series.MarkerStyle == QVMarkerStyle::None)
        return;
    const COLORREF color = series.MarkerColorAuto ? pass.Content.GetSeriesColor(trace.Series) : series.MarkerColor;
    for (std::size_t i = 0; i < trace.Points.size(); ++i)
    {
        // The box reaches one radius from the point to each side, which makes the marker twice the
        // radius across.
        const RECT box = Inflated(RectAt(trace.Points[i].x, trace.Points[i].y, 0, 0), trace.Radii[i], trace.Radii[i]);
        DrawPointMarker(pass.Device, box, series.MarkerStyle, series.MarkerPen, color);
    }
}

// All markers lie on top of all lines.
void DrawTraces(const ChartPass& pass, QVChartType type, const std::vector<Trace>& traces, const RECT& plot)
{
    // Types that are neither a line nor a curve draw nothing in this loop and show only their
    // markers.
    for (const Trace& trace : traces)
    {
        const PenRecord pen = LinePenOf(pass.Content, trace.Series);
        if (type == CurveLineChart || type == XYCurveLineChart)
            DrawCurveThroughPoints(pass.Device, PointsToStroke(trace.Points, pen, plot), pen);
        else if (type == LineChart || type == XYLineChart)
            DrawSeriesPolyline(pass.Device, PointsToStroke(trace.Points, pen, plot), pen);
    }
    for (const Trace& trace : traces)
        DrawSeriesMarkers(pass, trace);
}

// The labels slide from starting at the first point to ending at the last, which keeps them inside the plot.
void DrawLineLabel(const ChartPass& pass, const Trace& trace, int group)
{
    const CChartSeriesImpl& series = pass.Content.Series(trace.Series);
    const std::wstring text = pass.Content.BuildValueLabelText(trace.Series, group);
    const int width = MeasureLabel(text).cx;
    // With 5 groups and a text 40 wide, the slide runs from 0 to 40 in steps of 10. The first
    // label is then centred 20 to the right of its point and the last one 20 to the left. The
    // lower limit of 1 avoids a division by zero for a single group.
    const int slide = group * width / std::max(pass.Content.GroupCount() - 1, 1);
    const int lift = series.MarkerStyle != QVMarkerStyle::None ? trace.Radii[group] / 2 : 0;
    // `DrawLineSeries` adds one point for each group in order, so the group is also the index of
    // the point.
    const POINT point = trace.Points[group];
    DrawValueLabel(pass.Device, text, point.x + width / 2 - slide, point.y - lift, series.LabelTextAngle);
}
}

// Collects the points of all series before it draws anything, because the markers of the first
// series must lie over the lines of the last. The labels follow in a loop of their own and so end
// up on top of both.
void DrawLineSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
{
    const ChartContent& content = pass.Content;
    std::vector<Trace> traces;
    for (const int series : seriesGroup.Members)
    {
        // The reference is good only until the next series is added, as the vector can then move
        // its elements.
        Trace& trace = traces.emplace_back(series);
        for (int group = 0; group < content.GroupCount(); ++group)
        {
            const int x = GetCategorySpan(content, RectWidth(plot), group).Centre;
            const int y = pass.ValueAxisOf(series).ToPixels(content.GetGroupValue(series, group), RectHeight(plot));
            // Scales count upwards from the low end while device coordinates grow downwards, hence
            // the subtraction from the bottom.
            trace.Add({plot.left + x, plot.bottom - y}, content.Series(series).MarkerSize);
        }
    }
    DrawTraces(pass, seriesGroup.Type, traces, plot);

    for (int group = 0; group < content.GroupCount(); ++group)
    {
        for (const Trace& trace : traces)
        {
            if (content.HasValueLabels(trace.Series))
                DrawLineLabel(pass, trace, group);
        }
    }
}

// Works like `DrawLineSeries` but places points by value on both axes. The labels are drawn while
// the points are collected, so lines and markers come over them.
void DrawXYSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
{
    const ChartContent& content = pass.Content;
    std::vector<Trace> traces;
    for (const int series : seriesGroup.Members)
    {
        const CChartSeriesImpl& settings = content.Series(series);
        Trace& trace = traces.emplace_back(series);
        for (const XYValue& value : content.GetXYValues(series))
        {
            // Taken before the point is added, so it is the position of this value in its series,
            // which the label text needs.
            const int index = static_cast<int>(trace.Points.size());
            const POINT point{plot.left + pass.X.ToPixels(value.X, RectWidth(plot)),
                              plot.bottom - pass.ValueAxisOf(series).ToPixels(value.Y, RectHeight(plot))};
            // Bubbles get their radius from the third value, and all other types use the marker
            // size of the series.
            trace.Add(point, seriesGroup.Type == Bubble ? pass.BubbleDiameter(value.Z) / 2 : settings.MarkerSize);
            // Has to follow `Add`, because the label is lifted by the radius just stored, which is
            // already limited there.
            if (content.HasValueLabels(series))
                DrawValueLabel(pass.Device, content.BuildValueLabelText(series, index), point.x,
                               point.y - trace.Radii.back(), settings.LabelTextAngle);
        }
    }
    DrawTraces(pass, seriesGroup.Type, traces, plot);
}
}
