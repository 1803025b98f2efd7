// The number and the text of each chart variable.
#include "support/chart/ChartVariables.h"

#include "support/chart/ChartContent.h"

namespace ZERudov
{
namespace
{
// Reduces a chart item to a point, takes totals from the chart content and derives each variable
// from these. The text form does no arithmetic of its own: it picks a format and asks for the same
// number, or returns a label. Both forms depend on whether the chart is an XY kind, since that
// decides what the item's index and its values mean.
double Share(double part, double total)
{
    // A fraction, not a percentage: 5 of 20 gives 0.25. A total of zero gives 0 instead of a
    // division by zero.
    return total == 0.0 ? 0.0 : part / total;
}

// A category chart has no x and no z, and its value stands for y.
XYValue PointOf(const ChartItem& item)
{
    if (item.Content.IsXY())
        return item.Content.GetXYValues(item.Series)[item.Index];
    return {.Y = item.Content.GetGroupValue(item.Series, item.Index)};
}

double GroupTotalOf(const ChartItem& item)
{
    // The total covers only the series group that the item's series belongs to, not all series of
    // the chart.
    return item.Content.GetGroupTotalInSeriesGroup(item.Content.FindSeriesGroup(item.Series), item.Index);
}
}

double GetChartVarValue(const ChartItem& item, QVChartVar variable)
{
    const ChartContent& content = item.Content;
    const XYValue point = PointOf(item);
    switch (variable)
    {
    case QVChartVar::XVal: return point.X;
    case QVChartVar::YVal: return point.Y;
    case QVChartVar::ZVal: return point.Z;
    case QVChartVar::YVal100ByGroup: return Share(point.Y, GroupTotalOf(item));
    case QVChartVar::YVal100BySeries:
        // In XY kinds the share is taken from z, while in category kinds it is taken from the
        // group's value.
        return Share(content.IsXY() ? point.Z : point.Y, content.GetSeriesTotal(item.Series));
    case QVChartVar::YValTotalByGroup: return GroupTotalOf(item);
    case QVChartVar::YValTotalBySeries: return content.GetSeriesTotal(item.Series);
    // The label variables end here, as they have only a text.
    default: return 0.0;
    }
}

std::wstring FormatChartVar(const ChartItem& item, QVChartVar variable)
{
    static const CNumericFormat percent = ParseNumericFormat(L"0.00%");
    const ChartContent& content = item.Content;
    const bool isXY = content.IsXY();
    const CNumericFormat& valueFormat = content.ValueFormat(item.Series);
    // Called only in the branch that is chosen, so a label variable computes no number.
    const auto shown = [&](const CNumericFormat& format) {
        return FormatNumber(format, GetChartVarValue(item, variable));
    };

    switch (variable)
    {
    case QVChartVar::XVal: return isXY ? shown(content.AxisFormat(ChartAxisId::X)) : content.GetGroupLabel(item.Index);
    case QVChartVar::YVal: return shown(isXY ? content.AxisFormat(content.ValueAxisOf(item.Series)) : valueFormat);
    case QVChartVar::ZVal: return isXY ? shown(valueFormat) : L"";
    case QVChartVar::YVal100ByGroup: return isXY ? L"" : shown(percent);
    case QVChartVar::YVal100BySeries: return shown(percent);
    case QVChartVar::YValTotalByGroup: return isXY ? L"" : shown(valueFormat);
    case QVChartVar::YValTotalBySeries: return shown(valueFormat);
    case QVChartVar::SeriesLabel: return content.GetSeriesLabel(item.Series);
    case QVChartVar::GroupLabel: return isXY ? L"" : content.GetGroupLabel(item.Index);
    default: return {};
    }
}
}
