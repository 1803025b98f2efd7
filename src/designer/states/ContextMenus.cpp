// The items of the context menu: those of each state, and those that all have in common.
#include "designer/actions/MenuCommands.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "designer/states/LayoutStates.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSControl.h"
#include "model/data/DSRecordset.h"
#include "resources/strings/Menus.h"
#include "resources/strings/Toolbars.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// Fills context menus with command ids and their resource texts; choosing an item is handled
// elsewhere by its id. Each state's BuildContextMenu adds the items that suit the current
// selection, and BuildLayoutContextMenu adds those that depend on the designer's mode and
// settings. The groups of the states end with a separator, so that another group can follow
// directly. Items appear in the order of the calls, which makes the order of the statements the
// layout of the menu.
struct MenuItem
{
    UINT Id;
    UINT TextId;
};

// All zero, and AppendMenuItems knows it by its Id alone, so a command with id 0 would show up as
// a separator.
constexpr MenuItem kSeparator{};

// The controls of the insert menu, in the order in which it lists them; each item has the text of its type's row.
constexpr QVControlType kInsertMenuControls[] = {
    QVControlType::StaticBox,  QVControlType::FieldBox, QVControlType::SummaryBox, QVControlType::SystemVarBox,
    QVControlType::MemoBox,    QVControlType::ShapeBox, QVControlType::Line,       QVControlType::RichTextBox,
    QVControlType::PictureBox, QVControlType::Chart,    QVControlType::FreeGrid,   QVControlType::Barcode,
    QVControlType::SubReport,
};
// Stops the build when a type is missing from the list or is in it twice, so a new type of control
// must be added above.
static_assert(NamesEachControlTypeOnce(kInsertMenuControls), "every type of control has one item in the insert menu");

// The id carries the type as an offset: a type with the value 3 gets kMenuInsertControlBase + 3.
// The ids from the base up to the highest type value must therefore stay free of other commands.
constexpr MenuItem InsertItem(QVControlType type)
{
    return {kMenuInsertControlBase + static_cast<UINT>(type), ControlKindOf(type).MenuTextId};
}

void AppendMenuItems(HMENU menu, std::initializer_list<MenuItem> items)
{
    for (const auto& [id, textId] : items)
    {
        // The loaded text is a temporary that lives until AppendMenuW returns, which is long
        // enough because the menu keeps its own copy.
        if (id == kSeparator.Id)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING, id, LoadResString(textId).c_str());
    }
}

// The submenu belongs to the menu.
HMENU AppendSubmenu(HMENU menu, UINT textId)
{
    const HMENU submenu = CreatePopupMenu();
    // With MF_POPUP the id argument is the submenu's handle. It is attached while still empty, and
    // callers fill it through the returned handle afterwards.
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), LoadResString(textId).c_str());
    return submenu;
}

bool BelongsToDetailGrid(const ActionContext& context)
{
    // The kind of selection does not tell whose recordset or field it is, so the recordset itself
    // is asked.
    if (Selected<qvdssRecordset, qvdssField>(context))
        return SelectedRecordset(context).BelongsToDetailGrid();
    // Relies on the order of the enumeration: any kind placed between qvdssDetailGrid and
    // qvdssGroupFooter counts as part of the detail grid.
    return context.Selection.Kind() >= qvdssDetailGrid && context.Selection.Kind() <= qvdssGroupFooter;
}

bool IsParameterFolderSelected(const ActionContext& context)
{
    // The folder has no selection kind of its own. It counts as selected when the selection is the
    // report and the explorer's current object is the parameters node; without an explorer the
    // answer is false.
    CExplorerWnd* const explorer = context.Designer.Explorer();
    return Selected<qvdssReport>(context) && explorer &&
           explorer->GetSelectedObject() == &context.Report.ParametersNode;
}

void AppendColumnItems(HMENU menu)
{
    // Ends with its own separator, so the cell and column menus can both add it after their own
    // items.
    AppendMenuItems(menu, {{qvdaFreeGridColumnInsertLeft, IDS_MENU_INSERT_COLUMN_LEFT},
                           {qvdaFreeGridColumnInsertRight, IDS_MENU_INSERT_COLUMN_RIGHT},
                           {qvdaFreeGridColumnDelete, IDS_MENU_DELETE_COLUMN},
                           kSeparator});
}

void AppendRowItems(HMENU menu)
{
    AppendMenuItems(menu, {{qvdaFreeGridRowInsertUp, IDS_MENU_INSERT_ROW_ABOVE},
                           {qvdaFreeGridRowInsertDown, IDS_MENU_INSERT_ROW_BELOW},
                           {qvdaFreeGridRowDelete, IDS_MENU_DELETE_ROW},
                           kSeparator});
}

