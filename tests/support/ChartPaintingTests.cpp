// Where the ink of a chart lands, for every type, and that no setting can break a paint.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "TestChart.h"
#include "kit/Iterations.h"
#include "platform/Text.h"
#include "resources/strings/Messages.h"
#include "support/chart/ChartColors.h"
#include "support/chart/ChartTypes.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/EnumTables.h"

using namespace QVTest;
using enum QVChartType;

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);

// Nothing but the series, on a plot that fills the picture below a title.
TestChart BareChart(QVChartType type, const std::vector<std::vector<double>>& values, double min, double max)
{
    // The caller fixes the range of the value axis, so a test can work out pixels beforehand: on a
    // picture 400 wide, -10 to 30 gives 10 pixels a unit. Hidden lines and texts leave the plot
    // its full size, and the pen of width 0 adds nothing to the measured bounds.
    TestChart chart({type});
    chart.SetValues(values);
    chart.LegendVisible = false;
    chart.Y.Min = min;
    chart.Y.Max = max;
    chart.Series[0].GraphPen.Width = 0;
    for (CChartAxisImpl* axis : {&chart.X, &chart.Y})
        axis->TextVisible = axis->LineVisible = false;
    return chart;
}

// Finds a series by its palette colour alone, so anything else painted in that colour, such as a
// legend entry, would widen the result. Right and bottom are exclusive: two bars that touch share
// a coordinate.
RECT BoundsOfSeries(const Image& image, int series)
{
    return image.BoundsOf(GetPaletteColor(series));
}

TestChart SheetChart(QVChartType type, bool in3D = false)
{
    TestChart chart({type});
    // The type must have an entry in the enum table, because the text found is dereferenced at
    // once.
    chart.Title = *FindEnumTextByValue(type, GetEnumTable<FillChartTypeTable>());
    chart.Chart3D = in3D;
    chart.X.Label = L"季度";
    chart.Y.Label = L"销售额";
    chart.Y.CoordLineVisible = true;
    chart.Y.CoordLinePen = {.Color = RGB(200, 200, 200)};
    chart.Series[0].LabelText = L"[#ChartVar(YVal)#]";
    chart.Series[0].LabelInBar = IsStackedKind(type);
    // XY kinds keep the data they were constructed with; the rows of group values and the labels
    // below are for the other kinds.
    if (IsXYKind(type))
        return chart;
    // Each inner list is one series with one value per group. A pie shows how one group divides,
    // so it gets six series of one value, while the others get three series over four groups.
    if (type == PieChart)
        chart.SetValues({{30}, {4}, {3}, {42}, {25}, {18}});
    else
        chart.SetValues({{30, 45, 28, 60}, {22, 31, 50, 41}, {25, 18, 36, 27}});
    // Six labels cover both shapes of data: the six series of the pie and the four groups of the
    // rest.
    for (int i = 0; i < 6; ++i)
    {
        chart.SetGroupLabel(i, FormatText(L"%d季度", i + 1));
        chart.SetSeriesLabel(i, FormatText(L"%d区", i + 1));
    }
    return chart;
}

