// The settings of one chart series, under the names of its properties.
#pragma once

#include <string>

#include "support/draw/PenRecord.h"

namespace ZERudov
{
class CChartSeriesImpl
{
public:
    virtual ~CChartSeriesImpl() = default;

    QVChartType ChartType = QVChartType::BarChart;
    bool ByY2Axis = false;
    std::wstring SeriesName;
    COLORREF FillColor = kBlack;
    bool FillColorAuto = true;
    std::wstring ValueFormat = L"0.##";

    std::wstring LabelText; // The template of the value labels (see ChartTextBuilder.h); empty for none.
    double LabelTextAngle = 0.0;
    bool LabelAsGroup = false;
    bool LabelInBar = false;
    std::wstring TooltipText;

    QVMarkerStyle MarkerStyle = QVMarkerStyle::Circle;
    int MarkerSize = 4; // Half the width of a marker, in pixels.
    COLORREF MarkerColor = kWhite;
    bool MarkerColorAuto = true;
    bool MarkerLegendShow = true;

    PenRecord GraphPen;  // Outlines bars and strokes lines.
    PenRecord MarkerPen; // Outlines markers and bubbles.
};
}
