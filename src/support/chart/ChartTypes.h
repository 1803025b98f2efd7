// The families of chart types. Every type that is not an XY kind is a category kind: it has a value for each group.
#pragma once

#include "support/vocabulary/Enums.h"

namespace ZERudov
{
constexpr bool IsXYKind(QVChartType type)
{
    using enum QVChartType;
    return type == XYScatterChart || type == XYLineChart || type == XYCurveLineChart || type == Bubble;
}

constexpr bool IsPercentageKind(QVChartType type)
{
    using enum QVChartType;
    return type == PieChart || type == StackedBar100Chart || type == StackedColumn100Chart;
}

// The "Column" types are the ones whose bars lie on their side.
constexpr bool IsHorizontalKind(QVChartType type)
{
    using enum QVChartType;
    return type == ColumnChart || type == StackedColumnChart || type == StackedColumn100Chart;
}

constexpr bool IsStackedKind(QVChartType type)
{
    using enum QVChartType;
    return type == StepBarChart || type == StackedBar100Chart || type == StackedColumnChart ||
           type == StackedColumn100Chart;
}

// Bars that stand side by side, upright or lying.
constexpr bool IsClusteredKind(QVChartType type)
{
    return type == QVChartType::BarChart || type == QVChartType::ColumnChart;
}

constexpr bool Is3DCapable(QVChartType type)
{
    using enum QVChartType;
    return type == BarChart || type == PieChart || type == StepBarChart || type == StackedBar100Chart;
}

constexpr bool DrawsMarkers(QVChartType type)
{
    return IsXYKind(type) || type == QVChartType::LineChart || type == QVChartType::CurveLineChart;
}
}
