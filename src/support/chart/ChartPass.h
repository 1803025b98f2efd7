// The working state of one paint of a chart, which its painters share.
#pragma once

#include "support/chart/ChartContent.h"
#include "support/chart/ChartScale.h"
#include "support/draw/DrawDevice.h"

namespace ZERudov
{
// The direction of the depth of a three-dimensional chart, in degrees.
inline constexpr double kChartViewAngle = 35.0;

struct ChartFonts
{
    IFont& General;
    IFont& Title;
    IFont& Value;
};

struct ChartPass
{
    // Scales the axes for the chart's whole rectangle. The general font must be on the measuring stack.
    ChartPass(const ChartContent& content, const RECT& rect, CDrawDevice& device, const ChartFonts& fonts);

    const AxisScale& ValueAxisOf(int series) const { return Content.Series(series).ByY2Axis ? Y2 : Y; }

    // Both look at the Y axis, and neither holds when a series uses Y2.
    bool HasMixedSigns() const { return !m_usesY2 && Y.Max > 0.0 && Y.Min < 0.0; }
    bool IsAllNonPositive() const { return !m_usesY2 && Y.Max <= 0.0 && Y.Min < 0.0; }

    // The diameter in pixels of the bubble for a z value.
    double BubbleDiameter(double z) const;

    const ChartContent& Content;
    CDrawDevice& Device;
    const ChartFonts Fonts;
    const int FontPoints; // Of the general font, cut to whole points.
    const bool Use3D;
    const SIZE Depth; // How far the back of a bar lies right of and above its front; 0 in a flat chart.
    const int TitleHeight;

    AxisScale X;
    AxisScale Y;
    AxisScale Y2;
    double MaxValue = 0.0; // The largest of the data, which stands for the widest value label.

private:
    AxisScale& PresentAxisOf(int series);
    void IncludeGroupValues(const ChartSeriesGroup& seriesGroup);
    void IncludePoints();
    void ScaleChartAxes(SIZE size);
    void ScaleXAxis(SIZE size);
    int EstimatePlotHeight(int chartHeight, bool sample) const;
    void ScaleBubbles(int width, int height);

    bool m_usesY2;
    double m_bubbleScale = 0.0; // The z value of one square centimetre.
};
}
