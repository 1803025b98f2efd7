// One paint of a chart: the legend and the title take their room, then the axes, and the series get the rest.
#include "support/chart/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "resources/strings/Messages.h"
#include "support/chart/ChartAxisPainter.h"
#include "support/chart/ChartBars.h"
#include "support/chart/ChartLabels.h"
#include "support/chart/ChartLegend.h"
#include "support/chart/ChartLines.h"
#include "support/chart/ChartPies.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
// Paints a chart from the outside inwards. `DrawChart` rejects charts without series, with
// conflicting types or without content, sets up the fonts and builds the pass, which holds the
// scales. The legend and the title then each cut their strip off the area, and what remains goes
// to the pies or to one of two axis layouts. These measure all bands first, derive the plot
// rectangle from them, and only then draw the axes and the series. The order of the drawing calls
// decides what covers what.
constexpr int kLegendGap = 8;

// The message for the first series that cannot share a chart with the first of all.
std::optional<UINT> FindTypeConflict(const std::vector<const CChartSeriesImpl*>& objects)
{
    // Needs at least one series, which `DrawChart` has checked before.
    const QVChartType first = objects.front()->ChartType;
    for (const CChartSeriesImpl* series : objects)
    {
        const QVChartType type = series->ChartType;
        // Percentage types mix only with exactly the same type, while the other checks compare
        // just the kind. Since each series is compared with the first, none of them can differ in
        // kind among themselves either.
        if (type != first && (IsPercentageKind(type) || IsPercentageKind(first)))
            return IDS_CHART_MIX_PERCENT;
        if (IsXYKind(type) != IsXYKind(first))
            return IDS_CHART_MIX_XY;
        if (IsHorizontalKind(type) != IsHorizontalKind(first))
            return IDS_CHART_MIX_HORIZONTAL;
    }
    return std::nullopt;
}

void DrawChartSeries(const ChartPass& pass, const RECT& plot)
{
    // Labels and margins can use up a small area and leave no room for the series.
    if (IsRectEmpty(&plot))
        return;
    // The value font has to be set both for drawing and for measuring, or the labels would be
    // placed by the extents of another font.
    const FontScope deviceFont(pass.Device, &pass.Fonts.Value);
    const MeasureFontScope measureFont(&pass.Fonts.Value);
    for (const ChartSeriesGroup& seriesGroup : pass.Content.SeriesGroups())
    {
        // The first test that matches decides. Horizontal kinds go to the functions named for
        // columns, the others to those named for bars.
        const QVChartType type = seriesGroup.Type;
        if (IsXYKind(type))
            DrawXYSeries(pass, seriesGroup, plot);
        else if (DrawsMarkers(type))
            DrawLineSeries(pass, seriesGroup, plot);
        else if (IsClusteredKind(type))
            (IsHorizontalKind(type) ? DrawColumnSeries : DrawBarSeries)(pass, seriesGroup, plot);
        else if (IsStackedKind(type))
            (IsHorizontalKind(type) ? DrawStackedColumnSeries : DrawStackedBarSeries)(pass, seriesGroup, plot);
    }
}

// Takes the text of the largest value, in the format of series 0, as the measure for all value
// labels.
int MeasureWidestValue(const ChartPass& pass)
{
    const MeasureFontScope measureFont(&pass.Fonts.Value);
    return MeasureLabel(FormatNumber(pass.Content.ValueFormat(0), pass.MaxValue)).cx;
}

struct VerticalReserve
{
    int Top = 0;
    int Bottom = 0;
};

// The room for the labels of the tallest and deepest bars, or for the top half of the highest label of the axis.
VerticalReserve ReserveForLabels(const ChartPass& pass)
{
    const ChartContent& content = pass.Content;
    const bool hasOuterLabels = content.AnySeriesObject(
        [](const CChartSeriesImpl& series) { return !series.LabelText.empty() && !series.LabelInBar; });
    // Without labels outside the bars only half an axis label sticks out at the top, and the strip
    // of the title above has room for that.
    if (!hasOuterLabels && !content.Chart().Title.empty())
        return {};

    const MeasureFontScope measureFont(&pass.Fonts.Value);
    // A text 14 high reserves 14 when series 0 has value labels, and 7 otherwise.
    const int line = MeasureText(L"9").cy / (content.HasValueLabels(0) ? 1 : 2);
    // A turned label reaches higher the steeper it is, up to its whole width at 90 degrees. The
    // absolute value below covers angles that turn the other way.
    const double rise = std::sin(DegreesToRadians(content.Series(0).LabelTextAngle)) * MeasureWidestValue(pass);
    // Room at the bottom is needed only where bars point downwards.
    return {std::max(line, std::abs(ToChartPixels(rise))), pass.HasMixedSigns() || pass.IsAllNonPositive() ? line : 0};
}