std::deque<TestChart> SheetCharts()
{
    // A deque does not move its elements when one is appended, so the references that add returns
    // stay valid while further charts are added. In a vector they could dangle.
    std::deque<TestChart> charts;
    for (const EnumTextEntry& type : GetEnumTable<FillChartTypeTable>())
        charts.push_back(SheetChart(QVChartType(type.Value)));
    for (const QVChartType type : {BarChart, StepBarChart, StackedBar100Chart, PieChart})
        charts.push_back(SheetChart(type, true));
    const auto add = [&](QVChartType type, bool in3D = false) -> TestChart& {
        return charts.emplace_back(SheetChart(type, in3D));
    };

    TestChart& pies = add(PieChart, true);
    // Two pies, one per group. The first holds 5, 0, 0, a single slice that is the full circle
    // beside two empty ones; the second divides 1, 8, 1 into 10, 80 and 10 percent. The later
    // series therefore have ink in the second pie alone.
    pies.SetValues({{5, 1}, {0, 8}, {0, 1}});
    pies.Series[0].LabelText.clear();
    pies.LegendAtBottom = pies.LegendValueVisible = pies.LegendShowSum = true;

    TestChart& twoAxes = add(BarChart);
    // The second row stays below 1 and would lie flat on a scale that has to reach 60, which is
    // why it goes to the second axis. Its chart series has to be appended before Series[1] is
    // touched.
    twoAxes.SetValues({{30, 45, 28, 60}, {0.2, 0.35, 0.3, 0.5}});
    twoAxes.Series.emplace_back().ChartType = CurveLineChart;
    twoAxes.Series[1].ByY2Axis = twoAxes.LegendValueVisible = twoAxes.LegendShowSum = true;
    // This replaces the whole axis, so any member not named here goes back to its default.
    twoAxes.Y2 = {.Label = L"增长率", .TextFormat = L"0%"};

    TestChart& crowded = add(BarChart);
    // The parentheses matter: they make one series of forty fives, where braces would make one of
    // the two values 40 and 5.
    crowded.SetValues({std::vector<double>(40, 5)});
    crowded.Series[0].LabelText.clear();
    crowded.X.TextVisible = false;
    crowded.LegendColumnCount = 2;
    crowded.LegendValueVisible = crowded.LegendShowSum = true;

    for (const QVChartType type : {BarChart, ColumnChart, StepBarChart})
    {
        TestChart& mixed = add(type);
        mixed.SetValues({{30, -15, 28, -40}, {22, -31, 50, -11}});
        mixed.Series[0].ValueFormat = mixed.Y.TextFormat = L"0;rgb(255,0,0)+0";
    }
    add(BarChart, true).SetValues({{30, -15, 28, -40}, {22, -31, 50, -11}});
    add(BarChart).SetValues({{-30, -15, -28, -40}});
    add(ColumnChart).SetValues({{-30, -15, -28, -40}});

    TestChart& turned = add(BarChart);
    turned.X.TextAngle = -270;
    turned.Series[0].LabelTextAngle = 60;
    return charts;
}

// Draws charts whose settings need not fit together, with a small share of extreme numbers. The
// order of the draws is part of the result: a draw added or removed anywhere changes all that
// follow it.
class RandomCharts
{
public:
    TestChart Next()
    {
        TestChart chart({}, Chance(90));
        const auto type = QVChartType(Number(15));
        // One to three chart series. With 85 percent each repeats the first type, because
        // incompatible types end in a message and would leave the real painting code untested.
        for (int count = 1 + Below(3); count > 0; --count)
            chart.Series.push_back(NextSeries(Chance(85) ? type : QVChartType(Number(14))));
        for (CChartAxisImpl* axis : {&chart.X, &chart.Y, &chart.Y2})
            *axis = NextAxis();
        for (bool* flag : {&chart.Chart3D, &chart.LegendVisible, &chart.LegendValueVisible, &chart.LegendShowSum,
                           &chart.LegendAtBottom, &chart.NegativeAsZero, &chart.SingleSeriesColored})
            *flag = Chance(50);
        chart.Title = Text();
        chart.LegendColumnCount = Number(4);
        chart.BarWidthPercent = Number(101);
        chart.BubbleScalePerCm = Setting();
        // The counts are drawn apart from the data: SeriesCount may be 2 while a value is set at
        // index 5 below. One chart in a hundred then gets INT_MAX or -1 for one of the two counts.
        chart.SeriesCount = Below(7);
        chart.GroupCount = Below(7);
        if (Chance(1))
            (Chance(50) ? chart.SeriesCount : chart.GroupCount) = Chance(50) ? INT_MAX : -1;
        // At least a fifth of the charts get no data at all from this loop.
        for (int count = Chance(20) ? 0 : Below(30); count > 0; --count)
        {
            chart.SetGroupValue(Below(6), Below(6), Value());
            chart.AddXYValue(Below(6), {Value(), Value(), Value()});
            chart.SetGroupLabel(Below(6), Text());
            chart.SetSeriesLabel(Below(6), Text());
        }
        return chart;
    }

    // Left and top are 0 to 19, but right may be smaller than left and bottom may be -50, so empty
    // and inverted rectangles occur, as do some that reach far beyond the canvas.
    RECT NextRect() { return {Below(20), Below(20), Chance(1) ? 3000 : Below(400), Chance(1) ? -50 : Below(300)}; }

private:
    template <typename T, std::size_t Count>
    T Pick(const T (&choices)[Count])
    {
        return choices[m_random() % Count];
    }

