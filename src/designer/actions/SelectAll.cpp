// What "select all" means for each kind of selection.
#include "controls/chart/DSChart.h"
#include "designer/actions/Action.h"
#include "designer/actions/FreeGridOperations.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/groups/DSGroup.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"

namespace QVDesign
{
namespace
{
// Widens the selection to the objects that belong with what is selected. CollectAll chooses them
// by the selection's kind and answers a Candidates: the kind to select them under, and a list of
// pointers copied from wherever they are kept. SelectAll then adds them one by one. The kind can
// differ from the current one, as a band leads to its controls and a recordset to its fields. A
// kind without a case yields an empty list, and the selection gains nothing.
struct Candidates
{
    Candidates() = default;
    Candidates(QVSelectionObjectType kind, const auto& objects) : Kind(kind), Objects(objects.begin(), objects.end()) {}

    QVSelectionObjectType Kind{};
    ObjectList Objects;
};

// Looks at the direct parent alone, which must exist.
bool IsInFreeGrid(const CDSObject& control)
{
    return control.Parent()->IsKindOf(ClassId::FreeGridCell);
}

Candidates ControlsOutsideFreeGrids(const ObjectList& containers)
{
    ObjectList controls;
    for (CDSObject* container : containers)
    {
        container->ForEachObject([&](CDSObject& object) {
            if (object.IsKindOf(ClassId::Control) && !IsInFreeGrid(object))
                controls.push_back(&object);
        });
    }
    return {qvdssControl, controls};
}

// For a control in a free grid, the grid is the limit; for one outside, it is the whole section
// that owns the cell, not just the cell.
Candidates ControlsBeside(const CDSControl& control)
{
    if (!IsInFreeGrid(control))
        return ControlsOutsideFreeGrids({&control.Cell().GetOwnerSection()});
    const CDSFreeGrid& grid = static_cast<CDSFreeGridCell&>(control.Cell()).Grid();
    ObjectList controls;
    for (int row = 1; row <= grid.RowCount; ++row)
    {
        for (int column = 1; column <= grid.ColumnCount; ++column)
        {
            // Rows and columns count from 1, so 2 rows and 3 columns are visited from (1, 1) to
            // (2, 3). A position may have no cell, and a cell covered by another is passed over.
            if (const auto* const cell = grid.FindCell(row, column); cell && cell->FreeCell && !cell->CoveringCell)
                controls.insert(controls.end(), cell->Controls.begin(), cell->Controls.end());
        }
    }
    return {qvdssControl, controls};
}

// The direction comes from the selected track, so a row gathers rows and a column gathers columns.
ObjectList TracksBeside(const CDSFreeGridTrack& track)
{
    ObjectList tracks;
    for (int index = 1; index <= track.Grid().Count(track.Direction); ++index)
        tracks.push_back(&track.Grid().Track(track.Direction, index));
    return tracks;
}

ObjectList AllCellsOf(CDSFreeGrid& grid)
{
    return GetCellsInRange(grid, {{1, 1}, {grid.RowCount, grid.ColumnCount}});
}

Candidates CollectAll(const ActionContext& context)
{
    const CDSDetailGrid* const grid = DetailGridOf(context.Report);
    // The selection must not be empty, because its first object is used before the kind is known.
    CDSObject* const parent = context.Selection.First()->Parent();
    switch (context.Selection.Kind())
    {
    // Here the search covers all selected bands, so two selected headers give the controls of
    // both.
    case qvdssReport:
    case qvdssPageHeader:
    case qvdssPageFooter:
    case qvdssReportHeader:
    case qvdssReportFooter:
    case qvdssGroupHeader:
    case qvdssGroupFooter: return ControlsOutsideFreeGrids(context.Selection.Objects());
    case qvdssControl: return ControlsBeside(context.First<CDSControl>());
    case qvdssColumn: return {qvdssColumn, grid->Columns};
    // Whether the content or one of its cells is selected, the result is cells, under the cell
    // kind.
    case qvdssColumnContent:
    case qvdssColumnContentCell: return {qvdssColumnContentCell, grid->ColumnContent().Cells};
    case qvdssColumnTitle:
    case qvdssColumnTitleCell: return {qvdssColumnTitleCell, grid->ColumnTitle().Cells};
    case qvdssGroup: return {qvdssGroup, grid->Groups};
    case qvdssRecordset:
    case qvdssField: return {qvdssField, SelectedRecordset(context).Fields};
    case qvdssParameter: return {qvdssParameter, context.Report.Parameters};
    case qvdssChartAxis: return {qvdssChartAxis, static_cast<CDSChart*>(parent)->Axes()};
    case qvdssChartSeries: return {qvdssChartSeries, static_cast<CDSChart*>(parent)->Series};
    case qvdssFreeGridColumn:
    case qvdssFreeGridRow: return {context.Selection.Kind(), TracksBeside(context.First<CDSFreeGridTrack>())};
    case qvdssFreeGridCell: return {qvdssFreeGridCell, AllCellsOf(context.First<CDSFreeGridCell>().Grid())};
    default: return {};
    }
}
}

void SelectAll(const ActionContext& context)
{
    const SelectionUpdate update(context.Selection);
    const auto [kind, objects] = CollectAll(context);
    // The list is a copy, so a change of the selection cannot disturb the loop.
    for (CDSObject* object : objects)
        context.Selection.Add(*object, true, kind);
}
}
