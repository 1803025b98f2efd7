// What a chart computes before it paints: samples, colours, label texts, scales, legend columns and pie grids.
#include <gtest/gtest.h>

#include <cmath>

#include "TestChart.h"
#include "support/chart/ChartColors.h"
#include "support/chart/ChartContent.h"
#include "support/chart/ChartLegend.h"
#include "support/chart/ChartPies.h"
#include "support/chart/ChartScale.h"

using namespace QVTest;
using enum QVChartType;

namespace
{
std::wstring Label(TestChart& chart, const wchar_t* templateText, int series, int index)
{
    // The template goes to the first series whichever series is asked for, as the tests rely on a
    // later one taking its settings from there. The chart keeps the change.
    chart.Series[0].LabelText = templateText;
    return ChartContent(chart).BuildValueLabelText(series, index);
}

// On 300 pixels, with a font of 9 points.
AxisScale Scale(const ChartContent& content, ChartAxisId id, double low, double high)
{
    // The values must all be included before the range is finished, and the step is worked out
    // from the finished range. X gets twice the room for each label.
    AxisScale axis{content.Chart().GetAxisImpl(id), content.AxisFormat(id)};
    axis.Include(low);
    axis.Include(high);
    axis.FinishAxisRange(content.Chart().NegativeAsZero);
    if (id == ChartAxisId::X)
        axis.CalcXAxisStep(300, 54);
    else
        axis.CalcAxisStep(300, 27);
    return axis;
}
}

TEST(ChartContent, ShowsSamplesOnlyForWhatTheChartLacks)
{
    TestChart chart({BarChart});
    chart.GroupCount = 10;
    chart.SetSeriesLabel(1, L"Own");
    chart.Series[0].SeriesName = L"Name";
    {
        const ChartContent content(chart);
        EXPECT_EQ(content.GetGroupValue(0, 4), 38);
        EXPECT_EQ(content.GetGroupValue(1, 0), 838);
        EXPECT_EQ(content.GetGroupLabel(9), L"Group:");
        EXPECT_EQ(content.GetSeriesLabel(0), L"Name");
        EXPECT_EQ(content.GetSeriesLabel(1), L"Own");
    }
    EXPECT_EQ(chart.GetSeriesLabel(7), L"Name");

    chart.Y.Min = 5;
    chart.Y.Max = 5.5;
    // Samples keep within the axis: between 5 and 5.5 the sample is 5.
    EXPECT_EQ(ChartContent(chart).GetGroupValue(1, 3), 5);

    // One real value ends the samples for values and labels alike: the total is 7 alone, and the
    // label is empty rather than "Group:".
    chart.SetGroupValue(0, 0, 7);
    EXPECT_EQ(ChartContent(chart).GetGrandTotal(), 7);
    EXPECT_EQ(ChartContent(chart).GetGroupLabel(0), L"");
    // A bubble chart reads points, and the group value set above is not one, so sample points
    // appear.
    chart.Series[0].ChartType = Bubble;
    EXPECT_EQ(ChartContent(chart).GetXYValues(1).size(), 4U);
}

TEST(ChartContent, GroupsSeriesByTypeAndColoursThem)
{
    TestChart chart({BarChart, StepBarChart, LineChart});
    chart.SeriesCount = 21;
    chart.Series[1].FillColorAuto = false;
    chart.Series[1].FillColor = RGB(1, 2, 3);
    const ChartContent content(chart);
    // Series past the third take the first one's type, so 0 and 3 to 20 are 19 plain bars with a
    // slot each. The stepped bar has the last slot, index 19, and the line takes none.
    EXPECT_EQ(content.CountBarSlots(), 20);
    EXPECT_EQ(content.GetBarSlotIndex(content.FindSeriesGroup(1)), 19);
    EXPECT_EQ(content.GetSeriesColor(1), RGB(1, 2, 3));
    EXPECT_EQ(content.GetSeriesColor(20), RGB(196, 18, 141));
    // Lightening moves each part 120/255 of the way to 255, so 100 gains 72; darkening keeps
    // 225/255 of it, 88. Fractions are dropped.
    EXPECT_EQ(LightenColor(RGB(0, 255, 100)), RGB(120, 255, 172));
    EXPECT_EQ(DarkenColor(RGB(0, 255, 100)), RGB(0, 225, 88));
}

