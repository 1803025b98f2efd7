// A path names an object without a pointer, so that it can be found again after the tree has been rebuilt.
#pragma once

#include <cstdint>
#include <vector>

#include "support/vocabulary/Enums.h"

namespace QVDesign
{
enum class ObjectPathKind
{
    None = 0,
    Report = 1,
    Parameter = 2,
    ImageList = 3,
    PageHeader = 4,
    PageFooter = 5,
    ReportHeader = 6,
    ReportFooter = 7,
    FloatCell = 8,
    DetailGrid = 9,
    Recordset = 10,
    Field = 11,
    Column = 12,
    ColumnContent = 13,
    ColumnTitle = 14,
    ColumnContentCell = 15,
    ColumnTitleCell = 16,
    Group = 17,
    GroupHeader = 18,
    GroupFooter = 19,
    CrossTab = 20,
    PageHeaderControl = 22,
    PageFooterControl = 23,
    ReportHeaderControl = 24,
    ReportFooterControl = 25,
    GroupHeaderControl = 26,
    GroupFooterControl = 27,
    ColumnContentControl = 28,
    ColumnTitleControl = 29,
    FreeGridCellControl = 30,
    FloatControl = 31,
    ChartAxis = 33,
    ChartSeries = 34,
    FreeGridColumn = 35,
    FreeGridRow = 36,
    FreeGridCell = 37,
};

constexpr bool IsControlPathKind(ObjectPathKind kind)
{
    return kind >= ObjectPathKind::PageHeaderControl && kind <= ObjectPathKind::FloatControl;
}

// One step from an object to one of its children.
struct ObjectPathElement
{
    ObjectPathKind Kind = ObjectPathKind::None;
    std::int64_t Index = 0;               // The position among the siblings, or the key of a free-grid part.
    ZERudov::QVControlType ControlType{}; // Of a control; what to create when it has to be made again.

    bool operator==(const ObjectPathElement&) const = default;
};

// The steps from the report down to an object, the report's own step first.
using ObjectPath = std::vector<ObjectPathElement>;
}
