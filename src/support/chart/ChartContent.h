// What one paint of a chart shows: its data or samples, sorted into series groups, with totals, colours and labels.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "support/chart/ChartBaseImpl.h"
#include "support/chart/ChartTypes.h"
#include "support/format/NumericFormat.h"

namespace ZERudov
{
// The series of one chart type, which are painted together.
struct ChartSeriesGroup
{
    QVChartType Type;
    std::vector<int> Members;
    std::vector<double> Totals; // Of the members' values, for each group; empty in XY kinds.

    // The places that it takes among the bars of a category.
    int SlotCount() const { return IsClusteredKind(Type) ? static_cast<int>(Members.size()) : IsStackedKind(Type); }
};

// The chart, which needs at least one series object, must outlive its content and stay unchanged.
class ChartContent
{
public:
    explicit ChartContent(const CChartBaseImpl& chart);
    ChartContent(const ChartContent&) = delete;
    ChartContent& operator=(const ChartContent&) = delete;
    ~ChartContent();

    const CChartBaseImpl& Chart() const { return m_chart; }
    QVChartType Type() const { return Series(0).ChartType; }
    bool IsXY() const { return IsXYKind(Type()); }
    int SeriesCount() const { return m_seriesCount; }
    int GroupCount() const { return m_groupCount; }
    bool IsEmpty() const { return m_seriesCount == 0 || (m_groupCount == 0 && !IsXY()); }

    const CChartSeriesImpl& Series(int series) const { return *ObjectOf(series).Settings; }
    const CNumericFormat& ValueFormat(int series) const { return ObjectOf(series).ValueFormat; }
    const CNumericFormat& AxisFormat(ChartAxisId axis) const { return m_axisFormats[static_cast<int>(axis)]; }
    ChartAxisId ValueAxisOf(int series) const { return Series(series).ByY2Axis ? ChartAxisId::Y2 : ChartAxisId::Y; }

    // Looks at every series object, also at those beyond the series count.
    bool AnySeriesObject(bool (*test)(const CChartSeriesImpl&)) const;

    // In the order in which their types first appear.
    const std::vector<ChartSeriesGroup>& SeriesGroups() const { return m_seriesGroups; }
    const ChartSeriesGroup& FindSeriesGroup(int series) const;

    // The places for bars in each category, and the first of them that belongs to a series group.
    int CountBarSlots() const;
    int GetBarSlotIndex(const ChartSeriesGroup& seriesGroup) const;

    std::wstring GetGroupLabel(int group) const;
    std::wstring GetSeriesLabel(int series) const;

    // For category kinds. A pie has 0 in place of a negative value.
    double GetGroupValue(int series, int group) const { return m_values[series + m_seriesCount * group]; }
    std::span<const XYValue> GetXYValues(int series) const { return Source().LookupXYValues(series); }

    double GetGroupTotalInSeriesGroup(const ChartSeriesGroup& seriesGroup, int group) const;
    // In XY kinds, the sum of the z values.
    double GetSeriesTotal(int series) const { return m_seriesTotals[series]; }
    double GetGrandTotal() const;

    // Whether a lone series gives each group a colour of its own; GetSeriesColor then takes the group's index.
    bool ColorsByGroup() const { return m_seriesCount == 1 && m_chart.SingleSeriesColored; }
    // Whether the legend lists those colours instead of the series.
    bool IsGroupColored() const;
    COLORREF GetSeriesColor(int index) const;

    bool HasValueLabels(int series) const { return ObjectOf(series).LabelBuilder != nullptr; }
    // `index` is a group or a point. Empty for a series without labels.
    std::wstring BuildValueLabelText(int series, int index) const;

private:
    struct SeriesObject
    {
        const CChartSeriesImpl* Settings;
        CNumericFormat ValueFormat;
        std::unique_ptr<CChartTextBuilder> LabelBuilder;
    };

    const SeriesObject& ObjectOf(int series) const { return m_objects[series < std::ssize(m_objects) ? series : 0]; }
    const CChartData& Source() const { return m_showsSamples ? m_samples : m_chart; }

    void PrepareSeriesObjects();
    void PrepareSamples();
    void BuildSeriesGroups();
    void GatherValues();

    const CChartBaseImpl& m_chart;
    int m_seriesCount;
    int m_groupCount;
    bool m_showsSamples = false;
    CChartData m_samples;
    std::vector<SeriesObject> m_objects;
    std::array<CNumericFormat, 3> m_axisFormats;
    std::vector<ChartSeriesGroup> m_seriesGroups;
    std::vector<double> m_values;
    std::vector<double> m_seriesTotals;
};
}