// clang-format off
void AppendDetailGridItems(HMENU menu)
{
    AppendMenuItems(menu, {
        {qvdaSetupDBQuery,            IDS_MENU_DETAIL_DATA_SOURCE},
        {qvdaAutoGenField,            IDS_MENU_GENERATE_FIELDS},
        {qvdaAutoGenColumn,           IDS_MENU_GENERATE_COLUMNS},
        kSeparator,
        {qvdaReportFieldCollection,   IDS_MENU_FIELDS},
        {qvdaReportGroupCollection,   IDS_MENU_GROUPS},
        {qvdaReportColumnCollection,  IDS_MENU_COLUMNS},
        {qvdaReportColumnTitleLayout, IDS_MENU_TITLE_LAYOUT},
        kSeparator,
    });
}

void AppendInsertSubmenu(HMENU menu, const CDSReport& report)
{
    const HMENU insert = AppendSubmenu(menu, IDS_MENU_INSERT);
    // Only the controls depend on this check. The sections and the other items below are added in
    // either case.
    if (report.AreLayoutCommandsEnabled())
    {
        const HMENU controls = AppendSubmenu(insert, IDS_MENU_CONTROLS);
        for (const QVControlType type : kInsertMenuControls)
            AppendMenuItems(controls, {InsertItem(type)});
    }
    // The submenu is created and attached as the argument is evaluated, so it stands below the
    // controls and above the items added to `insert` afterwards.
    AppendMenuItems(AppendSubmenu(insert, IDS_MENU_SECTIONS), {
        {qvdaInsertPageHeader,   IDS_MENU_PAGE_HEADER},
        {qvdaInsertPageFooter,   IDS_MENU_PAGE_FOOTER},
        kSeparator,
        {qvdaInsertReportHeader, IDS_MENU_REPORT_HEADER},
        {qvdaInsertReportFooter, IDS_MENU_REPORT_FOOTER},
        kSeparator,
        {qvdaInsertDetailGrid,   IDS_MENU_DETAIL_GRID},
    });
    AppendMenuItems(insert, {
        kSeparator,
        {qvdaInsertField,     IDS_MENU_FIELD},
        {qvdaInsertColumn,    IDS_MENU_COLUMN},
        {qvdaInsertGroup,     IDS_MENU_GROUP},
        {qvdaInsertParameter, IDS_MENU_PARAMETER},
    });
}
// clang-format on
}

void CUsualState::BuildContextMenu(HMENU menu, HWND source) const
{
    const ActionContext context(m_designer);
    // The order of the branches matters: a recordset or field of the detail grid is taken here, so
    // the next branch gets only those that belong elsewhere. Only one branch runs, and a selection
    // that fits none adds nothing.
    if (BelongsToDetailGrid(context))
    {
        // The aligned boxes are offered only when the menu was opened on the layout frame; the
        // same group section chosen from another window gets just the detail grid's items.
        if (Selected<qvdssGroupHeader, qvdssGroupFooter>(context) && source == m_designer.LayoutFrame())
        {
            AppendMenuItems(menu, {{kMenuInsertAlignedSummaryBox, IDS_MENU_INSERT_ALIGNED_SUMMARY_BOX},
                                   {kMenuInsertAlignedMemoBox, IDS_MENU_INSERT_ALIGNED_MEMO_BOX},
                                   kSeparator});
        }
        AppendDetailGridItems(menu);
    }
    else if (Selected<qvdssRecordset, qvdssField>(context))
    {
        AppendMenuItems(menu, {{qvdaSetupRecordsetDBQuery, IDS_MENU_RECORDSET_QUERY},
                               {qvdaAutoGenRecordsetField, IDS_MENU_GENERATE_RECORDSET_FIELDS},
                               {kMenuRecordsetFields, IDS_MENU_FIELDS},
                               kSeparator});
    }
    else if (Selected<qvdssReportHeader, qvdssReportFooter>(context))
    {
        AppendMenuItems(menu,
                        {{qvdaSectionMoveUp, IDS_MENU_MOVE_UP}, {qvdaSectionMoveDown, IDS_MENU_MOVE_DOWN}, kSeparator});
    }
    else if (IsParameterFolderSelected(context))
    {
        AppendMenuItems(menu, {{qvdaInsertParameter, IDS_MENU_NEW_PARAMETER}, kSeparator});
    }
}

void CSelectedState::BuildContextMenu(HMENU menu, HWND) const
{
    // The cast needs a selection that holds controls whenever this state builds the menu. Without
    // a single object the pointer is null, and only the items at the end are added.
    const auto* const control = static_cast<const CDSControl*>(Selection().Single());
    if (control && control->ControlType() == QVControlType::Chart)
    {
        AppendMenuItems(menu, {{kMenuAddChartSeries, IDS_MENU_ADD_CHART_SERIES},
                               {kMenuChartDataSource, IDS_MENU_CHART_DATA_SOURCE},
                               {kMenuGenerateChartFields, IDS_MENU_GENERATE_CHART_FIELDS},
                               kSeparator});
    }
    // Filling the cell makes sense only for a control that is alone in it and does not fill it
    // yet. There is no separator, so the item joins the group below.
    if (control && control->Cell().Controls.Count() == 1 && control->Dock != QVDockStyle::Fill)
        AppendMenuItems(menu, {{kMenuFillCell, IDS_MENU_FILL_CELL}});
    AppendMenuItems(menu, {{qvdaAutoSizeControl, IDS_MENU_AUTO_SIZE},
                           {qvdaFormatOrderBringToFront, IDS_MENU_BRING_TO_FRONT},
                           {qvdaFormatOrderSendToBack, IDS_MENU_SEND_TO_BACK},
                           kSeparator});
}

