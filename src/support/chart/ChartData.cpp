// The sparse stores of a chart's data.
#include "support/chart/ChartData.h"

#include <algorithm>

namespace ZERudov
{
namespace
{
// Keeps labels, values and points in ordered maps that hold only what was set, and reads whatever
// is missing as a default without adding an entry. The extents rely on the order of the keys.
template <typename Map>
typename Map::mapped_type FindOrDefault(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type{};
}
}

void CChartData::SetGroupLabel(int group, std::wstring label)
{
    m_groupLabels[group] = std::move(label);
}

void CChartData::SetSeriesLabel(int series, std::wstring label)
{
    m_seriesLabels[series] = std::move(label);
}

void CChartData::SetGroupValue(int series, int group, double value)
{
    // A second value for the same series and group replaces the first.
    m_groupValues[{series, group}] = value;
}

void CChartData::AddXYValue(int series, const XYValue& point)
{
    // Points are appended in the order of the calls, and equal ones are all kept.
    m_xyPoints[series].push_back(point);
}

void CChartData::ClearChartData(unsigned stores)
{
    if (stores & kChartSeriesLabels)
        m_seriesLabels.clear();
    if (stores & kChartGroupLabels)
        m_groupLabels.clear();
    if (stores & kChartValues)
    {
        m_groupValues.clear();
        m_xyPoints.clear();
    }
}

std::wstring CChartData::GetGroupLabel(int group) const
{
    return FindOrDefault(m_groupLabels, group);
}

std::wstring CChartData::LookupSeriesLabel(int series) const
{
    return FindOrDefault(m_seriesLabels, series);
}

int CChartData::GroupExtent() const
{
    int extent = m_groupLabels.empty() ? 0 : m_groupLabels.rbegin()->first + 1;
    // Keys are ordered by series first, so the highest group can be anywhere: with (0, 7) and (2,
    // 1), the last key has group 1, but the extent is 8.
    for (const auto& [key, value] : m_groupValues)
        extent = std::max(extent, key.second + 1);
    return extent;
}

int CChartData::SeriesExtent() const
{
    const int labelled = m_seriesLabels.empty() ? 0 : m_seriesLabels.rbegin()->first + 1;
    // Here the last key is enough, as it has the highest series.
    return std::max(labelled, m_groupValues.empty() ? 0 : m_groupValues.rbegin()->first.first + 1);
}

double CChartData::LookupGroupValue(int series, int group) const
{
    return FindOrDefault(m_groupValues, {series, group});
}

std::span<const XYValue> CChartData::LookupXYValues(int series) const
{
    const auto found = m_xyPoints.find(series);
    // The span views the stored points without a copy, so adding points to that series or clearing
    // the values can invalidate it.
    return found != m_xyPoints.end() ? found->second : std::span<const XYValue>();
}
}
