// The vocabulary of reports, their sections and their data.
#include "resources/strings/Vocabulary.h"
#include "support/vocabulary/ControlKinds.h"
#include "support/vocabulary/EnumTables.h"

namespace ZERudov
{
// Appends rows to text tables that the caller owns, each row joining a value with a fixed text and
// the id of a string resource. The control types are copied from the shared list kControlKinds;
// the other tables spell out their rows in a local constant array and hand it to
// AppendEnumEntries. The functions share no state and don't call each other, so they can run in
// any order. None of them empties the table it is given, so a caller who wants only one vocabulary
// in it must pass an empty one.
void FillControlTypeTable(EnumTextTable& table)
{
    // The rows come from the same list that describes the control kinds, so a kind added there
    // appears here without a second list to keep in step.
    for (const ControlKind& kind : kControlKinds)
        table.emplace_back(kind.Type, kind.Name, kind.NameId);
}

// The using enum declaration ends with the function body. Two of them side by side at namespace
// level would clash, since None, Before, After and String each occur in more than one of these
// enumerations.
void FillSectionTypeTable(EnumTextTable& table)
{
    using enum QVSectionType;
    // The array takes its length from the initializer, so a new row needs no count changed.
    // Nothing ties the three parts of a row together, though: a row with the text or resource id
    // of another value still compiles.
    static constexpr EnumTextEntry kEntries[] = {
        {PageHeader, L"PageHeader", IDS_ENUM_SECTION_TYPE_PAGE_HEADER},
        {ReportHeader, L"ReportHeader", IDS_ENUM_SECTION_TYPE_REPORT_HEADER},
        {ReportFooter, L"ReportFooter", IDS_ENUM_SECTION_TYPE_REPORT_FOOTER},
        {PageFooter, L"PageFooter", IDS_ENUM_SECTION_TYPE_PAGE_FOOTER},
    };
    AppendEnumEntries(table, kEntries);
}

void FillUnitTable(EnumTextTable& table)
{
    using enum QVUnit;
    // The texts are cm and inch, not the enumerators' names, so a text can't be derived from the
    // spelling of its value.
    static constexpr EnumTextEntry kEntries[] = {
        {Centimeter, L"cm", IDS_ENUM_UNIT_CENTIMETER},
        {Inch, L"inch", IDS_ENUM_UNIT_INCH},
    };
    AppendEnumEntries(table, kEntries);
}

void FillDocTypeTable(EnumTextTable& table)
{
    using enum QVDocType;
    // Json is written JSON in its text, while Object keeps the spelling of its enumerator.
    static constexpr EnumTextEntry kEntries[] = {
        {Object, L"Object", IDS_ENUM_DOC_TYPE_OBJECT},
        {Json, L"JSON", IDS_ENUM_DOC_TYPE_JSON},
    };
    AppendEnumEntries(table, kEntries);
}

void FillStorageFormatTable(EnumTextTable& table)
{
    using enum QVStorageFormat;
    static constexpr EnumTextEntry kEntries[] = {
        {Text, L"Text", IDS_ENUM_STORAGE_FORMAT_TEXT},
        {Binary, L"Binary", IDS_ENUM_STORAGE_FORMAT_BINARY},
        {BinBase64, L"BinBase64", IDS_ENUM_STORAGE_FORMAT_BIN_BASE64},
    };
    AppendEnumEntries(table, kEntries);
}

void FillTextEncodeTable(EnumTextTable& table)
{
    using enum QVTextEncode;
    // The hyphen of UTF-8 can't be part of a C++ name, so text and enumerator have to differ here.
    static constexpr EnumTextEntry kEntries[] = {
        {Ansi, L"ANSI", IDS_ENUM_TEXT_ENCODE_ANSI},
        {Utf8, L"UTF-8", IDS_ENUM_TEXT_ENCODE_UTF8},
        {Unicode, L"Unicode", IDS_ENUM_TEXT_ENCODE_UNICODE},
    };
    AppendEnumEntries(table, kEntries);
}

// There is no using enum here: the values are constants that can already be named in this
// namespace. Their rows have the same shape as those of an enumeration.
void FillSharePrintSetupOptionsTable(EnumTextTable& table)
{
    static constexpr EnumTextEntry kEntries[] = {
        {kSharePaperMargin, L"PaperMargin", IDS_ENUM_SHARE_PRINT_SETUP_PAPER_MARGIN},
        {kSharePaperKind, L"PaperKind", IDS_ENUM_SHARE_PRINT_SETUP_PAPER_KIND},
        {kSharePaperOrientation, L"PaperOrientation", IDS_ENUM_SHARE_PRINT_SETUP_PAPER_ORIENTATION},
        {kSharePaperSource, L"PaperSource", IDS_ENUM_SHARE_PRINT_SETUP_PAPER_SOURCE},
        {kShareSelectedPrinter, L"SelectedPrinter", IDS_ENUM_SHARE_PRINT_SETUP_SELECTED_PRINTER},
    };
    AppendEnumEntries(table, kEntries);
}

void FillNewPageTable(EnumTextTable& table)
{
    using enum QVNewPage;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_NEW_PAGE_NONE},
        {Before, L"Before", IDS_ENUM_NEW_PAGE_BEFORE},
        {After, L"After", IDS_ENUM_NEW_PAGE_AFTER},
        {BeforeAfter, L"BeforeAfter", IDS_ENUM_NEW_PAGE_BEFORE_AFTER},
    };
    AppendEnumEntries(table, kEntries);
}

