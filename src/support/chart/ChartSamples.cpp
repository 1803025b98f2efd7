// Draws sample values from a fixed pseudo-random sequence, so that a chart keeps its look from paint to paint.
#include "support/chart/ChartSamples.h"

#include <cstdint>
#include <cstdlib>

#include "support/chart/ChartBaseImpl.h"
#include "support/chart/ChartTypes.h"
#include "support/draw/Geometry.h"

namespace ZERudov
{
namespace
{
// A linear congruential generator.
class SampleSequence
{
public:
    explicit SampleSequence(int seed) : m_state(seed) {}

    int NextBelow(int limit)
    {
        // Unsigned arithmetic, so the product wraps round instead of overflowing. The result comes
        // from 15 of the upper bits, and limit must be above 0.
        m_state = m_state * 214013 + 2531011;
        return static_cast<int>(m_state >> 16 & 0x7FFF) % limit;
    }

private:
    std::uint32_t m_state;
};

// The last character counts up through the character set, past the digits too.
std::wstring SampleLabel(std::wstring firstLabel, int index)
{
    // Index 2 turns Group1 into Group3, and index 9 into "Group:". The label must not be empty.
    firstLabel.back() = static_cast<wchar_t>(firstLabel.back() + index);
    return firstLabel;
}

void FillSampleValues(CChartData& samples, const CChartAxisImpl& axis, int series, int groupCount)
{
    constexpr int kDefaultRange = 1000;
    const bool isFixed = axis.Max != 0.0;
    // A Max of 0 counts as not set. Limits of 20 and 50 give a range of 30 and values from 20 to
    // 49; the lower bound of 1 keeps NextBelow from dividing by 0.
    const int range = isFixed ? std::max(std::abs(TruncateToInt(axis.Max - axis.Min)), 1) : kDefaultRange;
    for (int group = 0; group < groupCount; ++group)
    {
        // A new sequence for each value makes it depend on its series and group alone, so further
        // groups leave the earlier values as they were.
        SampleSequence sequence(static_cast<int>(245U * series + 3955U * series * group));
        samples.SetGroupValue(series, group, sequence.NextBelow(range) + (isFixed ? axis.Min : 0.0));
    }
}

void FillSamplePoints(CChartData& samples, QVChartType type, int series)
{
    const int pointCount = type == QVChartType::Bubble ? 4 : 8;
    for (int point = 0; point < pointCount; ++point)
    {
        // The braces below fix the order of the three draws from left to right; as arguments in
        // parentheses they could come in any order.
        SampleSequence sequence(57 * (series + point + 1));
        samples.AddXYValue(
            series, {sequence.NextBelow(1000) + 10.0, sequence.NextBelow(600) + 6.0, sequence.NextBelow(100) + 1.0});
    }
}
}

CChartData FillSampleChartData(const CChartBaseImpl& chart, int seriesCount, int groupCount)
{
    CChartData samples;
    const QVChartType type = chart.GetChartType();
    for (int group = 0; group < groupCount; ++group)
        samples.SetGroupLabel(group, SampleLabel(L"Group1", group));
    for (int series = 0; series < seriesCount; ++series)
    {
        samples.SetSeriesLabel(series, SampleLabel(L"Series1", series));
        if (IsXYKind(type))
            FillSamplePoints(samples, type, series);
        else
            FillSampleValues(samples, chart.GetAxisImpl(ChartAxisId::Y), series, groupCount);
    }
    return samples;
}
}
