// The labels, values and points of a chart. Series and groups count from 0, and any of them may be missing.
#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ZERudov
{
struct XYValue
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    bool operator==(const XYValue&) const = default;
};

// The stores that ClearChartData empties.
inline constexpr unsigned kChartSeriesLabels = 1;
inline constexpr unsigned kChartGroupLabels = 2;
inline constexpr unsigned kChartValues = 4; // Both the values of groups and the XY points.

class CChartData
{
public:
    void SetGroupLabel(int group, std::wstring label);
    void SetSeriesLabel(int series, std::wstring label);
    void SetGroupValue(int series, int group, double value);
    void AddXYValue(int series, const XYValue& point);
    void ClearChartData(unsigned stores);

    // What is missing reads as empty or 0.
    std::wstring GetGroupLabel(int group) const;
    std::wstring LookupSeriesLabel(int series) const;
    double LookupGroupValue(int series, int group) const;
    std::span<const XYValue> LookupXYValues(int series) const;

    bool HasGroupLabels() const { return !m_groupLabels.empty(); }
    bool HasSeriesLabels() const { return !m_seriesLabels.empty(); }
    bool HasGroupValues() const { return !m_groupValues.empty(); }
    bool HasXYValues() const { return !m_xyPoints.empty(); }
    // One beyond the last group or series that holds a label or value, whatever the counts; 0 without any.
    int GroupExtent() const;
    int SeriesExtent() const;

private:
    std::map<int, std::wstring> m_groupLabels;
    std::map<int, std::wstring> m_seriesLabels;
    std::map<std::pair<int, int>, double> m_groupValues;
    std::map<int, std::vector<XYValue>> m_xyPoints;
};
}
