// The legend of a chart: a swatch, a label and perhaps a value for each series or group, and perhaps their sum.
#pragma once

#include <span>
#include <vector>

#include "support/chart/ChartPass.h"

namespace ZERudov
{
// Both expect the chart's general font on the device and on the measuring stack, and answer the height or the width
// that they took from that edge of the area.
int DrawBottomLegend(const ChartPass& pass, const RECT& area);
int DrawRightLegend(const ChartPass& pass, const RECT& area);

struct LegendColumns
{
    int RegularItems = 0;    // How many of the items before the sum stay; with none there is no legend.
    bool Truncated = false;  // The last of them stands for all that are left out.
    std::vector<int> Counts; // The items in each column, the sum included.
};

// Spreads items of these heights over columns of the available height. With `hasSum` the last item is the sum, which
// always stays. `wantedColumns` below 1 means as many as are needed.
LegendColumns PlanLegendColumns(std::span<const int> heights, bool hasSum, int wantedColumns, int availableHeight);
}
