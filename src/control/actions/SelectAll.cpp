// What "select all" means for each kind of selection.
#include "control/actions/Action.h"
#include "controls/chart/DSChart.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"

namespace QVDesign
{
namespace
{
// The iterator pair converts each element to the element type of ObjectList, so one function
// serves columns, cells, groups, fields, parameters and series.
template <typename Objects>
ObjectList ListOf(const Objects& objects)
{
    return {objects.begin(), objects.end()};
}

// Looks at the direct parent only: a control in a free-grid cell counts, while the free grid
// itself, placed in a section, does not.
bool IsInFreeGrid(const CDSObject& control)
{
    return control.Parent()->IsKindOf(ClassId::FreeGridCell);
}

ObjectList ControlsOutsideFreeGrids(const ObjectList& containers)
{
    ObjectList controls;
    for (CDSObject* container : containers)
    {
        // The walk also meets objects that are not controls, hence the test of the class.
        container->ForEachObject([&](CDSObject& object) {
            if (object.IsKindOf(ClassId::Control) && !IsInFreeGrid(object))
                controls.push_back(&object);
        });
    }
    return controls;
}

ObjectList CollectAll(const ActionContext& context)
{
    const CDSDetailGrid* const grid = context.Report.DetailGrid();
    // Read for the two chart cases, but evaluated for each kind, so the selection must have a
    // first object.
    CDSObject* const parent = context.Selection.First()->Parent();
    switch (context.Selection.Kind())
    {
    // With several sections selected, the controls of each are collected, not just those of the
    // first.
    case qvdssReport:
    case qvdssPageHeader:
    case qvdssPageFooter:
    case qvdssReportHeader:
    case qvdssReportFooter:
    case qvdssGroupHeader:
    case qvdssGroupFooter: return ControlsOutsideFreeGrids(context.Selection.Objects());
    // One selected control widens to the whole section that owns its cell. Only the first control
    // decides which section that is.
    case qvdssControl: return ControlsOutsideFreeGrids({&context.First<CDSControl>().Cell().GetOwnerSection()});
    case qvdssColumn: return ListOf(grid->Columns);
    case qvdssColumnContent:
    case qvdssColumnContentCell: return ListOf(grid->ColumnContent().Cells);
    case qvdssColumnTitle:
    case qvdssColumnTitleCell: return ListOf(grid->ColumnTitle().Cells);
    case qvdssGroup: return ListOf(grid->Groups);
    case qvdssRecordset:
    // A field leads to its siblings, and a recordset to the fields inside it.
    case qvdssField: return ListOf(SelectedRecordset(context).Fields);
    case qvdssParameter: return ListOf(context.Report.Parameters);
    case qvdssChartAxis: return ListOf(static_cast<CDSChart*>(parent)->Axes());
    case qvdssChartSeries: return ListOf(static_cast<CDSChart*>(parent)->Series);
    default: return {};
    }
}
}

// CollectAll runs once and its list is complete before the first Select, so the changing selection
// cannot alter what is being collected. For a kind without a case the list is empty and the loop
// does nothing.
void SelectAll(const ActionContext& context)
{
    const SelectionUpdate update(context.Selection);
    for (CDSObject* object : CollectAll(context))
        object->Select(true);
}
}
