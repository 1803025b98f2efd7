// Class ids name a class by its place in the class tree, so that a property of an ancestor applies to every descendant.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "Namespaces.h"

namespace QVDesign
{
// The base-32 digits, least significant first, lead from a root class down to the class.
using DSClassId = std::uint32_t;

// The place value of the digit that a class derived from `id` adds.
constexpr DSClassId NextClassDigit(DSClassId id)
{
    // Finds the smallest power of 32 above the id: 1 for Object (0), 32 for Control (4) and 1024
    // for TextBox (68). The id must be below 1,073,741,824, as the power after that does not fit
    // into 32 bits.
    constexpr DSClassId kBase = 32;
    DSClassId place = 1;
    // The comparison includes equality because id 1 already fills the place of value 1, and its
    // children must start at 32.
    while (id >= place)
        place *= kBase;
    return place;
}

// A digit outside 1 to 31, or a class too deep for the id's digits, stops the build where a constant is made.
constexpr DSClassId MakeClassId(DSClassId childDigit, DSClassId parentId)
{
    constexpr DSClassId kBase = 32;
    const DSClassId place = NextClassDigit(parentId);
    // Digit 0 would repeat the parent's id, and 32 would spill into the next place. Dividing tests
    // for overflow without computing a product that could wrap: at place 1,073,741,824 digit 3
    // still fits, and 4 is refused.
    if (childDigit == 0 || childDigit >= kBase || place > UINT32_MAX / childDigit)
        throw std::out_of_range("class id");
    return parentId + childDigit * place;
}

// A class is a kind of itself.
constexpr bool IsKindOfClassId(DSClassId id, DSClassId ancestorId)
{
    // The remainder cuts off the digits that a descendant adds below the ancestor. StaticBox is
    // 1092: 1092 % 1024 is 68, so it is a TextBox, and 1092 % 32 is 4, so it is a Control. The
    // other way round, 4 % 1024 is 4 and not 68, so a Control is not a TextBox.
    return id % NextClassDigit(ancestorId) == ancestorId;
}

namespace ClassId
{
// With no digits of its own, Object is an ancestor of every id, since any number % 1 is 0.
inline constexpr DSClassId Object = 0;
inline constexpr DSClassId Report = MakeClassId(1, Object);

inline constexpr DSClassId SectionBase = MakeClassId(2, Object);
// Digits start anew under each parent, so only siblings must differ. Section is 2 + 1 * 32 = 34,
// ReportSection 34 + 1 * 1024 = 1058, and ReportHeader 1058 + 1 * 32768 = 33826.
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

inline constexpr DSClassId CellRoot = MakeClassId(3, Object);
// CellBase is 3 + 3 * 32 = 99. A bare CellRoot stays at 3 and is no kind of CellBase, which is the
// test that TextBoxOf makes.
inline constexpr DSClassId CellBase = MakeClassId(3, CellRoot);
inline constexpr DSClassId ColumnCell = MakeClassId(1, CellBase);
inline constexpr DSClassId ColumnContentCell = MakeClassId(1, ColumnCell);
inline constexpr DSClassId ColumnTitleCell = MakeClassId(2, ColumnCell);
inline constexpr DSClassId FreeGridCell = MakeClassId(2, CellBase);

inline constexpr DSClassId Control = MakeClassId(4, Object);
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

// These hang directly on Object and share its digits with Report, SectionBase, CellRoot and
// Control, so 1 to 4 are taken. A further root class needs an unused digit up to 31.
inline constexpr DSClassId Group = MakeClassId(5, Object);
inline constexpr DSClassId Recordset = MakeClassId(6, Object);
inline constexpr DSClassId Field = MakeClassId(7, Object);
inline constexpr DSClassId Column = MakeClassId(8, Object);
inline constexpr DSClassId DetailGrid = MakeClassId(9, Object);
inline constexpr DSClassId Parameter = MakeClassId(10, Object);
inline constexpr DSClassId ImageList = MakeClassId(11, Object);
inline constexpr DSClassId CrossTab = MakeClassId(12, Object);
inline constexpr DSClassId ChartAxis = MakeClassId(13, Object);
inline constexpr DSClassId ChartSeries = MakeClassId(14, Object);
inline constexpr DSClassId FreeGridColumn = MakeClassId(15, Object);
inline constexpr DSClassId FreeGridRow = MakeClassId(16, Object);

// Every id above, for the check below: two classes with one id would share their properties.
inline constexpr DSClassId kEveryId[] = {
    Object,          Report,       SectionBase,    Section,     ReportSection,
    ReportHeader,    ReportFooter, PageHeader,     PageFooter,  ColumnSection,
    ColumnContent,   ColumnTitle,  GroupSection,   GroupHeader, GroupFooter,
    FloatSection,    CellRoot,     CellBase,       ColumnCell,  ColumnContentCell,
    ColumnTitleCell, FreeGridCell, Control,        ShapeBox,    TextBox,
    StaticBox,       SystemVarBox, FieldBox,       SummaryBox,  MemoBox,
    PictureBox,      RichTextBox,  Line,           SubReport,   Chart,
    Barcode,         FreeGrid,     Group,          Recordset,   Field,
    Column,          DetailGrid,   Parameter,      ImageList,   CrossTab,
    ChartAxis,       ChartSeries,  FreeGridColumn, FreeGridRow,
};

// The array is taken by value, so sorting leaves the caller's alone. Sorting brings equal ids
// together, where adjacent_find meets them.
consteval bool AllDistinct(auto ids)
{
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) == ids.end();
}

// A plain array would decay to a pointer and lose its length, hence to_array. The check sees only
// what kEveryId lists, so a new id must be added there too. Were Barcode given digit 7 like Chart,
// both would be 4 + 7 * 32 = 228, and the build would stop here.
static_assert(AllDistinct(std::to_array(kEveryId)), "no two classes share an id");
}
}
