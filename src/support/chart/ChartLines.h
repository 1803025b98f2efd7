// Plots the series groups that are made of points. The value font must be on the device and on the measuring stack.
#pragma once

#include "support/chart/ChartPass.h"

namespace ZERudov
{
// A line or curve through the value of each category.
void DrawLineSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot);

// Scattered or connected points, and bubbles.
void DrawXYSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot);
}