// The X axis lies on the zero line: below the plot, inside it, or above it when nothing is positive.
RECT XAxisBand(const ChartPass& pass, const RECT& plot, int thickness)
{
    int top = plot.bottom;
    // Moves the band up by the distance of zero from the low end of the scale. That distance is
    // taken over the height without the depth of the bars, which the values do not use.
    if (pass.HasMixedSigns())
        top -= pass.Y.ToPixels(0.0, RectHeight(plot) - pass.Depth.cy);
    else if (pass.IsAllNonPositive())
        top = plot.top - thickness;
    return RectAt(plot.left, top, RectWidth(plot), thickness);
}

// Titles and label bands are measured from the outer edges inwards, and the plot is what lies
// between them. Everything has to be measured before the first call that draws, since each part is
// placed by the plot's edges.
void LayoutVerticalPlot(const ChartPass& pass, const RECT& area)
{
    const int xTitle = MeasureAxisTitleHeight(pass.X);
    const int xBand = MeasureAxisLabelBand(pass, pass.X, BandSide::AboveOrBelow);
    const int yTitleEnd = area.left + MeasurePresentAxisTitleHeight(pass.Y);
    const int y2TitleStart = area.right - MeasurePresentAxisTitleHeight(pass.Y2);
    // When no value is positive the bars hang from the top, so the X axis and its title move from
    // below the plot to above it.
    const bool hanging = pass.IsAllNonPositive();
    const VerticalReserve reserve = ReserveForLabels(pass);
    const RECT plot{yTitleEnd + MeasureAxisLabelBand(pass, pass.Y, BandSide::Beside),
                    area.top + (hanging ? xBand + xTitle : reserve.Top),
                    y2TitleStart - MeasureAxisLabelBand(pass, pass.Y2, BandSide::Beside),
                    area.bottom - reserve.Bottom - (hanging ? 0 : xBand + xTitle)};
    const auto beside = [&](int left, int right) { return RECT{left, plot.top, right, plot.bottom}; };
    // In three dimensions the X axis is the floor on which the bars stand; flat, it runs over them.
    const bool axisFirst = pass.Content.Chart().Chart3D;
    const bool labelsAbove = hanging && !axisFirst;
    const RECT xAxisBand = XAxisBand(pass, plot, xBand);
    // With the labels above, the axis line is the lower edge of the band, otherwise the upper one.
    // Both vertical axes are given this position.
    const int xAxisLine = labelsAbove ? xAxisBand.bottom : xAxisBand.top;

    DrawVerticalAxisTitle(pass.Device, pass.Y, beside(area.left, yTitleEnd));
    DrawVerticalAxisTitle(pass.Device, pass.Y2, beside(y2TitleStart, area.right));
    DrawVerticalAxis(pass, pass.Y, beside(yTitleEnd, plot.left), plot, false, xAxisLine);
    DrawVerticalAxis(pass, pass.Y2, beside(plot.right, y2TitleStart), plot, true, xAxisLine);
    DrawAxisTitle(pass.Device, pass.X,
                  RectAt(plot.left, hanging ? area.top : area.bottom - xTitle, RectWidth(plot), xTitle));

    if (axisFirst)
        DrawHorizontalAxis(pass, pass.X, xAxisBand, plot, labelsAbove);
    // Comes after the titles and the vertical axes, so the series cover them where they overlap.
    DrawChartSeries(pass, plot);
    if (!axisFirst)
        DrawHorizontalAxis(pass, pass.X, xAxisBand, plot, labelsAbove);
}

