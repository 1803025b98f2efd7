// Class ids name a class by its place in the class tree, so that a property of an ancestor applies to every descendant.
#pragma once

#include <cstdint>

#include "Namespaces.h"

namespace QVDesign
{
// The base-32 digits, least significant first, lead from a root class down to the class.
using DSClassId = std::uint32_t;

// The place value of the digit that a class derived from `id` adds.
constexpr DSClassId NextClassDigit(DSClassId id)
{
    constexpr DSClassId kBase = 32;
    DSClassId place = 1;
    while (id >= place)
        place *= kBase;
    return place;
}

constexpr DSClassId MakeClassId(DSClassId childDigit, DSClassId parentId)
{
    return parentId + childDigit * NextClassDigit(parentId);
}

// A class is a kind of itself.
constexpr bool IsKindOfClassId(DSClassId id, DSClassId ancestorId)
{
    return id % NextClassDigit(ancestorId) == ancestorId;
}

namespace ClassId
{
inline constexpr DSClassId Object = 0;
inline constexpr DSClassId Report = 1;

inline constexpr DSClassId SectionBase = 2;
inline constexpr DSClassId Section = MakeClassId(1, SectionBase);
inline constexpr DSClassId ReportSection = MakeClassId(1, Section);
inline constexpr DSClassId ReportHeader = MakeClassId(1, ReportSection);
inline constexpr DSClassId ReportFooter = MakeClassId(2, ReportSection);
inline constexpr DSClassId PageHeader = MakeClassId(2, Section);
inline constexpr DSClassId PageFooter = MakeClassId(3, Section);
inline constexpr DSClassId ColumnSection = MakeClassId(2, SectionBase);
inline constexpr DSClassId ColumnContent = MakeClassId(1, ColumnSection);
inline constexpr DSClassId ColumnTitle = MakeClassId(2, ColumnSection);
inline constexpr DSClassId GroupSection = MakeClassId(3, SectionBase);
inline constexpr DSClassId GroupHeader = MakeClassId(1, GroupSection);
inline constexpr DSClassId GroupFooter = MakeClassId(2, GroupSection);
inline constexpr DSClassId FloatSection = MakeClassId(4, SectionBase);

inline constexpr DSClassId CellRoot = 3;
inline constexpr DSClassId CellBase = MakeClassId(3, CellRoot);
inline constexpr DSClassId ColumnCell = MakeClassId(1, CellBase);
inline constexpr DSClassId ColumnContentCell = MakeClassId(1, ColumnCell);
inline constexpr DSClassId ColumnTitleCell = MakeClassId(2, ColumnCell);
inline constexpr DSClassId FreeGridCell = MakeClassId(2, CellBase);

inline constexpr DSClassId Control = 4;
inline constexpr DSClassId ShapeBox = MakeClassId(1, Control);
inline constexpr DSClassId TextBox = MakeClassId(2, Control);
inline constexpr DSClassId StaticBox = MakeClassId(1, TextBox);
inline constexpr DSClassId SystemVarBox = MakeClassId(2, TextBox);
inline constexpr DSClassId FieldBox = MakeClassId(3, TextBox);
inline constexpr DSClassId SummaryBox = MakeClassId(4, TextBox);
inline constexpr DSClassId MemoBox = MakeClassId(5, TextBox);
inline constexpr DSClassId PictureBox = MakeClassId(3, Control);
inline constexpr DSClassId RichTextBox = MakeClassId(4, Control);
inline constexpr DSClassId Line = MakeClassId(5, Control);
inline constexpr DSClassId SubReport = MakeClassId(6, Control);
inline constexpr DSClassId Chart = MakeClassId(7, Control);
inline constexpr DSClassId Barcode = MakeClassId(8, Control);
inline constexpr DSClassId FreeGrid = MakeClassId(9, Control);

inline constexpr DSClassId Group = 5;
inline constexpr DSClassId Recordset = 6;
inline constexpr DSClassId Field = 7;
inline constexpr DSClassId Column = 8;
inline constexpr DSClassId DetailGrid = 9;
inline constexpr DSClassId Parameter = 10;
inline constexpr DSClassId ImageList = 11;
inline constexpr DSClassId CrossTab = 12;
inline constexpr DSClassId ChartAxis = 13;
inline constexpr DSClassId ChartSeries = 14;
inline constexpr DSClassId FreeGridColumn = 15;
inline constexpr DSClassId FreeGridRow = 16;
}
}
