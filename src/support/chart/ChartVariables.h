// The variables that a label template reads through ChartVar.
#pragma once

#include <string>

#include "support/vocabulary/Enums.h"

namespace ZERudov
{
class ChartContent;

// One bar, slice or point.
struct ChartItem
{
    const ChartContent& Content;
    int Series;
    int Index; // The group in category kinds, the point in XY kinds.
};

// 0 for a variable that is no number or has no meaning in the chart's kind.
double GetChartVarValue(const ChartItem& item, QVChartVar variable);

// In the format of the series or axis that the variable belongs to; empty when it has no meaning in the chart's kind.
std::wstring FormatChartVar(const ChartItem& item, QVChartVar variable);
}