    int Below(int limit) { return static_cast<int>(m_random() % limit); }
    bool Chance(int percent) { return Below(100) < percent; }
    // The limit itself is excluded: Number(15) gives 0 to 14, or with 4 percent a number that no
    // enum or count expects.
    int Number(int limit) { return Chance(4) ? Pick({INT_MIN, -50, -1, INT_MAX}) : Below(limit); }
    // Zero is frequent here on purpose, so that ordinary charts remain among the distorted ones.
    double Setting() { return Chance(75) ? 0.0 : Value(); }

    // Ordinary values run from -60.0 to 139.9 in steps of 0.1. The others probe the limits of
    // double: a denormal that overflows when divided by, numbers whose sum or conversion to int
    // overflows, infinities and NaN.
    double Value()
    {
        return Chance(3) ? Pick({0.0, 1e-320, 1e18, 1e308, -1e308, HUGE_VAL, -HUGE_VAL, std::nan("")})
                         : (Below(2000) - 600) / 10.0;
    }

    // Two of the six choices are empty, and the last contains a placeholder that is never closed
    // properly.
    std::wstring Text()
    {
        return Pick<const wchar_t*>({L"", L"", L"标题", L"a long text with blanks\nand two lines",
                                     L"[#ChartVar(YVal)#]",
                                     L"[#ChartVar(YVal100ByGroup)#] [#1/ChartVar(ZVal)%{Rate}:$$#] [#[#]"});
    }

    std::wstring Format() { return Pick<const wchar_t*>({L"0.##", L"", L"0;rgb(255,0,0)0", L"$$", L"{1=one}"}); }
    PenRecord Pen() { return {Chance(80) ? 1.0 : Value(), kRed, QVPenStyle(Chance(80) ? 0 : Number(5))}; }

    CChartAxisImpl NextAxis()
    {
        // The values are matched to the members of CChartAxisImpl by position, so a member
        // inserted or moved there shifts the meaning of those after it, possibly without an error.
        return {Text(),     Setting(),  Setting(),  Setting(),  Format(),   Chance(10) ? -270 : Setting(),
                Chance(80), Chance(80), Chance(50), Number(60), Number(60), Pen(),
                Pen()};
    }

    CChartSeriesImpl NextSeries(QVChartType type)
    {
        CChartSeriesImpl series;
        series.ChartType = type;
        for (bool* flag : {&series.ByY2Axis, &series.LabelAsGroup, &series.LabelInBar})
            *flag = Chance(20);
        series.ValueFormat = Format();
        series.LabelText = Text();
        series.LabelTextAngle = Setting();
        series.MarkerStyle = QVMarkerStyle(Number(15));
        series.MarkerSize = Number(9);
        series.GraphPen = Pen();
        series.MarkerPen = Pen();
        return series;
    }

    // The fixed seed repeats the same draws in every run, so the chart number in a failure message
    // leads back to the same chart.
    std::mt19937 m_random{16};
};
}

TEST(ChartPainting, SheetShowsEverySeriesOfEveryType)
{
    constexpr SIZE kCell{400, 280};
    constexpr int kColumns = 4;
    const std::deque<TestChart> charts = SheetCharts();
    // Rounds the number of rows up: 25 charts in 4 columns need (25 + 3) / 4 = 7 rows.
    const Canvas sheet(kColumns * kCell.cx, (static_cast<int>(charts.size()) + kColumns - 1) / kColumns * kCell.cy);
    // The loop works on a copy, because the list is const and the legend is switched off below.
    for (int i = 0; TestChart chart : charts)
    {
        chart.Paint(sheet,
                    Inflated(RectAt(i % kColumns * kCell.cx, i / kColumns * kCell.cy, kCell.cx, kCell.cy), -10, -10));
        // Legend entries use the palette colours too. Without them, the ink counted next must come
        // from the plot itself.
        chart.LegendVisible = false;
        const Image image = chart.Painted();
        for (int series = 0; series < chart.SeriesCount; ++series)
            EXPECT_GT(image.Count(GetPaletteColor(series)), 20) << "chart " << i << ", series " << series;
        ++i;
    }
    sheet.Snapshot().Keep(L"charts");
}

