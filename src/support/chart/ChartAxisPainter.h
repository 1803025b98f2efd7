// Measures and draws chart axes with their ticks, labels, grid lines and titles, in the chart's general font.
#pragma once

#include "support/chart/ChartPass.h"

namespace ZERudov
{
// Where the band of an axis's labels lies in relation to the plot.
enum class BandSide
{
    AboveOrBelow,
    Beside
};

int MeasureAxisTitleHeight(const AxisScale& axis);
// 0 for an axis that is not present.
int MeasurePresentAxisTitleHeight(const AxisScale& axis);

// The thickness of the band. With `sample` a made-up label stands for the real ones, which need not be known yet.
int MeasureAxisLabelBand(const ChartPass& pass, const AxisScale& axis, BandSide side, bool sample = false);

// The band may have no thickness; the axis then still has its line and its grid.
void DrawHorizontalAxis(const ChartPass& pass, const AxisScale& axis, const RECT& band, const RECT& plot,
                        bool labelsAbove);
// `crossingY` is where the line of the horizontal axis runs, at which no tick is marked.
void DrawVerticalAxis(const ChartPass& pass, const AxisScale& axis, const RECT& band, const RECT& plot, bool lineAtLeft,
                      int crossingY);

void DrawAxisTitle(CDrawDevice& device, const AxisScale& axis, const RECT& strip);
// The title reads upwards.
void DrawVerticalAxisTitle(CDrawDevice& device, const AxisScale& axis, const RECT& strip);
}