void CFreeGridState::BuildContextMenu(HMENU menu, HWND) const
{
    const QVSelectionObjectType kind = Selection().Kind();
    // A cell lies in a row and a column, so it gets the items of both. The kind is tested again
    // further down because the items that select its columns and rows must come after the one that
    // selects the grid.
    if (kind == qvdssFreeGridCell)
    {
        AppendMenuItems(
            menu,
            {{qvdaFreeGridCellMerge, IDS_MENU_MERGE_CELLS}, {qvdaFreeGridCellSplit, IDS_MENU_SPLIT_CELL}, kSeparator});
        AppendRowItems(menu);
        AppendColumnItems(menu);
    }
    else if (kind == qvdssFreeGridColumn)
    {
        // No separator here: the move items form one group with the insert and delete items, whose
        // list closes it.
        AppendMenuItems(menu, {{qvdaFreeGridColumnMoveLeft, IDS_MENU_MOVE_COLUMN_LEFT},
                               {qvdaFreeGridColumnMoveRight, IDS_MENU_MOVE_COLUMN_RIGHT}});
        AppendColumnItems(menu);
    }
    else if (kind == qvdssFreeGridRow)
    {
        AppendMenuItems(
            menu, {{qvdaFreeGridRowMoveUp, IDS_MENU_MOVE_ROW_UP}, {qvdaFreeGridRowMoveDown, IDS_MENU_MOVE_ROW_DOWN}});
        AppendRowItems(menu);
    }

    // Left out when the selection is a control, and offered for cells, columns and rows alike.
    if (kind != qvdssControl)
        AppendMenuItems(menu, {{kMenuSelectFreeGrid, IDS_MENU_SELECT_FREE_GRID}});
    if (kind == qvdssFreeGridCell)
    {
        AppendMenuItems(menu, {{kMenuSelectFreeGridColumns, IDS_MENU_SELECT_FREE_GRID_COLUMNS},
                               {kMenuSelectFreeGridRows, IDS_MENU_SELECT_FREE_GRID_ROWS}});
    }
    AppendMenuItems(menu, {{qvdaFreeGridSectionAutoHeight, IDS_MENU_FIT_SECTION_HEIGHT}, kSeparator});
}

void BuildLayoutContextMenu(const CDesignerWnd& designer, HMENU menu)
{
    if (designer.IsPageDesign())
    {
        AppendMenuItems(menu, {{kMenuShowFloatSection, IDS_MENU_SHOW_FLOAT_SECTION}});
        // The toolbar item needs its option to be on and the float section to be hidden; the item
        // above depends on page design alone.
        if (designer.Settings().HasOption(qvdoShowDetailGridToolbar) && !designer.Settings().ViewFloatSection)
            AppendMenuItems(menu, {{kMenuShowDetailGridToolbar, IDS_MENU_SHOW_DETAIL_GRID_TOOLBAR}});
        AppendMenuItems(menu, {kSeparator});
    }
    if (designer.IsDesigningSubReport())
        AppendMenuItems(menu, {{qvdaExitSubReportDesign, IDS_TAB_EXIT_SUB_REPORT}, kSeparator});

    // Dereferenced without a check, so the menu may be built only while the designer has a report.
    AppendInsertSubmenu(menu, *designer.Report());
    AppendMenuItems(
        AppendSubmenu(menu, IDS_MENU_PARAMETER_SOURCE),
        {{qvdaSetupParamDBQuery, IDS_MENU_PARAMETER_QUERY}, {qvdaAutoGenParameter, IDS_MENU_GENERATE_PARAMETERS}});
    AppendMenuItems(menu, {{qvdaReportParameterCollection, IDS_MENU_PARAMETERS},
                           {qvdaReportPaperSetting, IDS_MENU_PAPER_SETTINGS}});

    // Expanding by hand is offered only if the tree does not expand by itself and there is an
    // explorer to expand it in.
    if (!designer.Settings().HasOption(qvdoAutoExpandReportTree) && designer.Explorer())
        AppendMenuItems(menu, {{kMenuExpandReportTree, IDS_MENU_EXPAND_REPORT_TREE}});
    // Needs a detail grid to take the width from, and is not offered in page design.
    if (!designer.IsPageDesign() && designer.Report()->DetailGrid())
        AppendMenuItems(menu, {{kMenuAsDetailGridWidth, IDS_MENU_AS_DETAIL_GRID_WIDTH}});
    AppendMenuItems(menu, {kSeparator,
                           {qvdaEditPaste, IDS_MENU_PASTE},
                           {qvdaEditCopy, IDS_MENU_COPY},
                           {qvdaEditCut, IDS_MENU_CUT},
                           {qvdaEditDelete, IDS_MENU_DELETE}});
}
}