TEST(ChartPainting, IncompatibleSeriesShowOnlyTheirMessage)
{
    const std::tuple<QVChartType, QVChartType, UINT> cases[] = {{PieChart, BarChart, IDS_CHART_MIX_PERCENT},
                                                                {PieChart, StackedBar100Chart, IDS_CHART_MIX_PERCENT},
                                                                {BarChart, XYScatterChart, IDS_CHART_MIX_XY},
                                                                {ColumnChart, BarChart, IDS_CHART_MIX_HORIZONTAL}};
    for (const auto& [first, second, message] : cases)
    {
        const TestChart chart({first, second});
        // The canvas must have the size that Painted uses by default, since the comparison covers
        // the whole picture. Any axis, title or series painted beside the message therefore fails
        // the test.
        const Canvas expected(400, 300);
        SetBkMode(expected.Dc(), TRANSPARENT);
        CDCDevice device(expected.Dc());
        const FontScope font(device, chart.Font.Get());
        DrawAlignedText(device, LoadResString(message), {0, 0, 400, 300}, QVTextAlign::MiddleCenter);
        EXPECT_TRUE(chart.Painted() == expected.Snapshot()) << message;
    }
}

TEST(ChartPainting, BarsGrowFromZero)
{
    // The values of a ColumnChart run from left to right. Zero lies at (0 + 10) / 40 * 400 = 100,
    // so 10 ends at 200 and -5 begins at 50.
    Image image = BareChart(ColumnChart, {{10}, {-5}}, -10, 30).Painted();
    EXPECT_EQ(std::pair(BoundsOfSeries(image, 0).left, BoundsOfSeries(image, 0).right), std::pair(100L, 200L));
    EXPECT_EQ(std::pair(BoundsOfSeries(image, 1).left, BoundsOfSeries(image, 1).right), std::pair(50L, 100L));

    // With zero at the right edge, both bars hang from 400: -30 begins at 100 and -10 at 300.
    image = BareChart(ColumnChart, {{-30}, {-10}}, -40, 0).Painted();
    EXPECT_EQ(std::pair(BoundsOfSeries(image, 0).left, BoundsOfSeries(image, 0).right), std::pair(100L, 400L));
    EXPECT_EQ(std::pair(BoundsOfSeries(image, 1).left, BoundsOfSeries(image, 1).right), std::pair(300L, 400L));

    // A BarChart stands upright, so the bars meet in a horizontal line at zero. The heights are
    // compared as 2 to 1 and not in pixels, with 2 pixels left for rounding.
    image = BareChart(BarChart, {{10}, {-5}}, -10, 30).Painted();
    EXPECT_EQ(BoundsOfSeries(image, 0).bottom, BoundsOfSeries(image, 1).top);
    EXPECT_NEAR(RectHeight(BoundsOfSeries(image, 0)), 2 * RectHeight(BoundsOfSeries(image, 1)), 2);
}

TEST(ChartPainting, StacksEndAtTheirSum)
{
    const struct
    {
        // Start, Joint and End are x positions in a picture 400 wide, 4 pixels a unit. From 10 to
        // 110 the stack is cut off at the minimum: the joint at 20 lies at 40 and the end at 80
        // lies at 280. In the 100 percent kind, 20 of 80 is a quarter, hence 100.
        QVChartType Type;
        double Min, Max;
        LONG Start, Joint, End;
    } cases[] = {{StackedColumnChart, 0, 100, 0, 80, 320},
                 {StackedColumnChart, 10, 110, 0, 40, 280},
                 {StackedColumnChart, -20, 80, 80, 160, 400},
                 {StackedColumn100Chart, 0, 100, 0, 100, 400}};
    for (const auto& expected : cases)
    {
        const Image image = BareChart(expected.Type, {{20}, {60}}, expected.Min, expected.Max).Painted();
        EXPECT_EQ(BoundsOfSeries(image, 0).left, expected.Start) << expected.Min;
        EXPECT_EQ(BoundsOfSeries(image, 1).left, expected.Joint) << expected.Min;
        EXPECT_EQ(BoundsOfSeries(image, 1).right, expected.End) << expected.Min;
    }
}