// The X axis runs down the left side, Y along the top and Y2 along the bottom.
void LayoutHorizontalPlot(const ChartPass& pass, const RECT& area)
{
    const int xTitleEnd = area.left + MeasurePresentAxisTitleHeight(pass.X);
    const int xBandEnd = xTitleEnd + MeasureAxisLabelBand(pass, pass.X, BandSide::Beside);
    const int yTitleEnd = area.top + MeasureAxisTitleHeight(pass.Y);
    const int y2TitleStart = area.bottom - MeasureAxisTitleHeight(pass.Y2);
    const bool hasLabels =
        pass.Content.AnySeriesObject([](const CChartSeriesImpl& series) { return !series.LabelText.empty(); });
    // Value labels stand beside the bars here, so they need width and not height. Room is kept on
    // the right, and also on the left when there are negative values.
    const int reserve = hasLabels ? MeasureWidestValue(pass) : 0;
    const RECT plot{xBandEnd + (pass.HasMixedSigns() ? reserve : 0),
                    yTitleEnd + MeasureAxisLabelBand(pass, pass.Y, BandSide::AboveOrBelow), area.right - reserve,
                    y2TitleStart - MeasureAxisLabelBand(pass, pass.Y2, BandSide::AboveOrBelow)};
    const auto along = [&](int top, int bottom) { return RECT{plot.left, top, plot.right, bottom}; };

    DrawAxisTitle(pass.Device, pass.Y, along(area.top, yTitleEnd));
    DrawAxisTitle(pass.Device, pass.Y2, along(y2TitleStart, area.bottom));
    DrawHorizontalAxis(pass, pass.Y, along(yTitleEnd, plot.top), plot, true);
    DrawHorizontalAxis(pass, pass.Y2, along(plot.bottom, y2TitleStart), plot, false);
    DrawVerticalAxisTitle(pass.Device, pass.X, {area.left, plot.top, xTitleEnd, plot.bottom});
    // The vertical axis follows the series, so that it runs over the ends of the bars.
    DrawChartSeries(pass, plot);
    if (!pass.Content.Chart().Chart3D)
        DrawVerticalAxis(pass, pass.X, {xTitleEnd, plot.top, xBandEnd, plot.bottom}, plot, false, plot.top);
}

// `area` is a copy that shrinks with each step. The legend goes first, so a title is centred over
// what is left beside it.
void DrawLegendTitleAndPlot(const ChartPass& pass, RECT area)
{
    const CChartBaseImpl& chart = pass.Content.Chart();
    if (chart.LegendVisible && chart.LegendAtBottom)
        area.bottom -= DrawBottomLegend(pass, area) + kLegendGap;
    else if (chart.LegendVisible)
        area.right -= DrawRightLegend(pass, area) + kLegendGap;

    if (!chart.Title.empty())
    {
        // The title font lasts only for this block, and the plot below is drawn with the general
        // font again.
        const FontScope titleFont(pass.Device, &pass.Fonts.Title);
        DrawAlignedText(pass.Device, chart.Title, RectAt(area.left, area.top, RectWidth(area), pass.TitleHeight),
                        QVTextAlign::MiddleCenter);
        area.top += pass.TitleHeight;
    }

    if (IsRectEmpty(&area))
        return;
    // Pies have no axes and take the whole area that is left.
    if (pass.Content.Type() == QVChartType::PieChart)
        DrawPieCharts(pass, area);
    else if (IsHorizontalKind(pass.Content.Type()))
        LayoutHorizontalPlot(pass, area);
    else
        LayoutVerticalPlot(pass, area);
}
}

void DrawChart(const CChartBaseImpl& chart, const RECT& rect, CDrawDevice& device, IFont& font, IFont& titleFont,
               IFont& valueFont)
{
    const std::vector<const CChartSeriesImpl*> objects = chart.GetSeriesObjects();
    // `FindTypeConflict` reads the first series, so an empty list must stop here.
    if (objects.empty())
        return;
    // Set before the check for conflicts, as the message is drawn in this font too.
    const FontScope deviceFont(device, &font);
    if (const std::optional<UINT> message = FindTypeConflict(objects))
        return DrawAlignedText(device, LoadResString(*message), rect, QVTextAlign::MiddleCenter);

    const ChartContent content(chart);
    if (content.IsEmpty())
        return;
    // Has to be in place before the pass is built, because its constructor already measures the
    // bands of the axis labels.
    const MeasureFontScope measureFont(&font);
    const PenScope pen(device, PenRecord{});
    const RECT area = RectAt(rect.left, rect.top, ToChartPixels(RectWidth(rect)), ToChartPixels(RectHeight(rect)));
    const ChartPass pass(content, area, device, {font, titleFont, valueFont});
    // What was drawn before a failure stays, and the font and pen scopes still end in the usual
    // way.
    try
    {
        DrawLegendTitleAndPlot(pass, area);
    }
    catch (...)
    {
        // A chart that cannot be finished must not keep the rest of the layout from being painted.
        return;
    }
}
}
