// Fits the three axes of a chart to its data and its size.
#include "support/chart/ChartPass.h"

#include <algorithm>
#include <cmath>

#include "support/chart/ChartAxisPainter.h"
#include "support/draw/OleFont.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
// Collects the data range of each axis, and from that and the chart's size works out the steps and
// the bubble scale, all while the pass is being constructed. Y and Y2 come first, since the width
// of their labels decides how much is left for X. That width in turn sets the scale of the
// bubbles, and the largest bubble finally widens the ranges of Y and X.
constexpr double kPixelsPerCentimetre = 96 / 2.54;

// The distance between ticks, in pixels for each point of the font. Labels side by side need more than stacked ones.
constexpr double kYTickDistance = 3.0;
constexpr double kXTickDistance = 6.0;

// A single series of a type without a 3D form makes the whole chart flat.
bool DrawsIn3D(const ChartContent& content)
{
    return content.Chart().Chart3D &&
           !content.AnySeriesObject([](const CChartSeriesImpl& series) { return !Is3DCapable(series.ChartType); });
}

// Splits a slanted edge of 25 pixels into its shift across and up. At 45 degrees both would be 17.
SIZE BarDepth()
{
    constexpr int kDepth = 25;
    const double angle = DegreesToRadians(kChartViewAngle);
    return {TruncateToInt(std::cos(angle) * kDepth), TruncateToInt(std::sin(angle) * kDepth)};
}

int MeasureTitleHeight(const std::wstring& title, IFont& font)
{
    constexpr int kPadding = 8;
    const MeasureFontScope measureFont(&font);
    return title.empty() ? 0 : MeasureText(title).cy + kPadding;
}

AxisScale InitAxisScale(const ChartContent& content, ChartAxisId axis)
{
    return {content.Chart().GetAxisImpl(axis), content.AxisFormat(axis), content.Chart().IsValueAxis(axis),
            axis == ChartAxisId::X};
}
}

// Members are initialised in the order of their declaration, so `Use3D` has to be declared before
// `Depth`. The scaling runs in the body because it uses all the members set above.
ChartPass::ChartPass(const ChartContent& content, const RECT& rect, CDrawDevice& device, const ChartFonts& fonts)
    : Content(content),
      Device(device),
      Fonts(fonts),
      FontPoints(ToChartPixels(GetFontSizePoints(fonts.General))),
      Use3D(DrawsIn3D(content)),
      Depth(Use3D ? BarDepth() : SIZE{}),
      TitleHeight(MeasureTitleHeight(content.Chart().Title, fonts.Title)),
      X(InitAxisScale(content, ChartAxisId::X)),
      Y(InitAxisScale(content, ChartAxisId::Y)),
      Y2(InitAxisScale(content, ChartAxisId::Y2)),
      m_usesY2(content.AnySeriesObject([](const CChartSeriesImpl& series) { return series.ByY2Axis; }))
{
    ScaleChartAxes(RectSize(rect));
}

double ChartPass::BubbleDiameter(double z) const
{
    // The value sets the area and not the diameter, so four times the value doubles the diameter.
    // A value of 8 at a scale of 2 per square centimetre gives 2 cm, or about 76 pixels.
    return std::sqrt(z / m_bubbleScale) * kPixelsPerCentimetre;
}

// Also marks the axis as present, so use it only for series that are really plotted.
AxisScale& ChartPass::PresentAxisOf(int series)
{
    AxisScale& axis = Content.Series(series).ByY2Axis ? Y2 : Y;
    axis.Present = true;
    return axis;
}

void ChartPass::IncludeGroupValues(const ChartSeriesGroup& seriesGroup)
{
    // A stack lies on one axis as a whole, the one of its first member.
    const int first = seriesGroup.Members.front();
    for (int group = 0; group < Content.GroupCount(); ++group)
    {
        if (!IsStackedKind(seriesGroup.Type))
        {
            for (const int series : seriesGroup.Members)
                PresentAxisOf(series).Include(Content.GetGroupValue(series, group));
        }
        else if (IsPercentageKind(seriesGroup.Type))
        {
            // The shares of a full stack always run from 0 to 100, whatever the values are.
            PresentAxisOf(first).Include(0.0);
            PresentAxisOf(first).Include(100.0);
        }
        else
            PresentAxisOf(first).Include(Content.GetGroupTotalInSeriesGroup(seriesGroup, group));
    }
}