// Repeats the values and texts of FillNewPageTable for a separate enumeration. The resource ids
// are separate too, so one wording can change without the other, and a row copied across needs its
// id replaced.
void FillNewPageColumnTable(EnumTextTable& table)
{
    using enum QVNewPageColumn;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_NEW_PAGE_COLUMN_NONE},
        {Before, L"Before", IDS_ENUM_NEW_PAGE_COLUMN_BEFORE},
        {After, L"After", IDS_ENUM_NEW_PAGE_COLUMN_AFTER},
        {BeforeAfter, L"BeforeAfter", IDS_ENUM_NEW_PAGE_COLUMN_BEFORE_AFTER},
    };
    AppendEnumEntries(table, kEntries);
}

void FillGroupKeepTogetherTable(EnumTextTable& table)
{
    using enum QVGroupKeepTogether;
    // This is a choice of three, not a yes or no: FirstDetail stands between None and All.
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_GROUP_KEEP_TOGETHER_NONE},
        {FirstDetail, L"FirstDetail", IDS_ENUM_GROUP_KEEP_TOGETHER_FIRST_DETAIL},
        {All, L"All", IDS_ENUM_GROUP_KEEP_TOGETHER_ALL},
    };
    AppendEnumEntries(table, kEntries);
}

void FillRepeatStyleTable(EnumTextTable& table)
{
    using enum QVRepeatStyle;
    // OnPage and OnPageColumn differ by a suffix only, as do OnGroupHeader and OnGroupHeaderPage.
    // Value, text and id carry the same suffix and must change together.
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_REPEAT_STYLE_NONE},
        {OnPage, L"OnPage", IDS_ENUM_REPEAT_STYLE_ON_PAGE},
        {OnPageColumn, L"OnPageColumn", IDS_ENUM_REPEAT_STYLE_ON_PAGE_COLUMN},
        {OnGroupHeader, L"OnGroupHeader", IDS_ENUM_REPEAT_STYLE_ON_GROUP_HEADER},
        {OnGroupHeaderPage, L"OnGroupHeaderPage", IDS_ENUM_REPEAT_STYLE_ON_GROUP_HEADER_PAGE},
    };
    AppendEnumEntries(table, kEntries);
}

void FillPageColumnDirectionTable(EnumTextTable& table)
{
    using enum QVPageColumnDirection;
    // DownAcrossEqual is a row of its own, not an option added to DownAcross, and AcrossDown has
    // no such counterpart.
    static constexpr EnumTextEntry kEntries[] = {
        {DownAcross, L"DownAcross", IDS_ENUM_PAGE_COLUMN_DIRECTION_DOWN_ACROSS},
        {DownAcrossEqual, L"DownAcrossEqual", IDS_ENUM_PAGE_COLUMN_DIRECTION_DOWN_ACROSS_EQUAL},
        {AcrossDown, L"AcrossDown", IDS_ENUM_PAGE_COLUMN_DIRECTION_ACROSS_DOWN},
    };
    AppendEnumEntries(table, kEntries);
}

void FillPrintAdaptMethodTable(EnumTextTable& table)
{
    using enum QVPrintAdaptMethod;
    // ToNewPage occurs in four forms: plain, with Ex, with RFC and with both. They are listed as
    // separate values, not combined as flags, so a further combination would need its own row.
    static constexpr EnumTextEntry kEntries[] = {
        {Discard, L"Discard", IDS_ENUM_PRINT_ADAPT_METHOD_DISCARD},
        {Wrap, L"Wrap", IDS_ENUM_PRINT_ADAPT_METHOD_WRAP},
        {WrapExcludeGroup, L"WrapExcludeGroup", IDS_ENUM_PRINT_ADAPT_METHOD_WRAP_EXCLUDE_GROUP},
        {ToNewPage, L"ToNewPage", IDS_ENUM_PRINT_ADAPT_METHOD_TO_NEW_PAGE},
        {ToNewPageEx, L"ToNewPageEx", IDS_ENUM_PRINT_ADAPT_METHOD_TO_NEW_PAGE_EX},
        {ToNewPageRFC, L"ToNewPageRFC", IDS_ENUM_PRINT_ADAPT_METHOD_TO_NEW_PAGE_RFC},
        {ToNewPageRFCEx, L"ToNewPageRFCEx", IDS_ENUM_PRINT_ADAPT_METHOD_TO_NEW_PAGE_RFC_EX},
        {ResizeToFit, L"ResizeToFit", IDS_ENUM_PRINT_ADAPT_METHOD_RESIZE_TO_FIT},
        {ShrinkToFit, L"ShrinkToFit", IDS_ENUM_PRINT_ADAPT_METHOD_SHRINK_TO_FIT},
    };
    AppendEnumEntries(table, kEntries);
}

