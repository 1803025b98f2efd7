// What the context menu's own commands do.
#include "designer/actions/MenuCommands.h"

#include "controls/chart/DSChart.h"
#include "controls/text/DSSummaryBox.h"
#include "designer/bands/BandWindowView.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/columns/DSColumnSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "model/controls/ControlMementos.h"
#include "model/controls/EditOperations.h"
#include "model/data/DSRecordset.h"

namespace QVDesign
{
namespace
{
// Carries out the menu commands that are not actions; FindMenuCommand looks them up by id in a
// table of rules and handlers. The three toggles also have a rule for their check mark, and their
// handlers negate that same rule, so the mark and the effect cannot disagree. Handlers for
// selected objects cast the first one unchecked and rely on the rule in their row. FillCell and
// InsertAlignedBox change the report here, in an undo group, and notify the observers at the end.
bool InPageDesign(const ActionContext& context)
{
    return context.Designer.IsPageDesign();
}

bool ShowsFloatSection(const ActionContext& context)
{
    return context.Designer.Settings().ViewFloatSection;
}

void ToggleFloatSection(const ActionContext& context)
{
    context.Designer.SetViewFloatSection(!ShowsFloatSection(context));
}

bool ShowsGridToolbar(const ActionContext& context)
{
    return context.Designer.BandContainer().GridToolbar().IsShown();
}

void ToggleGridToolbar(const ActionContext& context)
{
    // A report can be without a detail grid; then the toolbar is left as it is, too.
    CDSDetailGrid* const grid = DetailGridOf(context.Report);
    if (!grid)
        return;
    // Read before the toolbar changes, so that the toolbar and the column ruler get the same
    // value. Asking again after Show would turn the ruler the other way.
    const bool show = !ShowsGridToolbar(context);
    context.Designer.BandContainer().GridToolbar().Show(show);
    if (Allowed<qvdoShowDetailGridColumnRuler>(context))
        ColumnRulerOf(*grid).Show(show);
}

bool FollowsGridWidth(const ActionContext& context)
{
    return context.Designer.Settings().AsDetailGridWidth;
}

void ToggleGridWidth(const ActionContext& context)
{
    context.Designer.SetAsDetailGridWidth(!FollowsGridWidth(context));
}

void ExpandReportTree(const ActionContext& context)
{
    // The command is enabled at all times, so a missing explorer has to be dealt with here.
    if (CExplorerWnd* const explorer = context.Designer.Explorer())
    {
        explorer->FollowSelection();
        explorer->Focus();
    }
}

// The rule admits a field as well as a recordset, because SelectedRecordset finds the recordset
// from either.
void EditRecordsetFields(const ActionContext& context)
{
    SelectedRecordset(context).EditFieldsCollection();
}

void FillCell(const ActionContext& context)
{
    auto& control = context.First<CDSControl>();
    // Checked before the undo group opens, so that filling a cell twice leaves one step and not
    // two.
    if (control.Dock == QVDockStyle::Fill)
        return;
    const UndoGroup step(control.History());
    control.History().Push<CControlDockMemento>(control);
    control.Dock = QVDockStyle::Fill;
    control.BringToFront();
    context.Controller.Design().NotifyObservers(kEventValuesChanged);
}

// The box goes into the selected group band, above or below the column at which the menu was opened.
template <QVControlType Type>
void InsertAlignedBox(const ActionContext& context)
{
    auto& band = context.First<CDSSectionBase>();
    // Only the x of the menu point matters, as it picks the column; y is a fixed 1. The point is
    // first brought into the band window's coordinates and then freed of the zoom.
    const POINT point =
        band.Designer().Settings().Unzoomed(POINT{BandWindowOf(band).ToClient(context.Controller.MenuPoint()).x, 1});
    const auto* const columnCell =
        static_cast<CDSColumnContentCell*>(DetailGridOf(context.Report)->ColumnContent().CellAt(point));
    // With no column under the point, it stops before the undo group opens and before any box
    // exists.
    if (!columnCell)
        return;

    const UndoGroup step(band.History());
    const int x = context.Designer.Settings().Unzoomed(point.x) - band.Cell().CellRect().left;
    // The rectangle gives a position only, with no width or height; the height is taken from the
    // band below.
    CDSControl& box = *CreateControlFromDrag(band.Cell(), RectAt(x, point.y, 0, 0), Type);
    box.AlignColumn.Load(columnCell->Column->Name);
    box.Height.SetPixelsY(band.Height.Pixels, band.Scale());
    // Comes after the column and the height are set, so that the layout takes both into account.
    box.RelayoutControl();
    // The cast holds because the box was created with this very type. It compiles for a memo box
    // as well, but does not run there.
    if (Type == QVControlType::SummaryBox)
        static_cast<CDSSummaryBox&>(box).SetDataField(columnCell->GetDataField());
    context.Controller.Design().NotifyObservers(kEventValuesChanged);
}

// Judges by the first selected object alone, which is the one that the chart handlers cast to
// CDSChart.
bool ChartSelected(const ActionContext& context)
{
    return context.Selection.First()->IsKindOf(ClassId::Chart);
}

void AddSeries(const ActionContext& context)
{
    AddChartSeries(context.First<CDSChart>());
}

void EditChartQuery(const ActionContext& context)
{
    context.First<CDSChart>().Recordset().EditQuerySettings();
}

void GenerateChartFields(const ActionContext& context)
{
    context.First<CDSChart>().Recordset().GenerateFieldsFromQuery();
}

// The parent of a cell, a column or a row is the grid, which takes the place of its parts in the
// selection.
void SelectFreeGrid(const ActionContext& context)
{
    context.Selection.First()->Parent()->Select();
}

template <Axis Direction>
void SelectTracksOfCells(const ActionContext& context)
{
    const SelectionUpdate update(context.Selection);
    // Several cells may lead to the same track: those at row 1 and row 3 of column 2 both select
    // column 2. Selecting with true keeps the tracks of the earlier cells selected.
    for (const CDSFreeGridCell* cell : context.Selection.As<CDSFreeGridCell>())
        cell->Grid().Track(Direction, Direction == Axis::X ? cell->Key.Column : cell->Key.Row).Select(true);
}

constexpr ActionRule FreeGridPartSelected = Selected<qvdssFreeGridColumn, qvdssFreeGridRow, qvdssFreeGridCell>;
constexpr ActionRule GroupBandSelected = Selected<qvdssGroupHeader, qvdssGroupFooter>;
// A chart is enough for adding a series, but the two commands that work on its query also need the
// option to modify database settings.
constexpr ActionRule CanEditChartQuery = AllOf<ChartSelected, Allowed<qvdoCanModifyDBSettings>>;

// clang-format off
constexpr MenuCommand kCommands[] = {
    {kMenuShowFloatSection,        InPageDesign,                         ToggleFloatSection, ShowsFloatSection},
    {kMenuShowDetailGridToolbar,   InPageDesign,                         ToggleGridToolbar,  ShowsGridToolbar},
    {kMenuAsDetailGridWidth,       Always,                               ToggleGridWidth,    FollowsGridWidth},
    {kMenuExpandReportTree,        Always,                               ExpandReportTree},
    {kMenuRecordsetFields,         Selected<qvdssRecordset, qvdssField>, EditRecordsetFields},
    {kMenuFillCell,                Selected<qvdssControl>,               FillCell},
    {kMenuInsertAlignedSummaryBox, GroupBandSelected,                    InsertAlignedBox<QVControlType::SummaryBox>},
    {kMenuInsertAlignedMemoBox,    GroupBandSelected,                    InsertAlignedBox<QVControlType::MemoBox>},
    {kMenuAddChartSeries,          ChartSelected,                        AddSeries},
    {kMenuChartDataSource,         CanEditChartQuery,                    EditChartQuery},
    {kMenuGenerateChartFields,     CanEditChartQuery,                    GenerateChartFields},
    {kMenuSelectFreeGrid,          FreeGridPartSelected,                 SelectFreeGrid},
    {kMenuSelectFreeGridColumns,   Selected<qvdssFreeGridCell>,          SelectTracksOfCells<Axis::X>},
    {kMenuSelectFreeGridRows,      Selected<qvdssFreeGridCell>,          SelectTracksOfCells<Axis::Y>},
};
// clang-format on
}

const MenuCommand* FindMenuCommand(UINT id)
{
    const MenuCommand* const found = std::ranges::find(kCommands, id, &MenuCommand::Id);
    // The search returns the end of the table when no id matches; that pointer must not be
    // dereferenced, so callers get null instead.
    return found != std::end(kCommands) ? found : nullptr;
}
}