void ChartPass::IncludePoints()
{
    for (int series = 0; series < Content.SeriesCount(); ++series)
    {
        AxisScale& axis = PresentAxisOf(series);
        for (const XYValue& point : Content.GetXYValues(series))
        {
            X.Include(point.X);
            axis.Include(point.Y);
        }
    }
}

void ChartPass::ScaleChartAxes(SIZE size)
{
    if (Content.IsXY())
        IncludePoints();
    else
    {
        for (const ChartSeriesGroup& seriesGroup : Content.SeriesGroups())
            IncludeGroupValues(seriesGroup);
    }
    // Keeps Y when no series has claimed Y2, so a chart without values still gets one axis.
    Y.Present |= !Y2.Present;
    // Has to be read before the ranges are finished, while it is still the largest value of the
    // data. An axis without data still holds its starting value, which the next check turns into
    // 0.
    MaxValue = std::max(Y.Max, Y2.Max);
    if (MaxValue == -AxisScale::kNoData)
        MaxValue = 0.0;

    Y.FinishAxisRange(Content.Chart().NegativeAsZero);
    Y2.FinishAxisRange(Content.Chart().NegativeAsZero);
    // X has no scale yet at this point, so its label band is measured from a sample.
    const int height = EstimatePlotHeight(size.cy, true);
    // A font of 8 points asks for 24 pixels between ticks.
    Y.CalcAxisStep(height, kYTickDistance * FontPoints);
    Y2.CalcAxisStep(height, kYTickDistance * FontPoints);
    if (Content.IsXY())
        ScaleXAxis(size);
}

void ChartPass::ScaleXAxis(SIZE size)
{
    // Needs the finished steps of Y and Y2, as these decide which labels they show and how wide
    // they are.
    const int sides = MeasureAxisLabelBand(*this, Y, BandSide::Beside) + MeasurePresentAxisTitleHeight(Y) +
                      MeasureAxisLabelBand(*this, Y2, BandSide::Beside) + MeasurePresentAxisTitleHeight(Y2);
    const int width = std::max<int>(1, size.cx - sides);
    X.FinishAxisRange(Content.Chart().NegativeAsZero);
    X.CalcXAxisStep(width, kXTickDistance * FontPoints);
    ScaleBubbles(width, EstimatePlotHeight(size.cy, false));
}

int ChartPass::EstimatePlotHeight(int chartHeight, bool sample) const
{
    const int band = MeasureAxisLabelBand(*this, X, BandSide::AboveOrBelow, sample);
    // At least 1, because `ScaleBubbles` divides by the height.
    return std::max(1, chartHeight - band - TitleHeight - MeasureAxisTitleHeight(X));
}

void ChartPass::ScaleBubbles(int width, int height)
{
    constexpr double kCoveredShare = 0.25;
    const double plotArea = 1.0 * width * height / (kPixelsPerCentimetre * kPixelsPerCentimetre);
    const double fixedScale = Content.Chart().BubbleScalePerCm;
    // Without a fixed scale, the squares of all diameters add up to a quarter of the plot. A total
    // of 100 on 40 square centimetres gives 100 / 10 = 10 for each, so a value of 10 is 1 cm
    // across.
    m_bubbleScale = fixedScale > 0.0 ? fixedScale : Content.GetGrandTotal() / (plotArea * kCoveredShare);
    if (Content.Type() != QVChartType::Bubble)
        return;

    // The axes make room for the largest bubble.
    double largest = 0.0;
    for (int series = 0; series < Content.SeriesCount(); ++series)
    {
        for (const XYValue& point : Content.GetXYValues(series))
            largest = std::max(largest, point.Z);
    }
    const double radius = BubbleDiameter(largest) / 2;
    // The radius is passed as a share of the plot: 30 pixels in a height of 300 make 0.1.
    Y.ExtendMax(radius / height);
    X.ExtendMax(radius / width);
}
}
