// The settings of one chart axis, under the names of its properties.
#pragma once

#include <string>

#include "support/draw/PenRecord.h"

namespace ZERudov
{
enum class ChartAxisId
{
    X,
    Y,
    Y2
};

class CChartAxisImpl
{
public:
    std::wstring Label; // The title.

    // The ends of the scale and the step between its ticks; 0 means automatic.
    double Max = 0.0;
    double Min = 0.0;
    double Space = 0.0;

    std::wstring TextFormat = L"0.##";
    double TextAngle = 0.0; // In degrees; -270 stacks the characters of a label.
    bool TextVisible = true;
    bool LineVisible = true;
    bool CoordLineVisible = false;

    // The space before the first and after the last category, in hundredths of the distance between two.
    int MarginBeginWeight = 25;
    int MarginEndWeight = 25;

    PenRecord LinePen;
    PenRecord CoordLinePen;
};
}
