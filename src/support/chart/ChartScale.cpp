// Ranges, steps and ticks. Settings and data can hold any double, so every result is made finite and bounded.
#include "support/chart/ChartScale.h"

#include <algorithm>
#include <cmath>

#include "support/chart/ChartContent.h"
#include "support/draw/Geometry.h"

namespace ZERudov
{
namespace
{
// Turns the extent of the data and the axis settings into a range, a step and ticks. Include
// gathers values, FinishAxisRange settles the ends, and then CalcAxisStep or CalcXAxisStep picks
// the step and rounds the range to it. ToPixels divides by the range, so it depends on
// ReplaceUnusableRange having run after the last change. A setting of 0 means that the value is
// chosen here.
constexpr int kMaxSteps = 5000;
constexpr double kDefaultMax = 100.0;
constexpr double kDefaultStep = 20.0;

std::vector<AxisTick> BuildValueTicks(const AxisScale& axis, int length)
{
    // An axis that ends at 0 or below counts down from its end, so that 0 has a tick.
    const bool upwards = axis.Max > 0.0;
    const double range = axis.Max - axis.Min;
    const double tolerance = range / 10000;
    std::vector<AxisTick> ticks;
    // The tolerance saves the last tick from rounding: three steps of 0.1 come out slightly above
    // a range of 0.3.
    for (int index = 0; index <= kMaxSteps && index * axis.Step - range < tolerance; ++index)
    {
        const double value = upwards ? axis.Min + index * axis.Step : axis.Max - index * axis.Step;
        ticks.push_back({axis.ToPixels(value, length), FormatNumber(axis.LabelFormat, value)});
    }
    return ticks;
}
}

int ToChartPixels(double length)
{
    constexpr int kLimit = 30000;
    return std::clamp(TruncateToInt(length), -kLimit, kLimit);
}

// Gives 1, 2 or 5 times a power of ten: 37 becomes 0.37 with exponent 2, then 0.5, then 50. The
// limit on places ends the first loop for a raw of 0, and the test for finite ends the second if
// the first overflowed.
double CalcNiceStep(double raw, int decimals)
{
    if (!std::isfinite(raw))
        return raw;
    int exponent = 0;
    for (const int places = raw < 1.0 ? decimals : 0; -exponent < places; --exponent)
        raw *= 10.0;
    for (; raw > 1.0 && std::isfinite(raw); ++exponent)
        raw /= 10.0;

    double step = 1.0;
    if (raw < 0.15)
        step = 0.1;
    else if (raw < 0.3)
        step = 0.2;
    else if (raw < 0.75)
        step = 0.5;
    for (int i = 0; i < std::abs(exponent); ++i)
        step = exponent > 0 ? step * 10.0 : step / 10.0;
    return step;
}

void AxisScale::Include(double value)
{
    Min = std::min(Min, value);
    Max = std::max(Max, value);
}

void AxisScale::FinishAxisRange(bool negativeAsZero)
{
    // Data from 20 to 80 gives 0 to 80, data from -50 to -10 gives -50 to 0, and mixed data keeps
    // both ends unless negativeAsZero lifts Min to 0.
    Max = Settings.Max != 0.0 ? Settings.Max : std::max(Max, 0.0);
    if (Settings.Min != 0.0)
        Min = Settings.Min;
    else if (Min < 0.0 && Max < 0.0)
        Max = 0.0;
    else if ((Min > 0.0 && Max > 0.0) || negativeAsZero)
        Min = 0.0;
    ReplaceUnusableRange();
}

void AxisScale::ReplaceUnusableRange()
{
    // A NaN at either end fails the comparison, and a difference that overflows fails the second
    // test.
    if (Min < Max && std::isfinite(Max - Min))
        return;
    Min = 0.0;
    Max = kDefaultMax;
    Step = kDefaultStep;
}

void AxisScale::ChooseStep(int length, double tickDistance)
{
    const double range = Max - Min;
    const double wanted = Settings.Space != 0.0
                              ? Settings.Space
                              : CalcNiceStep(range * tickDistance / length, LabelFormat.Positive.MaxDecimals);
    // The lower bound holds for a Space setting too, so a tiny or negative one cannot ask for more
    // than kMaxSteps steps. A length of 0 makes wanted infinite and leaves one step over the whole
    // range.
    Step = std::isfinite(wanted) ? std::max(wanted, range / kMaxSteps) : range;
}

void AxisScale::CalcAxisStep(int length, double tickDistance)
{
    ChooseStep(length, tickDistance);
    if (Settings.Max != 0.0 || Settings.Min != 0.0)
        return;
    // Goes on to the next step even from a maximum that lies on one: with a step of 20, both 80
    // and 85 give 100.
    if (Max > 0.0)
        Max = (std::trunc(Max / Step) + 1) * Step;
    if (Min < 0.0)
        Min = (std::trunc(Min / Step) - 1) * Step;
    ReplaceUnusableRange();
}

void AxisScale::CalcXAxisStep(int length, double tickDistance)
{
    ChooseStep(length, tickDistance);
    if (Settings.Max != 0.0)
        return;
    // Looking just below the largest x keeps a maximum that lies on a step from gaining another.
    const double rounded = (std::trunc((Max - 0.1) / Step) + 1) * Step;
    // With steps below 0.1 the first result can fall short: a maximum of 1 and a step of 0.04 give
    // 0.92, and rounding up gives 1.
    Max = rounded >= Max ? rounded : std::ceil(Max / Step) * Step;
    ReplaceUnusableRange();
}

void AxisScale::ExtendMax(double share)
{
    if (Settings.Max != 0.0 || !std::isfinite(share))
        return;
    Max += (Max - Min) * share;
    ReplaceUnusableRange();
}

int AxisScale::ToPixels(double value, int length) const
{
    // The half turns truncation into rounding for values at or above Min.
    return ToChartPixels((value - Min) * length / (Max - Min) + 0.5);
}

CategorySpan GetCategorySpan(const ChartContent& content, int length, int group)
{
    // All weights are in hundredths of the distance between two categories.
    constexpr double kCategoryWeight = 100.0;
    const CChartAxisImpl& axis = content.Chart().GetAxisImpl(ChartAxisId::X);
    const double barWeight = content.CountBarSlots() > 0 ? content.Chart().BarWidthPercent : 0;
    // Runs from the start of the first category's bars to the end of the last one's. Three groups,
    // bars of 60 and margins of 20 in 300 pixels make it 260, and group 1 reaches from 120 to 180.
    const double innerWeight = kCategoryWeight * (content.GroupCount() - 1) + barWeight;
    const double totalWeight = innerWeight + axis.MarginBeginWeight + axis.MarginEndWeight;

    const auto margin = [&](double weight) {
        return totalWeight != 0 ? ToChartPixels(weight * length / totalWeight) : 0;
    };
    const int begin = margin(axis.MarginBeginWeight);
    const int inner = length - begin - margin(axis.MarginEndWeight);
    const auto at = [&](double weight) {
        // One group without bars has no inner weight, so it sits right after the margin.
        return begin + (innerWeight > 0 ? ToChartPixels(weight * inner / innerWeight) : 0);
    };
    const int start = at(group * kCategoryWeight);
    const int end = at(group * kCategoryWeight + barWeight);
    return {start, end, (start + end) / 2};
}

std::vector<AxisTick> BuildAxisTicks(const ChartContent& content, const AxisScale& axis, int length)
{
    if (axis.IsValueAxis)
        return BuildValueTicks(axis, length);
    std::vector<AxisTick> ticks;
    for (int group = 0; group < content.GroupCount(); ++group)
        ticks.push_back({GetCategorySpan(content, length, group).Centre, content.GetGroupLabel(group)});
    return ticks;
}
}
