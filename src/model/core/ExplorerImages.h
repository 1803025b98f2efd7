// The positions of the objects' icons in the explorer's image list.
#pragma once

#include "Namespaces.h"

namespace QVDesign::ExplorerImage
{
inline constexpr int Report = 0;
inline constexpr int ReportHeader = 1;
inline constexpr int ReportFooter = 2;
inline constexpr int PageHeader = 3;
inline constexpr int PageFooter = 4;
inline constexpr int FloatControls = 5;
inline constexpr int Recordset = 11;
inline constexpr int ControlBase = 16;  // Plus the QVControlType.
inline constexpr int DataTypeBase = 29; // Plus the type of the field or parameter.
inline constexpr int ChartAxis = 40;
inline constexpr int ChartSeries = 41;
inline constexpr int Parameters = 42;
}