TEST(ChartText, FillsThePiecesOfATemplate)
{
    TestChart chart({BarChart});
    chart.SetValues({{1, 30.125}, {3, 10}});
    chart.SetGroupLabel(0, L"May");
    chart.SetSeriesLabel(1, L"North");
    // All are asked for series 1, group 0, whose value is 3. Its series adds up to 3 + 10 = 13 and
    // its group to 1 + 3 = 4, hence 75.00% and 4 * 2.5 = 10.0. An unset parameter is empty alone
    // but 0 in a sum. A piece that cannot be worked out stays as written, though a bracket missing
    // at its end is forgiven. A colour in the format is kept only when the piece opens the text.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"[#chartvar(yval)#] of [#ChartVar(YValTotalBySeries)#]", L"3 of 13"},
        {L"[#ChartVar(SeriesLabel)#]/[#ChartVar(GroupLabel)#]/[#ChartVar(XVal)#]/[#ChartVar(ZVal)#]",
         L"North/May/May/"},
        {L"[#ChartVar(YVal100ByGroup)#] [#ChartVar(YVal100BySeries):0.0#]", L"75.00% 0.2"},
        {L"[#ChartVar(YValTotalByGroup) * {Rate}:0.0#] [#-Rate#] [#{Rate}#]", L"10.0 -2.5 2.50"},
        {L"<[#{Unset}#][#{Unset}:0#]> [#{Unset} + 1#]", L"<> 1"},
        {L"[#{Missing}#] [#ChartVar(W)#] [#2*(#] [##] [#1#] [#2", L"[#{Missing}#] [#ChartVar(W)#] [#2*(#] [##] 1 [#2"},
        {L"[#(ChartVar(YVal)*2#] [#2*(3#]", L"6 6"},
        {L"[#4:rgb(255,0,0)0#]", L"[_color#=rgb(255,0,0)]4"},
        {L"n [#4:rgb(255,0,0)0#]", L"n 4"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Label(chart, text, 1, 0), expected);

    chart.ReportParameters.clear();
    // Without its parameter the same piece is unknown and stays as written.
    EXPECT_EQ(Label(chart, L"[#{Rate}#]", 1, 0), L"[#{Rate}#]");
}

TEST(ChartText, UsesTheFormatsOfTheAxesForPoints)
{
    TestChart chart({Bubble});
    chart.AddXYValue(0, {1, 2, 3});
    chart.AddXYValue(0, {0, 0, 9});
    chart.X.TextFormat = L"0.0";
    chart.Y2.TextFormat = L"0.000";
    chart.Series[0].ByY2Axis = true;
    // The Y value takes the format of Y2, the axis its series uses. The share is that of the Z
    // values, 3 / (3 + 9) = 25%, and the two pieces about groups stay empty because points have
    // none.
    EXPECT_EQ(Label(chart,
                    L"[#ChartVar(XVal)#] [#ChartVar(YVal)#] [#ChartVar(ZVal)#] [#ChartVar(YVal100BySeries)#]"
                    L"[#ChartVar(GroupLabel)#][#ChartVar(YVal100ByGroup)#]",
                    0, 0),
              L"1.0 2.000 3 25.00%");
}

TEST(ChartScale, RoundsStepsAndRanges)
{
    EXPECT_EQ(CalcNiceStep(37, 2), 50);
    EXPECT_EQ(CalcNiceStep(12, 2), 10);
    EXPECT_EQ(CalcNiceStep(0.05, 0), 0.1);
    EXPECT_DOUBLE_EQ(CalcNiceStep(0.0004, 2), 0.001);

    const TestChart chart({XYLineChart});
    const ChartContent content(chart);
    // On Y, a value that falls on the last tick gets one more step: 40 goes to 45, while 37 stops
    // at 40. X has no such margin, so 100 stays. Zero always belongs to these ranges, and an empty
    // or infinite one falls back to 0 to 100, which the margin takes to 110.
    const struct
    {
        ChartAxisId Axis;
        double Low, High, Min, Max, Step;
    } cases[] = {
        {ChartAxisId::Y, 3, 37, 0, 40, 5},         {ChartAxisId::Y, 0, 40, 0, 45, 5},
        {ChartAxisId::Y, -20, -5, -22, 0, 2},      {ChartAxisId::Y, -5, 20, -6, 22, 2},
        {ChartAxisId::Y, 0, 0, 0, 110, 10},        {ChartAxisId::Y, 0, HUGE_VAL, 0, 110, 10},
        {ChartAxisId::X, 0, 100, 0, 100, 20},      {ChartAxisId::X, 0, 100.05, 0, 120, 20},
        {ChartAxisId::X, 0, 0.045, 0, 0.05, 0.01},
    };
    for (const auto& expected : cases)
    {
        const AxisScale axis = Scale(content, expected.Axis, expected.Low, expected.High);
        EXPECT_DOUBLE_EQ(axis.Min, expected.Min) << expected.High;
        EXPECT_DOUBLE_EQ(axis.Max, expected.Max) << expected.High;
        EXPECT_DOUBLE_EQ(axis.Step, expected.Step) << expected.High;
    }
}

