// What a chart can tell about itself without being painted.
#include "support/chart/ChartBaseImpl.h"

#include "support/chart/ChartTypes.h"

namespace ZERudov
{
// Answers questions about type, axes and labels from the series objects and stored labels, with
// fallbacks when either is missing.
QVChartType CChartBaseImpl::GetChartType() const
{
    const std::vector<const CChartSeriesImpl*> objects = GetSeriesObjects();
    return objects.empty() ? QVChartType::BarChart : objects.front()->ChartType;
}

bool CChartBaseImpl::IsValueAxis(ChartAxisId axis) const
{
    return axis != ChartAxisId::X || IsXYKind(GetChartType());
}

std::wstring CChartBaseImpl::GetSeriesLabel(int series) const
{
    if (std::wstring label = LookupSeriesLabel(series); !label.empty())
        return label;
    const std::vector<const CChartSeriesImpl*> objects = GetSeriesObjects();
    if (objects.empty())
        return {};
    // An index outside the objects takes the first one's name, so with two objects, series 5 is
    // named like series 0.
    return objects[series >= 0 && series < std::ssize(objects) ? series : 0]->SeriesName;
}
}