TEST(ChartPainting, AnAxisWithoutLabelBandKeepsItsLines)
{
    for (const QVChartType type : {BarChart, ColumnChart})
    {
        TestChart chart = BareChart(type, {{10}, {-5}}, -10, 30);
        chart.X.LineVisible = chart.X.TextVisible = chart.Y.CoordLineVisible = true;
        chart.X.LinePen.Color = kRed;
        chart.Y.CoordLinePen.Color = RGB(0, 0, 255);
        const Image image = chart.Painted();
        // The limit has to hold in both directions: the category axis runs along the width of 400
        // for a BarChart, but along the height of 300 for a ColumnChart.
        EXPECT_GT(image.Count(kRed), 250);
        EXPECT_GT(image.Count(RGB(0, 0, 255)), 1000);
    }
}

TEST(ChartPainting, TheValueAxisMarksEveryTickButTheOneOnTheCategoryAxis)
{
    // Ticks from 5 to 105 by 5; at some heights the second one lies 5 pixels up, as many as the minimum is.
    for (int height = 80; height <= 160; ++height)
    {
        TestChart chart = BareChart(BarChart, {{50}}, 5, 105);
        chart.Y.Space = 5;
        chart.Y.LineVisible = chart.Y.TextVisible = chart.X.TextVisible = true;
        chart.Y.LinePen.Color = kRed;
        chart.SetGroupLabel(0, L"一");
        const Image image = chart.Painted(200, height);
        // The leftmost red column holds the outer ends of the ticks and not the axis line beside
        // them, so each separate run of red in it is one tick.
        const RECT axis = image.BoundsOf(kRed);
        int count = 0;
        for (int y = 0; y < image.Height(); ++y)
            count += image.At(axis.left, y) == kRed && image.At(axis.left, y - 1) != kRed;
        // From 5 to 105 by 5 there are 21 ticks, and the one at the bottom is left out. The next
        // check makes sure that it is this one: the lowest red row belongs to the axis line and
        // has no tick at its left.
        EXPECT_EQ(count, 20) << height;
        EXPECT_NE(image.At(axis.left, axis.bottom - 1), kRed) << height;
    }

    // In depth each tick also runs back along the side wall, that at zero too, where it is the floor's edge; at the
    // bottom the wall has an edge of its own.
    TestChart chart = BareChart(BarChart, {{10}, {-5}}, -10, 30);
    chart.Chart3D = true;
    chart.Y.Space = 5;
    chart.Y.LineVisible = true;
    chart.Y.LinePen.Color = kRed;
    const Image image = chart.Painted(260, 200);
    const RECT axis = image.BoundsOf(kRed);
    constexpr COLORREF kDepthGray = RGB(128, 128, 128);
    std::vector<int> depthLines;
    // Starts at 1 because every row is compared with the one above it. The column 6 pixels inside
    // the axis crosses the side wall.
    for (int y = 1; y < image.Height(); ++y)
    {
        if (image.At(axis.left + 6, y) == kDepthGray && image.At(axis.left + 6, y - 1) != kDepthGray)
            depthLines.push_back(y);
    }
    // From -10 to 30 by 5 there are 9 ticks; without the bottom one, 8 lines remain, from 30 at
    // index 0 down to -5 at index 7. A wrong count has to end the test here, because the lines
    // below index the list.
    ASSERT_EQ(depthLines.size(), 8U);
    for (size_t line = 2; line < depthLines.size(); ++line)
        EXPECT_NEAR(depthLines[line] - depthLines[line - 1], depthLines[1] - depthLines[0], 1) << line;
    // The last line must lie about one full step above the bottom, which shows that the missing
    // line is the one at -10.
    EXPECT_GT(axis.bottom - depthLines.back(), (depthLines[1] - depthLines[0]) / 2);
}