TEST(ChartScale, BuildsABoundedListOfTicks)
{
    TestChart chart({LineChart});
    chart.GroupCount = 1;
    EXPECT_EQ(GetCategorySpan(ChartContent(chart), 300, 0).Centre, 150);

    chart.Y.Min = -25;
    chart.Y.Space = 10;
    // Near 1e18 neighbouring doubles are 128 apart, so adding 1e-9 changes nothing and a loop that
    // waits for the maximum would never end. The limit on ticks, 5001, must stop it.
    chart.Y2.Min = 1e18;
    chart.Y2.Max = 1e18 + 256;
    chart.Y2.Space = 1e-9;
    const ChartContent content(chart);
    const std::vector<AxisTick> ticks = BuildAxisTicks(content, Scale(content, ChartAxisId::Y, -20, -5), 100);
    // The range is -25 to 0 on 100 pixels, 4 to a unit, counted from the minimum. Ticks go from 0
    // downwards in tens, so -20 lies at 5 * 4 = 20 and the fixed minimum has no tick.
    ASSERT_EQ(ticks.size(), 3U);
    EXPECT_EQ(std::pair(ticks[0].Position, ticks[0].Text), std::pair(100, std::wstring(L"0")));
    EXPECT_EQ(std::pair(ticks[2].Position, ticks[2].Text), std::pair(20, std::wstring(L"-20")));
    EXPECT_EQ(BuildAxisTicks(content, Scale(content, ChartAxisId::Y2, 0, 1), 100).size(), 5001U);
}

TEST(ChartLegend, SpreadsItemsOverColumns)
{
    const struct
    {
        int Items;
        bool HasSum;
        int Wanted, Height, Regular;
        bool Truncated;
        // Every item is 10 high, so 35 holds three in a column. The sum is one of the items but
        // not a regular one, and sits in the last column: 2, 2 and 2 + 1. With two columns there
        // are six places for nine items, so five regular ones and the sum remain and the rest is
        // cut. Where the sum would have no regular item beside it, nothing is shown.
        std::vector<int> Counts;
    } cases[] = {
        {4, true, 0, 100, 3, false, {4}},          {7, false, 0, 35, 7, false, {3, 3, 1}},
        {7, true, 0, 35, 6, false, {2, 2, 3}},     {9, true, 2, 35, 5, true, {3, 3}},
        {2, false, INT_MAX, 35, 2, false, {1, 1}}, {3, true, 1, 15, 0, false, {}},
        {3, false, -4, 5, 0, false, {}},
    };
    for (const auto& expected : cases)
    {
        // The parentheses matter: braces would make a list of two numbers instead of that many
        // tens.
        const LegendColumns plan =
            PlanLegendColumns(std::vector(expected.Items, 10), expected.HasSum, expected.Wanted, expected.Height);
        EXPECT_EQ(std::tie(plan.RegularItems, plan.Truncated, plan.Counts),
                  std::tie(expected.Regular, expected.Truncated, expected.Counts));
    }
}

TEST(ChartPies, TakeTheGridWithTheLargestCells)
{
    // One row gives cells 100 wide, and two rows of three give cells 100 high: equal, so the
    // single row wins. With a height of 300 the two rows allow 150.
    EXPECT_EQ(ChoosePieGrid(5, {500, 200}).Rows, 1);
    EXPECT_EQ(ChoosePieGrid(5, {500, 300}).Columns, 3);
}