void FillPrintTypeTable(EnumTextTable& table)
{
    using enum QVPrintType;
    static constexpr EnumTextEntry kEntries[] = {
        {Content, L"Content", IDS_ENUM_PRINT_TYPE_CONTENT},
        {Form, L"Form", IDS_ENUM_PRINT_TYPE_FORM},
    };
    AppendEnumEntries(table, kEntries);
}

void FillPeriodTypeTable(EnumTextTable& table)
{
    using enum QVPeriodType;
    // After None the rows run from the shortest period, Day, up to Year. Calendar names no length
    // and comes last.
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_PERIOD_TYPE_NONE},
        {Day, L"Day", IDS_ENUM_PERIOD_TYPE_DAY},
        {Week, L"Week", IDS_ENUM_PERIOD_TYPE_WEEK},
        {ThirdMonth, L"ThirdMonth", IDS_ENUM_PERIOD_TYPE_THIRD_MONTH},
        {HalfMonth, L"HalfMonth", IDS_ENUM_PERIOD_TYPE_HALF_MONTH},
        {Month, L"Month", IDS_ENUM_PERIOD_TYPE_MONTH},
        {Quarter, L"Quarter", IDS_ENUM_PERIOD_TYPE_QUARTER},
        {HalfYear, L"HalfYear", IDS_ENUM_PERIOD_TYPE_HALF_YEAR},
        {Year, L"Year", IDS_ENUM_PERIOD_TYPE_YEAR},
        {Calendar, L"Calendar", IDS_ENUM_PERIOD_TYPE_CALENDAR},
    };
    AppendEnumEntries(table, kEntries);
}

void FillVAlignTable(EnumTextTable& table)
{
    using enum QVVAlign;
    // Middle follows Bottom, so the place of a row says nothing about the place on the page.
    static constexpr EnumTextEntry kEntries[] = {
        {Top, L"Top", IDS_ENUM_V_ALIGN_TOP},
        {Bottom, L"Bottom", IDS_ENUM_V_ALIGN_BOTTOM},
        {Middle, L"Middle", IDS_ENUM_V_ALIGN_MIDDLE},
    };
    AppendEnumEntries(table, kEntries);
}

void FillDataTypeTable(EnumTextTable& table)
{
    using enum QVDataType;
    static constexpr EnumTextEntry kEntries[] = {
        {String, L"String", IDS_ENUM_DATA_TYPE_STRING},        {Integer, L"Integer", IDS_ENUM_DATA_TYPE_INTEGER},
        {Float, L"Float", IDS_ENUM_DATA_TYPE_FLOAT},           {Boolean, L"Boolean", IDS_ENUM_DATA_TYPE_BOOLEAN},
        {DateTime, L"DateTime", IDS_ENUM_DATA_TYPE_DATE_TIME},
    };
    AppendEnumEntries(table, kEntries);
}

void FillFieldTypeTable(EnumTextTable& table)
{
    using enum QVFieldType;
    // Holds the five texts of FillDataTypeTable plus Currency and Binary, with resource ids of its
    // own. Row numbers don't carry over between the two: counted from 0, Float is row 3 here but
    // row 2 there, because Currency comes before it.
    static constexpr EnumTextEntry kEntries[] = {
        {String, L"String", IDS_ENUM_FIELD_TYPE_STRING},       {Integer, L"Integer", IDS_ENUM_FIELD_TYPE_INTEGER},
        {Currency, L"Currency", IDS_ENUM_FIELD_TYPE_CURRENCY}, {Float, L"Float", IDS_ENUM_FIELD_TYPE_FLOAT},
        {Boolean, L"Boolean", IDS_ENUM_FIELD_TYPE_BOOLEAN},    {DateTime, L"DateTime", IDS_ENUM_FIELD_TYPE_DATE_TIME},
        {Binary, L"Binary", IDS_ENUM_FIELD_TYPE_BINARY},
    };
    AppendEnumEntries(table, kEntries);
}
}
