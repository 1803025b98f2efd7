// Plots the series groups that are made of bars. The value font must be on the device and on the measuring stack.
#pragma once

#include "support/chart/ChartPass.h"

namespace ZERudov
{
// Upright bars, side by side and stacked.
void DrawBarSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot);
void DrawStackedBarSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot);

// Lying bars, side by side and stacked. They are never three-dimensional.
void DrawColumnSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot);
void DrawStackedColumnSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot);
}
