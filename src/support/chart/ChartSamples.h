// The made-up data that a chart shows in the designer while it has none of its own.
#pragma once

#include "support/chart/ChartData.h"

namespace ZERudov
{
class CChartBaseImpl;

// Labels and values (or points) that suit the chart's type and Y axis. They are the same at every call.
CChartData FillSampleChartData(const CChartBaseImpl& chart, int seriesCount, int groupCount);
}
