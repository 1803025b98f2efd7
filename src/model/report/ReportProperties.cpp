// The property table of the report.
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/data/DSParameter.h"
#include "model/data/DataCommands.h"
#include "model/properties/PropertyTables.h"
#include "model/properties/SharedProperties.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectEdits.h"
#include "resources/strings/Messages.h"

namespace QVDesign
{
namespace
{
using Table = PropertyTable<CDSReport>;

// Describes the report's properties as rows, each tying a name to a CDSReport field or a dialog,
// with its texts, default, limits and follow-up work. BuildReportPropertyTable creates the table
// for the report class and hands it to one function per theme. Rows that belong together go into
// the members table of a group. The lambdas given to the rows receive the report when they are
// called, so one description serves every report.
constexpr int kFewestMoneyDigits = 5;
constexpr int kMostMoneyDigits = 20;
// The two length limits are in centimetres whatever the report's unit; the integer limits are
// plain counts.
constexpr double kWidestMoneyLineCm = 10;
constexpr int kMostPageDivisions = 20;
constexpr double kWidestDivideSpacingCm = 5;

// Makes the check for a length row. The limit is captured by value because the check is called
// long after this function has returned. The report goes along with the length, since a bare
// number does not tell its unit: 10 cm is about 3.94 in an inch report.
auto UpToCentimetres(double limit)
{
    return [limit](CDSReport& report, double length) { CheckLengthLimit(report, length, limit); };
}

// clang-format off
void AddAppearanceRows(const Table& table)
{
    table.Color(L"BackColor", &CDSReport::BackColor, IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).Default(ReportDefaults::BackColor);
    // A report without a font of its own counts as having the default.
    AddFontProperty(table).Refresh(kRefreshRelayout).DefaultIf([](CDSObject& report) { return !report.GetFont(); });

    // The group and its first member share the name BackImage; the rows added to `image` go below
    // the group, not beside it.
    const Table image = table.Group(L"BackImage", IDS_BACK_IMAGE, IDS_BACK_IMAGE_HELP).In(qvpcAppearance).Members();
    // The picture can come from this row or from the file row below, so both end in
    // RefreshBackgroundPicture; a change through either would otherwise leave the old background
    // in use.
    image.Picture(L"BackImage", &CDSReport::BackImage, IDS_BACK_IMAGE, IDS_BACK_IMAGE_HELP)
        .Refresh(kRefreshRelayout).Then(&CDSReport::RefreshBackgroundPicture);
    AddPictureFileProperty(image, L"BackImageFile", &CDSReport::BackImageFile, IDS_BACK_IMAGE_FILE,
                           IDS_BACK_IMAGE_FILE_HELP)
        .Refresh(kRefreshRelayout).Then(&CDSReport::RefreshBackgroundPicture);
    image.Boolean(L"BackImagePreview", &CDSReport::BackImagePreview, IDS_BACK_IMAGE_PREVIEW, IDS_BACK_IMAGE_PREVIEW_HELP)
        .Default(false);
    image.Boolean(L"BackImagePrint", &CDSReport::BackImagePrint, IDS_BACK_IMAGE_PRINT, IDS_BACK_IMAGE_PRINT_HELP)
        .Default(false);

    const Table mark = table.Group(L"Watermark", IDS_WATERMARK, IDS_WATERMARK_HELP).In(qvpcAppearance).Members();
    mark.Picture(L"Watermark", &CDSReport::Watermark, IDS_WATERMARK, IDS_WATERMARK_HELP);
    mark.Enum(L"WatermarkAlignment", &CDSReport::WatermarkAlignment, FillPictureAlignmentTable,
              IDS_WATERMARK_ALIGNMENT, IDS_WATERMARK_ALIGNMENT_HELP).Default(QVPictureAlignment::Center);
    mark.Enum(L"WatermarkSizeMode", &CDSReport::WatermarkSizeMode, FillSizeModeTable,
              IDS_WATERMARK_SIZE_MODE, IDS_WATERMARK_SIZE_MODE_HELP).Default(QVSizeMode::Clip);

    const Table money = table.Group(L"MoneyLine", IDS_MONEY_LINE, IDS_MONEY_LINE_HELP).In(qvpcAppearance).Members();
    money.Integer(L"ShowMoneyDigit", &CDSReport::ShowMoneyDigit, IDS_SHOW_MONEY_DIGIT, IDS_SHOW_MONEY_DIGIT_HELP)
        .Range(kFewestMoneyDigits, kMostMoneyDigits).Default(ReportDefaults::ShowMoneyDigit);
    // The width is kept in the report's unit, so CDSReport::ConvertLengths converts it when the
    // unit changes. A new length field needs an entry there as well as a row here.
    money.Float(L"ShowMoneyWidth", &CDSReport::ShowMoneyWidth, IDS_SHOW_MONEY_WIDTH, IDS_SHOW_MONEY_WIDTH_HELP)
        .Check(UpToCentimetres(kWidestMoneyLineCm)).Default(0);
    money.Color(L"ShowMoneyLineColor", &CDSReport::ShowMoneyLineColor,
                IDS_SHOW_MONEY_LINE_COLOR, IDS_SHOW_MONEY_LINE_COLOR_HELP).Default(ReportDefaults::ShowMoneyLineColor);
    money.Color(L"ShowMoneySepLineColor", &CDSReport::ShowMoneySepLineColor,
                IDS_SHOW_MONEY_SEP_LINE_COLOR, IDS_SHOW_MONEY_SEP_LINE_COLOR_HELP)
        .Default(ReportDefaults::ShowMoneySepLineColor);
}

// The Unit row stores through SetUnit instead of writing the field, because SetUnit still needs
// the old value to build its conversion. Were Unit already set to inches, the change would run
// from inches to inches and leave every length with its centimetre number. The record is a memento
// of the report, pushed to the history, rather than of one value.
void AddDesignRows(const Table& table)
{
    // A new unit changes every length in the tree, and converting back would not give the same digits.
    table.Enum(L"Unit", &CDSReport::Unit, FillUnitTable, IDS_UNIT, IDS_UNIT_HELP)
        .In(qvpcDesign).Refresh(kRefreshRelayout).Default(QVUnit::Centimeter).Store(&CDSReport::SetUnit)
        .Record([](CDSReport& report) { report.History().Push<CReportMemento>(report); });

    const Table info = table.Group(L"ReportInfo", IDS_REPORT_INFO, IDS_REPORT_INFO_HELP).In(qvpcDesign).Members();
    info.String(L"Title", &CDSReport::Title, IDS_TITLE, IDS_REPORT_TITLE_HELP);
    info.String(L"Author", &CDSReport::Author, IDS_AUTHOR, IDS_AUTHOR_HELP);
    // The dialog starts from the current text, and what it returns becomes the result of the edit.
    info.CommandString(L"Description", &CDSReport::Description, IDS_DESCRIPTION, IDS_DESCRIPTION_HELP)
        .Edit([](CDSReport& report, const std::wstring& text) { return report.Designer().Dialogs().EditText(text); });
    table.Integer(L"CodePage", &CDSReport::CodePage, IDS_CODE_PAGE, IDS_CODE_PAGE_HELP).In(qvpcDesign).Default(0);

    // Shared by the three document format rows, which do not apply while a subreport is being
    // designed. The question is put to the report's owner when the row is evaluated, not when the
    // table is built.
    const auto topLevelOnly =
        NotApplicableIf<CDSReport>([](CDSReport& report) { return report.Owner().IsDesigningSubReport(); });
    const Table format = table.Group(L"DocFormat", IDS_DOC_FORMAT, IDS_DOC_FORMAT_HELP).In(qvpcDesign).Members();
    format.Enum(L"StorageFormat", &CDSReport::StorageFormat, FillStorageFormatTable,
                IDS_STORAGE_FORMAT, IDS_STORAGE_FORMAT_HELP).Visible(topLevelOnly).Default(QVStorageFormat::Text);
    format.Enum(L"TextEncode", &CDSReport::TextEncode, FillTextEncodeTable, IDS_TEXT_ENCODE, IDS_TEXT_ENCODE_HELP)
        .Visible(topLevelOnly).Default(QVTextEncode::Utf8);
    format.Enum(L"DocType", &CDSReport::DocType, FillDocTypeTable, IDS_DOC_TYPE, IDS_DOC_TYPE_HELP)
        .Visible(topLevelOnly).Default(QVDocType::Json);

    // The grid settings shape the design surface only; apart from AlignToGrid, each row here ends
    // in Invalidate to have the surface drawn again.
    const Table grid = table.Group(L"DesignGrid", IDS_DESIGN_GRID, IDS_DESIGN_GRID_HELP)
        .In(qvpcDesign).Refresh(kRefreshRelayout).Members();
    grid.Boolean(L"ShowGrid", &CDSReport::ShowGrid, IDS_SHOW_GRID, IDS_SHOW_GRID_HELP)
        .Default(true).Then(&CDSReport::Invalidate);
    // Switching this moves no object by itself: SnapToGrid reads it the next time a position is
    // snapped, so a repaint is enough.
    grid.Boolean(L"AlignToGrid", &CDSReport::AlignToGrid, IDS_ALIGN_TO_GRID, IDS_ALIGN_TO_GRID_HELP)
        .Refresh(kRefreshRepaint).Default(true);
    // The lower bound of 1 matters beyond the dialog, because GetGridSpacing and NearestGridLine
    // divide by the dots per unit. At 96 pixels to the unit, 8 columns lie 12 pixels apart.
    grid.Integer(L"GridColsPerUnit", &CDSReport::GridColsPerUnit, IDS_GRID_COLS_PER_UNIT, IDS_GRID_COLS_PER_UNIT_HELP)
        .Range(1, CDSReport::kMaxGridDotsPerUnit, IDS_GRID_COLS_RANGE).Default(ReportDefaults::GridDotsPerUnit)
        .Then(&CDSReport::Invalidate);
    // Rows are set apart from columns, so the grid need not be square; the range has its own
    // message for the same reason.
    grid.Integer(L"GridRowsPerUnit", &CDSReport::GridRowsPerUnit, IDS_GRID_ROWS_PER_UNIT, IDS_GRID_ROWS_PER_UNIT_HELP)
        .Range(1, CDSReport::kMaxGridDotsPerUnit, IDS_GRID_ROWS_RANGE).Default(ReportDefaults::GridDotsPerUnit)
        .Then(&CDSReport::Invalidate);
}

void AddPrintingRows(const Table& table)
{
    const Table divide = table.Group(L"PageDivide", IDS_PAGE_DIVIDE, IDS_PAGE_DIVIDE_HELP).In(qvpcAction).Members();
    // The count starts at 1, a page that is not divided.
    divide.Integer(L"PageDivideCount", &CDSReport::PageDivideCount, IDS_PAGE_DIVIDE_COUNT, IDS_PAGE_DIVIDE_COUNT_HELP)
        .Range(1, kMostPageDivisions).Default(ReportDefaults::PageDivideCount).RelayoutsContainer();
    // Like the money line's width, this is a length in the report's unit that ConvertLengths must
    // convert.
    divide.Float(L"PageDivideSpacing", &CDSReport::PageDivideSpacing, IDS_PAGE_DIVIDE_SPACING, IDS_PAGE_DIVIDE_SPACING_HELP)
        .Check(UpToCentimetres(kWidestDivideSpacingCm)).Default(0);
    divide.Boolean(L"PageDivideLine", &CDSReport::PageDivideLine, IDS_PAGE_DIVIDE_LINE, IDS_PAGE_DIVIDE_LINE_HELP)
        .Default(false);

    table.Boolean(L"PrintAsDesignPaper", &CDSReport::PrintAsDesignPaper,
                  IDS_PRINT_AS_DESIGN_PAPER, IDS_PRINT_AS_DESIGN_PAPER_HELP).In(qvpcAction).Default(true);
    table.Boolean(L"MonoPrint", &CDSReport::MonoPrint, IDS_MONO_PRINT, IDS_MONO_PRINT_HELP).In(qvpcAction).Default(false);
    table.Boolean(L"MirrorMargins", &CDSReport::MirrorMargins, IDS_MIRROR_MARGINS, IDS_MIRROR_MARGINS_HELP)
        .In(qvpcAction).Default(false);
    // A set of flags in one value; 0 means that no option is chosen.
    table.Bitset(L"SharePrintSetupOptions", &CDSReport::SharePrintSetupOptions, FillSharePrintSetupOptionsTable,
                 IDS_SHARE_PRINT_SETUP_OPTIONS, IDS_SHARE_PRINT_SETUP_OPTIONS_HELP).In(qvpcAction).Default(0);
    table.Boolean(L"ContinuePrint", &CDSReport::ContinuePrint, IDS_CONTINUE_PRINT, IDS_CONTINUE_PRINT_HELP)
        .In(qvpcAction).Default(false);
}

void AddDialogRows(const Table& table)
{
    // Custom rows have no field to bind: they open a dialog that works on the report itself, so
    // storing the result is the dialog's task.
    table.Custom(L"Page Settings", [](CDSReport& report) { report.Designer().Dialogs().EditPaperSettings(report); },
                 IDS_PAGE_SETTINGS, IDS_PAGE_SETTINGS_HELP);
    // The dialog edits the report's own list in place. With no value to compare, the row counts as
    // default while the list has no images.
    table.Custom(L"ImageList", [](CDSReport& report) { report.Designer().Dialogs().EditImageList(report.ImageList); },
                 IDS_IMAGE_LIST, IDS_IMAGE_LIST_HELP)
        .DefaultIf([](CDSReport& report) { return report.ImageList.Images.empty(); });
    table.Custom(L"Browse Script", [](CDSReport& report) { report.Designer().Dialogs().BrowseScripts(report); },
                 IDS_BROWSE_SCRIPT, IDS_BROWSE_SCRIPT_HELP);
    // Adding and moving go through the shared data commands, given here as functions. An empty
    // collection is the default state.
    table.Collection(L"Parameters", &CDSReport::Parameters, IDS_PARAMETERS, IDS_PARAMETERS_HELP)
        .Add(InsertReportParameter).Remove().Move(MoveObjectToIndex)
        .DefaultIf([](CDSReport& report) { return report.Parameters.IsEmpty(); });
}

void AddScriptRows(const Table& table)
{
    // Takes the table by reference, which is fine because the helper is used only inside this
    // function and is not kept by a row. It leaves each script row to name just its field and its
    // two texts.
    const auto add = [&](const wchar_t* name, std::wstring CDSReport::* field, UINT nameId, UINT helpId) {
        AddScriptProperty(table, name, field, nameId, helpId);
    };
    add(L"InitializeScript", &CDSReport::InitializeScript, IDS_INITIALIZE_SCRIPT, IDS_INITIALIZE_SCRIPT_HELP);
    add(L"ProcessBeginScript", &CDSReport::ProcessBeginScript, IDS_PROCESS_BEGIN_SCRIPT, IDS_PROCESS_BEGIN_SCRIPT_HELP);
    add(L"ProcessEndScript", &CDSReport::ProcessEndScript, IDS_PROCESS_END_SCRIPT, IDS_PROCESS_END_SCRIPT_HELP);
    add(L"PageStartScript", &CDSReport::PageStartScript, IDS_PAGE_START_SCRIPT, IDS_PAGE_START_SCRIPT_HELP);
    add(L"PageEndScript", &CDSReport::PageEndScript, IDS_PAGE_END_SCRIPT, IDS_PAGE_END_SCRIPT_HELP);
    add(L"BeforeSortScript", &CDSReport::BeforeSortScript, IDS_BEFORE_SORT_SCRIPT, IDS_BEFORE_SORT_SCRIPT_HELP);
    add(L"ExportBeginScript", &CDSReport::ExportBeginScript, IDS_EXPORT_BEGIN_SCRIPT, IDS_EXPORT_BEGIN_SCRIPT_HELP);
    add(L"ExportEndScript", &CDSReport::ExportEndScript, IDS_EXPORT_END_SCRIPT, IDS_EXPORT_END_SCRIPT_HELP);
    add(L"PrintBeginScript", &CDSReport::PrintBeginScript, IDS_PRINT_BEGIN_SCRIPT, IDS_PRINT_BEGIN_SCRIPT_HELP);
    add(L"PrintEndScript", &CDSReport::PrintEndScript, IDS_PRINT_END_SCRIPT, IDS_PRINT_END_SCRIPT_HELP);
    add(L"PrintPageScript", &CDSReport::PrintPageScript, IDS_PRINT_PAGE_SCRIPT, IDS_PRINT_PAGE_SCRIPT_HELP);
    add(L"ShowPreviewWndScript", &CDSReport::ShowPreviewWndScript,
        IDS_SHOW_PREVIEW_WND_SCRIPT, IDS_SHOW_PREVIEW_WND_SCRIPT_HELP);
}

// Both query texts are edited by one action, so the conditions and the edit function are written
// once and shared by the two rows.
void AddDataRows(const Table& table)
{
    // Asked anew at each call, so the rows follow the action as it becomes enabled or disabled.
    const auto cannotSetUp = [](CDSReport& report) { return !report.Interaction().IsActionEnabled(qvdaSetupParamDBQuery); };
    // Builds on the condition above and captures it by value, since the row keeps this lambda
    // after the local is gone. With the action enabled but the option off, the connection string
    // is hidden while the query text still shows.
    const auto connectionHidden = [=](CDSReport& report) {
        return cannotSetUp(report) || !report.Owner().Settings().HasOption(qvdoShowDBConnectionString);
    };
    // The action records and stores both texts itself.
    const auto setUp = [](CDSReport& report, const std::wstring&) {
        report.Designer().RunAction(qvdaSetupParamDBQuery);
        // No text is handed back, so the row has nothing to store; returning one would write and
        // record the same edit a second time.
        return std::nullopt;
    };
    table.CommandString(L"ConnectionString", &CDSReport::ConnectionString, IDS_CONNECTION_STRING, IDS_CONNECTION_STRING_HELP)
        .In(qvpcData).Visible(NotApplicableIf<CDSReport>(connectionHidden)).Edit(setUp);
    // Depends on the action alone, not on the option that hides the connection string.
    table.CommandString(L"QuerySQL", &CDSReport::QuerySQL, IDS_QUERY_SQL, IDS_QUERY_SQL_HELP)
        .In(qvpcData).Visible(NotApplicableIf<CDSReport>(cannotSetUp)).Edit(setUp);
    table.Boolean(L"SkipQuery", &CDSReport::SkipQuery, IDS_SKIP_QUERY, IDS_SKIP_QUERY_HELP).In(qvpcData).Default(false);
    table.String(L"XmlTableName", &CDSReport::XmlTableName, IDS_XML_TABLE_NAME, IDS_XML_TABLE_NAME_HELP).In(qvpcData);
}
// clang-format on
}

// Nothing is returned: the rows are registered for ClassId::Report and outlast the local table.
// The order of the calls is the order in which the themes are added.
void BuildReportPropertyTable()
{
    const Table table(ClassId::Report);
    AddAppearanceRows(table);
    AddDesignRows(table);
    AddPrintingRows(table);
    AddDialogRows(table);
    AddScriptRows(table);
    AddDataRows(table);
}
}
