// The positions of the objects' icons in the explorer's image list.
#pragma once

#include "Namespaces.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign::ExplorerImage
{
inline constexpr int Report = 0;
inline constexpr int ReportHeader = 1;
inline constexpr int ReportFooter = 2;
inline constexpr int PageHeader = 3;
inline constexpr int PageFooter = 4;
inline constexpr int FloatControls = 5;
inline constexpr int DetailGrid = 6;
inline constexpr int ColumnTitle = 7;
inline constexpr int ColumnContent = 8;
inline constexpr int ColumnTitleCell = 9;
inline constexpr int ColumnContentCell = 10;
inline constexpr int Recordset = 11;
inline constexpr int Column = 12;
inline constexpr int Group = 13;
inline constexpr int GroupHeader = 14;
inline constexpr int GroupFooter = 15;
inline constexpr int CrossTab = 16;
inline constexpr int ControlBase = 16; // Plus the QVControlType, whose numbers start at 1.

constexpr int OfControl(QVControlType type)
{
    return ControlBase + static_cast<int>(type);
}

// After the last control type's.
inline constexpr int DataTypeBase = OfControl(kLastControlType); // Plus the type of the field or parameter.
inline constexpr int FreeGridColumn = DataTypeBase + static_cast<int>(QVFieldType::Binary) + 1;
inline constexpr int FreeGridRow = FreeGridColumn + 1;
inline constexpr int FreeGridCell = FreeGridColumn + 2;
inline constexpr int ChartAxis = FreeGridColumn + 3;
inline constexpr int ChartSeries = FreeGridColumn + 4;
inline constexpr int Parameters = FreeGridColumn + 5;
inline constexpr int Columns = FreeGridColumn + 6;
inline constexpr int Groups = FreeGridColumn + 7;
}
