// The property tables of the detail grid and of its cross-tab settings.
#include "grids/PropertyTables.h"
#include "grids/columns/DSColumn.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "grids/detail/LinkProperties.h"
#include "grids/groups/DSGroup.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/undo/ObjectEdits.h"
#include "resources/strings/Messages.h"

namespace QVDesign
{
namespace
{
using Grid = CDSDetailGrid;
using CrossTab = CDSCrossTab;

// Upper end of the range that the property table gives FixCols; the lower end, 0, is also its
// default.
constexpr int kMaxFixCols = 20;
constexpr int kMaxRepeatStep = 10;
// The limit is in centimetres while the entered spacing is in the units of the GeometryPair, so
// CheckLengthLimit is given the grid along with both numbers.
constexpr double kWidestPageColumnSpacing = 5; // Centimetres.

// Runs the full layout unconditionally. The page column count and spacing use it because both go
// into GetPageColumnWidth. Grid::RefreshLayout, used for the line switches, asks a designer
// setting before it goes that far.
void UpdateLayout(Grid& grid)
{
    grid.Designer().UpdateLayout();
}

// clang-format off
void AddAppearance(const PropertyTable<Grid>& table)
{
    // The default is not a constant but the report's own back colour, asked for through the grid.
    // A white grid on a white report is at its default; once the report turns grey, the same white
    // grid is not.
    table.Color(L"BackColor", &Grid::BackColor, IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).DefaultFrom([](Grid& grid) { return grid.Report().BackColor; });
    AddBorderProperties(table, kRefreshRepaint, kBorderAll);
    // Fonts are compared through IsSameFont, so a grid with a font of its own that matches the
    // report's still counts as being at the default. The lambda receives a CDSObject and not a
    // Grid, which is why it reads the font through GetFont.
    AddFontProperty(table)
        .DefaultIf([](CDSObject& grid) { return IsSameFont(grid.GetFont(), grid.Report().GetFont()); });

    const auto colLine = table.Group(L"ColLine", IDS_COL_LINE, IDS_COL_LINE_HELP).In(qvpcAppearance).Members();
    // GetTotalWidth reckons with the width of the column line, so this switch recalculates the
    // cell rectangles through RefreshLayout instead of asking for a repaint alone.
    colLine.Boolean(L"ShowColLine", &Grid::ShowColLine, IDS_SHOW_COL_LINE, IDS_SHOW_COL_LINE_HELP)
        .Default(true).Then(&Grid::RefreshLayout);
    BuildPenPropertyGroup(colLine);
    const auto rowLine = table.Group(L"RowLine", IDS_ROW_LINE, IDS_ROW_LINE_HELP).In(qvpcAppearance).Members();
    rowLine.Boolean(L"ShowRowLine", &Grid::ShowRowLine, IDS_SHOW_ROW_LINE, IDS_SHOW_ROW_LINE_HELP)
        .Default(true).Then(&Grid::RefreshLayout);
    // The grid has two pens, ColLine and RowLine. The first goes through BuildPenPropertyGroup and
    // this one through the second builder; the two calls are not interchangeable.
    BuildSecondPenPropertyGroup(rowLine);
}

void AddBehaviour(const PropertyTable<Grid>& table)
{
    // The category is set once, on the group. The members added to it below name none of their
    // own, and the other groups in these tables work the same way.
    const auto printType = table.Group(L"PrintType", IDS_PRINT_TYPE, IDS_PRINT_TYPE_HELP).In(qvpcAction).Members();
    printType.Enum(L"BorderPrintType", &Grid::BorderPrintType, FillPrintTypeTable,
                   IDS_BORDER_PRINT_TYPE, IDS_BORDER_PRINT_TYPE_HELP).Default(QVPrintType::Form);
    printType.Enum(L"GridLinePrintType", &Grid::GridLinePrintType, FillPrintTypeTable,
                   IDS_GRID_LINE_PRINT_TYPE, IDS_GRID_LINE_PRINT_TYPE_HELP).Default(QVPrintType::Form);

    table.Enum(L"NewPage", &Grid::NewPage, FillNewPageTable, IDS_NEW_PAGE, IDS_NEW_PAGE_HELP)
        .In(qvpcAction).Default(QVNewPage::None);
    table.Boolean(L"GrowToBottom", &Grid::GrowToBottom, IDS_GROW_TO_BOTTOM, IDS_GROW_TO_BOTTOM_HELP)
        .In(qvpcAction).Default(false);
    // The flag decides whether SaveChildren writes the cross-tab in an ordinary save. Observers
    // are sent kEventObjectListChanged with the grid, the same event that LoadFromEngine sends
    // when the flag changes in a load without children.
    table.Boolean(L"IsCrossTab", &Grid::IsCrossTab, IDS_IS_CROSS_TAB, IDS_IS_CROSS_TAB_HELP)
        .In(qvpcAction).Default(false)
        .Then([](Grid& grid) { grid.Design().NotifyObservers(kEventObjectListChanged, &grid); });
    table.Integer(L"FixCols", &Grid::FixCols, IDS_FIX_COLS, IDS_FIX_COLS_HELP)
        .In(qvpcAction).Range(0, kMaxFixCols).Default(0);
    table.Boolean(L"CenterView", &Grid::CenterView, IDS_CENTER_VIEW, IDS_CENTER_VIEW_HELP)
        .In(qvpcAction).Default(false);
}

void AddPageColumns(const PropertyTable<Grid>& table)
{
    const auto group = table.Group(L"PageColumn", IDS_PAGE_COLUMN, IDS_PAGE_COLUMN_HELP).In(qvpcAction).Members();
    // The count is a divisor in GetPageColumnWidth, so the range starts at 1. Its two ends are the
    // bounds to which LoadFromEngine clamps a loaded value; change them together.
    group.Integer(L"PageColumnCount", &Grid::PageColumnCount, IDS_PAGE_COLUMN_COUNT, IDS_PAGE_COLUMN_COUNT_HELP)
        .Refresh(kRefreshRelayout).Range(1, Grid::kMaxPageColumns, IDS_PAGE_COLUMN_COUNT_RANGE).Default(1)
        .Then(UpdateLayout);
    // The property shows Units, but it is stored through SetUnitsX with the grid's scale, because
    // the layout reads Pixels. Writing Units directly would leave the pixel value behind. The
    // default is judged by Pixels, so a spacing too small to make one pixel also counts as none.
    group.Float(L"PageColumnSpacing", Member(&Grid::PageColumnSpacing, &GeometryPair::Units),
                IDS_PAGE_COLUMN_SPACING, IDS_PAGE_COLUMN_SPACING_HELP)
        .Refresh(kRefreshRelayout).DefaultIf([](Grid& grid) { return grid.PageColumnSpacing.Pixels == 0; })
        .Check([](Grid& grid, double units) { CheckLengthLimit(grid, units, kWidestPageColumnSpacing); })
        .Store([](Grid& grid, double units) { grid.PageColumnSpacing.SetUnitsX(units, grid.Scale()); })
        .Then(UpdateLayout);
    group.Enum(L"PageColumnDirection", &Grid::PageColumnDirection, FillPageColumnDirectionTable,
               IDS_PAGE_COLUMN_DIRECTION, IDS_PAGE_COLUMN_DIRECTION_HELP).Default(QVPageColumnDirection::DownAcross);
    group.Boolean(L"PageColumnGroupNA", &Grid::PageColumnGroupNA,
                  IDS_PAGE_COLUMN_GROUP_NA, IDS_PAGE_COLUMN_GROUP_NA_HELP).Default(false);
}

void AddPrintAdaptation(const PropertyTable<Grid>& table)
{
    const auto group = table.Group(L"PrintAdapt", IDS_PRINT_ADAPT, IDS_PRINT_ADAPT_HELP).In(qvpcAction).Members();
    group.Enum(L"PrintAdaptMethod", &Grid::PrintAdaptMethod, FillPrintAdaptMethodTable,
               IDS_PRINT_ADAPT_METHOD, IDS_PRINT_ADAPT_METHOD_HELP).Default(QVPrintAdaptMethod::ShrinkToFit);
    group.Boolean(L"PrintAdaptRepeat", &Grid::PrintAdaptRepeat, IDS_PRINT_ADAPT_REPEAT, IDS_PRINT_ADAPT_REPEAT_HELP)
        .Default(true);
    group.Boolean(L"PrintAdaptFitText", &Grid::PrintAdaptFitText,
                  IDS_PRINT_ADAPT_FIT_TEXT, IDS_PRINT_ADAPT_FIT_TEXT_HELP).Default(false);
    // A step of 1 is both the default and the least allowed; kMaxRepeatStep gives the upper end.
    group.Integer(L"PrintAdaptRFCStep", &Grid::PrintAdaptRFCStep,
                  IDS_PRINT_ADAPT_RFC_STEP, IDS_PRINT_ADAPT_RFC_STEP_HELP).Range(1, kMaxRepeatStep).Default(1);
    group.Boolean(L"PrintAdaptTryToOnePage", &Grid::PrintAdaptTryToOnePage,
                  IDS_PRINT_ADAPT_TRY_TO_ONE_PAGE, IDS_PRINT_ADAPT_TRY_TO_ONE_PAGE_HELP).Default(true);
}

void AddBlankRowsAndColumns(const PropertyTable<Grid>& table)
{
    // The group and its first member share a name and captions. The group is bound to no field;
    // the member inside it holds the value. The blank column group below is built in the same way.
    const auto rows = table.Group(L"AppendBlankRow", IDS_APPEND_BLANK_ROW, IDS_APPEND_BLANK_ROW_HELP)
        .In(qvpcAction).Members();
    rows.Boolean(L"AppendBlankRow", &Grid::AppendBlankRow, IDS_APPEND_BLANK_ROW, IDS_APPEND_BLANK_ROW_HELP)
        .Default(false);
    rows.Boolean(L"AppendBlankRowAtLast", &Grid::AppendBlankRowAtLast,
                 IDS_APPEND_BLANK_ROW_AT_LAST, IDS_APPEND_BLANK_ROW_AT_LAST_HELP).Default(false);

    const auto columns = table.Group(L"AppendBlankCol", IDS_APPEND_BLANK_COL, IDS_APPEND_BLANK_COL_HELP)
        .In(qvpcAction).Members();
    columns.Boolean(L"AppendBlankCol", &Grid::AppendBlankCol, IDS_APPEND_BLANK_COL, IDS_APPEND_BLANK_COL_HELP)
        .Default(false);
    // Unlike PageColumnSpacing this is a plain number with no pixel value beside it, and Exchange
    // passes it as a value and not as a length. It therefore needs no Store of its own.
    columns.Float(L"AppendBlankColWidth", &Grid::AppendBlankColWidth,
                  IDS_APPEND_BLANK_COL_WIDTH, IDS_APPEND_BLANK_COL_WIDTH_HELP).Default(0.0);
}

// Adds one of the two parameter links of the cross period. The pointer to member lets both share
// this body: the text is read from the link, and an entered one goes back through Set. The lambdas
// capture `link` by value, since they are called after this function has returned.
void AddPeriodParameter(const PropertyTable<CrossTab>& group, const wchar_t* name, ParameterLink CrossTab::* link,
                        UINT nameId, UINT helpId)
{
    // The comparison takes in None and everything ordered below it. While it holds, the parameter
    // does not apply and the property is not shown. It is evaluated on the cross-tab at hand, so
    // the answer follows HCrossPeriodType.
    const auto hasNoPeriod = [](CrossTab& crossTab) { return crossTab.HCrossPeriodType <= QVPeriodType::None; };
    group.ListString(name, [link](CrossTab& crossTab) { return (crossTab.*link).Text(); }, nameId, helpId)
        .Visible(NotApplicableIf<CrossTab>(hasNoPeriod))
        .List([](CrossTab& crossTab) { return FillParameterNameList(crossTab.Report()); })
        .Store([link](CrossTab& crossTab, const std::wstring& text) { (crossTab.*link).Set(text); });
}

void AddCrossSummaries(const PropertyTable<CrossTab>& table)
{
    const auto horizontal = table.Group(L"HorzSummary", IDS_HORZ_SUMMARY, IDS_HORZ_SUMMARY_HELP)
        .In(qvpcAction).Members();
    // Inside a group these link properties set neither category nor refresh. Those that
    // BuildCrossTabPropertyTable adds straight to the table have to give both.
    AddListLinkProperty(horizontal, L"HPercentColumns", &CrossTab::HPercentColumns,
                        IDS_H_PERCENT_COLUMNS, IDS_H_PERCENT_COLUMNS_HELP);
    AddListLinkProperty(horizontal, L"TotalHPercentColumns", &CrossTab::TotalHPercentColumns,
                        IDS_TOTAL_H_PERCENT_COLUMNS, IDS_TOTAL_H_PERCENT_COLUMNS_HELP);
    AddListLinkProperty(horizontal, L"TotalExcludeColumns", &CrossTab::TotalExcludeColumns,
                        IDS_TOTAL_EXCLUDE_COLUMNS, IDS_TOTAL_EXCLUDE_COLUMNS_HELP);
    horizontal.Boolean(L"HTotalAtFirst", &CrossTab::HTotalAtFirst, IDS_H_TOTAL_AT_FIRST, IDS_H_TOTAL_AT_FIRST_HELP)
        .Default(false);

    const auto vertical = table.Group(L"VertSummary", IDS_VERT_SUMMARY, IDS_VERT_SUMMARY_HELP).In(qvpcAction).Members();
    AddListLinkProperty(vertical, L"VPercentColumns", &CrossTab::VPercentColumns,
                        IDS_V_PERCENT_COLUMNS, IDS_V_PERCENT_COLUMNS_HELP);
    AddListLinkProperty(vertical, L"TotalVPercentColumns", &CrossTab::TotalVPercentColumns,
                        IDS_TOTAL_V_PERCENT_COLUMNS, IDS_TOTAL_V_PERCENT_COLUMNS_HELP);
    vertical.Boolean(L"GroupAutoSum", &CrossTab::GroupAutoSum, IDS_GROUP_AUTO_SUM, IDS_GROUP_AUTO_SUM_HELP)
        .Default(true);
}
}

// Registers the properties of the grid under its class id. `table` is a local handle that is
// passed to each helper, and the helpers add their entries in the order of the calls, so moving a
// call moves its whole block of properties.
void BuildDetailGridPropertyTable()
{
    const PropertyTable<Grid> table(ClassId::DetailGrid);
    AddAppearance(table);
    AddBehaviour(table);
    AddPageColumns(table);
    AddPrintAdaptation(table);
    AddBlankRowsAndColumns(table);
    // Adding goes through InsertDetailColumn, so a column added here is undoable, selected and
    // scrolled into view. No Move is given, as it is for the groups: the order of the columns
    // follows the title tree, which MoveTitleCell changes.
    table.Collection(L"Columns", &Grid::Columns, IDS_COLUMNS, IDS_COLUMNS_HELP)
        .Add(InsertDetailColumn).Remove().DefaultIf([](Grid& grid) { return grid.Columns.IsEmpty(); });
    // Groups stand outside the title tree, so they can be moved directly by index. Like the
    // columns, the collection is at its default while it is empty.
    table.Collection(L"Groups", &Grid::Groups, IDS_GROUPS, IDS_GROUPS_HELP)
        .Add(InsertDetailGroup).Remove().Move(MoveObjectToIndex)
        .DefaultIf([](Grid& grid) { return grid.Groups.IsEmpty(); });
    // Bound to a method instead of a field: the property holds no value and leads to the title
    // layout dialog.
    table.Custom(L"TitleLayout", &Grid::ShowTitleLayoutDlg, IDS_TITLE_LAYOUT, IDS_TITLE_LAYOUT_HELP);
}

// Does the same for the cross-tab settings, which are a class of their own with their own id. The
// table is built whether or not a grid has IsCrossTab set.
void BuildCrossTabPropertyTable()
{
    const PropertyTable<CrossTab> table(ClassId::CrossTab);
    table.Integer(L"ListCols", &CrossTab::ListCols, IDS_LIST_COLS, IDS_LIST_COLS_HELP).In(qvpcAction).Default(1);
    table.Integer(L"SubtotalCols", &CrossTab::SubtotalCols, IDS_SUBTOTAL_COLS, IDS_SUBTOTAL_COLS_HELP)
        .In(qvpcAction).Default(0);
    table.Integer(L"TotalCols", &CrossTab::TotalCols, IDS_TOTAL_COLS, IDS_TOTAL_COLS_HELP).In(qvpcAction).Default(0);
    // The three field lists are registered with kRefreshNone, so a change to one asks for no
    // redraw of the design.
    AddListLinkProperty(table, L"HCrossFields", &CrossTab::HCrossFields, IDS_H_CROSS_FIELDS, IDS_H_CROSS_FIELDS_HELP)
        .In(qvpcAction).Refresh(kRefreshNone);
    AddListLinkProperty(table, L"VCrossFields", &CrossTab::VCrossFields, IDS_V_CROSS_FIELDS, IDS_V_CROSS_FIELDS_HELP)
        .In(qvpcAction).Refresh(kRefreshNone);
    AddListLinkProperty(table, L"DisabledSumFields", &CrossTab::DisabledSumFields,
                        IDS_DISABLED_SUM_FIELDS, IDS_DISABLED_SUM_FIELDS_HELP).In(qvpcAction).Refresh(kRefreshNone);

    const auto sort = table.Group(L"CrosstabSort", IDS_CROSSTAB_SORT, IDS_CROSSTAB_SORT_HELP).In(qvpcAction).Members();
    sort.Boolean(L"HResort", &CrossTab::HResort, IDS_H_RESORT, IDS_H_RESORT_HELP).Default(true);
    sort.Boolean(L"HSortAsc", &CrossTab::HSortAsc, IDS_H_SORT_ASC, IDS_H_SORT_ASC_HELP).Default(true);
    sort.Boolean(L"VResort", &CrossTab::VResort, IDS_V_RESORT, IDS_V_RESORT_HELP).Default(true);
    sort.Boolean(L"VSortAsc", &CrossTab::VSortAsc, IDS_V_SORT_ASC, IDS_V_SORT_ASC_HELP).Default(true);

    const auto period = table.Group(L"HCrossPeriod", IDS_H_CROSS_PERIOD, IDS_H_CROSS_PERIOD_HELP)
        .In(qvpcAction).Members();
    // The two date parameters below are shown or hidden by this value, so a change refreshes as a
    // change of the object. With a weaker refresh the property list could go on showing them after
    // the type went back to None.
    period.Enum(L"HCrossPeriodType", &CrossTab::HCrossPeriodType, FillPeriodTypeTable,
                IDS_H_CROSS_PERIOD_TYPE, IDS_H_CROSS_PERIOD_TYPE_HELP)
        .Refresh(kRefreshObjectChanged).Default(QVPeriodType::None);
    AddPeriodParameter(period, L"BeginDateParameter", &CrossTab::BeginDateParameter,
                       IDS_BEGIN_DATE_PARAMETER, IDS_BEGIN_DATE_PARAMETER_HELP);
    AddPeriodParameter(period, L"EndDateParameter", &CrossTab::EndDateParameter,
                       IDS_END_DATE_PARAMETER, IDS_END_DATE_PARAMETER_HELP);

    AddCrossSummaries(table);
    // The default is the constant of CrossTab itself, so the table does not repeat the format
    // text.
    table.CommandString(L"PercentFormat", &CrossTab::PercentFormat, IDS_PERCENT_FORMAT, IDS_PERCENT_FORMAT_HELP)
        .In(qvpcData).Default(CrossTab::kDefaultPercentFormat)
        .Edit([](CrossTab& crossTab, const std::wstring& format) {
            // The dialog is given the present format, and its answer is handed back as it is.
            return crossTab.Designer().Dialogs().EditNumericFormat(format);
        });
}
// clang-format on
}
