// The settings and data of one chart, under the names of its properties. DrawChart (ChartPainter.h) paints it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/chart/ChartAxisImpl.h"
#include "support/chart/ChartData.h"
#include "support/chart/ChartSeriesImpl.h"

namespace ZERudov
{
class CChartTextBuilder;

inline constexpr int kMaxChartCount = 1000;

// For a `GroupCount` or `SeriesCount` that comes from a template.
constexpr int ClampChartCount(int count)
{
    return std::clamp(count, 0, kMaxChartCount);
}

// The derived class owns the axes and the series objects.
class CChartBaseImpl : public CChartData
{
public:
    explicit CChartBaseImpl(bool sampleWhenEmpty) : m_sampleWhenEmpty(sampleWhenEmpty) {}
    virtual ~CChartBaseImpl() = default;

    virtual const CChartAxisImpl& GetAxisImpl(ChartAxisId axis) const = 0;

    // In order. Their number is independent of `SeriesCount`: series without an object look like the first.
    virtual std::vector<const CChartSeriesImpl*> GetSeriesObjects() const = 0;

    // A builder that can reach the report's parameters. It lives for one paint.
    virtual std::unique_ptr<CChartTextBuilder> CreateTextBuilder(const std::wstring& templateText) const = 0;

    // The type of the first series object.
    QVChartType GetChartType() const;

    // Y and Y2 always measure values; X does so in XY kinds and lists the groups otherwise.
    bool IsValueAxis(ChartAxisId axis) const;

    // The stored label, or else the `SeriesName` of the series' object.
    std::wstring GetSeriesLabel(int series) const;

    // Whether made-up values are painted while the chart has none. They never enter the chart.
    bool ShowsSampleWhenEmpty() const { return m_sampleWhenEmpty; }

    bool Chart3D = false;
    std::wstring Title;

    bool LegendVisible = true;
    bool LegendValueVisible = false;
    bool LegendShowSum = false;
    bool LegendAtBottom = false;
    int LegendColumnCount = 0;   // 0 for as many as are needed.
    std::wstring LegendSumLabel; // Empty for the standard word.

    int GroupCount = 5;
    int SeriesCount = 2;
    bool SeriesAuto = true;
    bool GroupAuto = true;

    int BarWidthPercent = 70;
    bool NegativeAsZero = false;
    bool SingleSeriesColored = true;
    double BubbleScalePerCm = 0.0; // The z value of one square centimetre; 0 for automatic.

    QVCursor SeriesCursor = QVCursor::Default;
    QVCursor LegendCursor = QVCursor::Default;

private:
    bool m_sampleWhenEmpty;
};
}