TEST(ChartPainting, AColouredFormatColoursLabelsWithoutMovingThem)
{
    for (const QVChartType type : {BarChart, ColumnChart, LineChart, PieChart})
    {
        TestChart chart = SheetChart(type);
        chart.LegendValueVisible = true;
        const Image plain = chart.Painted();
        chart.Series[0].ValueFormat = chart.Y.TextFormat = L"rgb(255,0,0)0.##";
        const Image coloured = chart.Painted();
        // Without this check, a format that was ignored altogether would pass the two below. If
        // the colour prefix were measured as text, the plot would give way to it and the second
        // series would move.
        EXPECT_FALSE(coloured == plain);
        EXPECT_EQ(BoundsOfSeries(coloured, 1), BoundsOfSeries(plain, 1));
        EXPECT_NEAR(coloured.CountInk(), plain.CountInk(), 100);
    }
}

TEST(ChartPainting, PieSlicesRunCounterClockwiseAndShowOnlyTheirFrontWalls)
{
    TestChart chart = BareChart(PieChart, {{1}, {3}}, 0, 0);
    const Image flat = chart.Painted();
    // The factor 1.0 keeps the division from being one of integers, which would cut 2.99 to 2.
    EXPECT_NEAR(flat.Count(GetPaletteColor(1)) / (1.0 * flat.Count(GetPaletteColor(0))), 3.0, 0.1);
    // The first slice is 1 of 4, a quarter turn, and this point lies to the right of and above the
    // centre.
    EXPECT_EQ(flat.At(250, 100), GetPaletteColor(0));

    chart.Chart3D = true;
    // The first entry spells out its type because the loop deduces the type of the list from it;
    // the bare braces after it have none. The sets range from one slice that fills the circle to
    // seven in alternating sizes.
    for (const std::vector<std::vector<double>>& values :
         {std::vector<std::vector<double>>{{1}}, {{1}, {3}}, {{1}, {8}, {1}}, {{2}, {1}, {2}, {1}, {2}, {1}, {2}}})
    {
        chart.SetValues(values);
        const Image image = chart.Painted();
        for (int series = 0; series < chart.SeriesCount; ++series)
            EXPECT_LT(image.Count(LightenColor(GetPaletteColor(series))), 20) << "an inner wall shows";
        const RECT pie = image.InkBounds();
        // The rectangle drops a quarter of the width at either side and a twelfth of the height
        // above and below. Its corners still lie within the ellipse, at 0.83 of the half height
        // where the edge is at 0.87, so white inside means a gap between slices or walls.
        EXPECT_EQ(image.Count(kWhite, Inflated(pie, -RectWidth(pie) / 4, -RectHeight(pie) / 12)), 0);
    }
}

TEST(ChartPainting, ABubbleOfTheScaleValueIsOneCentimetreWide)
{
    TestChart chart = BareChart(Bubble, {{0}}, 0, 10);
    chart.X.Max = 10;
    chart.BubbleScalePerCm = 50;
    // The bubble sits in the middle of the plot, away from the edges that could cut it, and its
    // third value equals the scale. Nothing else leaves ink, so the ink bounds are the bubble.
    chart.AddXYValue(0, {5, 5, 50});
    EXPECT_NEAR(RectWidth(chart.Painted().InkBounds()), 36, 1);
}

TEST(ChartPainting, SurvivesAnySettingsAndRestoresTheDeviceContext)
{
    const Canvas canvas(400, 300);
    // A pen, brush or font left selected after a paint shows up as a different handle. All charts
    // share one canvas, so the first that leaves something behind is named, and the assertion
    // stops there instead of blaming those after it.
    const auto selection = [dc = canvas.Dc()] {
        return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
                          GetCurrentObject(dc, OBJ_FONT), GetTextColor(dc));
    };
    const auto before = selection();
    RandomCharts charts;
    for (int i = 0; i < Iterations(300, 10000); ++i)
    {
        const TestChart chart = charts.Next();
        chart.Paint(canvas, charts.NextRect());
        ASSERT_EQ(selection(), before) << "chart " << i;
    }
}

TEST(ChartPainting, TheLargestChartStillShowsItsSeries)
{
    TestChart chart({StepBarChart});
    // With counts like these, adding one or multiplying series by groups overflows an int, and a
    // loop or a buffer over all series would not finish or fit.
    chart.SeriesCount = INT_MAX;
    chart.GroupCount = Iterations(20, INT_MAX);
    EXPECT_GT(chart.Painted(1200, 600).Count(GetPaletteColor(1)), 0);
}
