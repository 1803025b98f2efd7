// The detail grid with its columns, titles, groups and cross-tab settings.
#include "engine/schema/Classes.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
namespace
{
const ObjectClass& TitleCellClass()
{
    static const ObjectClass table(L"ColumnTitleCell", GridCellClass(), {
        Text(L"Name"),
        Number(L"Height"),
        Boolean(L"Visible", true),
    });
    return table;
}

const ObjectClass& GroupBandClass()
{
    static const ObjectClass table(L"GroupBand", BandClass(), {
        Text(L"Name"),
        Choice(L"NewPage", QVNewPage::None),
        Choice(L"NewPageColumn", QVNewPageColumn::None),
        Boolean(L"PrintGridBorder", true),
        Boolean(L"HNewPageFixed"),
        Boolean(L"RepeatOnPage"),
        Controls(),
    });
    return table;
}
}

const ObjectClass& DetailGridClass()
{
    static const ObjectClass table(L"DetailGrid", TaggedClass(), {
        Color(L"BackColor", kWhite),
        Integer(L"PageColumnCount", 1),
        Choice(L"PageColumnDirection", QVPageColumnDirection::DownAcross),
        Number(L"PageColumnSpacing"),
        Boolean(L"PageColumnGroupNA"),
        Choice(L"PrintAdaptMethod", QVPrintAdaptMethod::ShrinkToFit),
        Boolean(L"PrintAdaptRepeat", true),
        Boolean(L"PrintAdaptFitText"),
        Integer(L"PrintAdaptRFCStep", 1),
        Boolean(L"PrintAdaptTryToOnePage", true),
        Choice(L"NewPage", QVNewPage::None),
        Boolean(L"AppendBlankRow"),
        Boolean(L"AppendBlankRowAtLast"),
        Boolean(L"AppendBlankCol"),
        Number(L"AppendBlankColWidth"),
        Boolean(L"GrowToBottom"),
        Boolean(L"IsCrossTab"),
        Integer(L"FixCols"),
        Boolean(L"CenterView"),
        Boolean(L"ShowColLine", true),
        Boolean(L"ShowRowLine", true),
        Choice(L"BorderPrintType", QVPrintType::Form),
        Choice(L"GridLinePrintType", QVPrintType::Form),
        Font(),
        Object(L"Border", GridBorderClass),
        Object(L"ColLine", PenClass),
        Object(L"RowLine", PenClass),
        Object(L"Recordset", RecordsetClass),
        Object(L"CrossTab", CrossTabClass),
        List(L"Columns", ColumnClass),
        Object(L"ColumnTitle", ColumnTitleClass),
        Object(L"ColumnContent", ColumnContentClass),
        List(L"Groups", GroupClass),
    });
    return table;
}

const ObjectClass& CrossTabClass()
{
    static const ObjectClass table(L"CrossTab", TaggedClass(), {
        Text(L"PercentFormat", L"0.##%"),
        Boolean(L"HTotalAtFirst"),
        Boolean(L"HResort", true),
        Boolean(L"HSortAsc", true),
        Boolean(L"VResort", true),
        Boolean(L"VSortAsc", true),
        Boolean(L"GroupAutoSum", true),
        Integer(L"ListCols", 1),
        Integer(L"TotalCols"),
        Integer(L"SubtotalCols"),
        Choice(L"HCrossPeriodType", QVPeriodType::None),
        Text(L"HCrossFields"),
        Text(L"VCrossFields"),
        Text(L"DisabledSumFields"),
        Text(L"HPercentColumns"),
        Text(L"VPercentColumns"),
        Text(L"TotalHPercentColumns"),
        Text(L"TotalVPercentColumns"),
        Text(L"TotalExcludeColumns"),
        Text(L"BeginDateParameter"),
        Text(L"EndDateParameter"),
    });
    return table;
}

const ObjectClass& ColumnClass()
{
    static const ObjectClass table(L"Column", TaggedClass(), {
        Text(L"Name"),
        Number(L"Width", Pixels(64)),
        Boolean(L"Visible", true),
        Boolean(L"FixedWidth"),
        Object(L"TitleCell", TitleCellClass),
        Object(L"ContentCell", ContentCellClass),
    });
    return table;
}

const ObjectClass& ColumnContentClass()
{
    static const ObjectClass table(L"ColumnContent", BandClass(), {
        Choice(L"Cursor", QVCursor::Default),
        Boolean(L"AdjustRowHeight", true),
        Boolean(L"RowsIncludeGroup"),
        Boolean(L"GrowToNextRow"),
        Color(L"AlternatingBackColor", kWhite),
        Integer(L"RowsPerPage"),
    });
    return table;
}

const ObjectClass& ColumnTitleClass()
{
    static const ObjectClass table(L"ColumnTitle", BandClass(), {
        Choice(L"Cursor", QVCursor::Default),
        Choice(L"RepeatStyle", QVRepeatStyle::None),
        List(L"TitleCells", TitleEntryClass),
    });
    return table;
}

const ObjectClass& ContentCellClass()
{
    static const ObjectClass table(L"ColumnContentCell", GridCellClass(), {
        Controls(QVControlType::FieldBox),
    });
    return table;
}

// An entry of the title layout: the place of the column that it names, or else a group title cell.
const ObjectClass& TitleEntryClass()
{
    static const ObjectClass table(L"ColumnTitleCell", TitleCellClass(), {
        Text(L"Column"),
        List(L"TitleCells", TitleEntryClass),
    }, ObjectClass::kNests);
    return table;
}

const ObjectClass& GroupClass()
{
    static const ObjectClass table(L"Group", TaggedClass(), {
        Text(L"Name"),
        Boolean(L"PageGroup"),
        Integer(L"LimitsPerPage"),
        Text(L"ByFields"),
        Text(L"SortSummaryBox"),
        Boolean(L"SortAsc"),
        Text(L"GroupBeginScript"),
        Text(L"GroupEndScript"),
        Object(L"Header", GroupHeaderClass),
        Object(L"Footer", GroupFooterClass),
    });
    return table;
}

const ObjectClass& GroupHeaderClass()
{
    static const ObjectClass table(L"GroupHeader", GroupBandClass(), {
        Choice(L"VAlign", QVVAlign::Top),
        Choice(L"GroupKeepTogether", QVGroupKeepTogether::None),
        Boolean(L"IncludeFooter"),
        Boolean(L"OccupyColumn"),
        Boolean(L"SameAsColumn", true),
        Text(L"OccupiedColumns"),
    });
    return table;
}

const ObjectClass& GroupFooterClass()
{
    static const ObjectClass table(L"GroupFooter", GroupBandClass(), {
        Boolean(L"PrintAtBottom"),
        Boolean(L"AppendBlankRowExclude"),
    });
    return table;
}
// clang-format on
}
