// Copying and pasting the detail grid, its columns, its groups and its cross tab.
#include <ranges>

#include "designer/clipboard/CopyCutPasteStates.h"
#include "designer/clipboard/PastedNames.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/detail/DetailGridMementos.h"
#include "grids/groups/DSGroup.h"
#include "model/undo/ObjectEdits.h"
#include "model/undo/ObjectMementos.h"
#include "resources/strings/Messages.h"

namespace QVCopyCutPaste
{
namespace
{
// Copies and pastes the detail grid and its parts, each with its own way of being undone. A pasted
// grid takes the place of the old one, which is deleted beforehand; columns and groups are added
// to the grid that is there; a cross tab is loaded over the present one. Names that are already in
// use are replaced after loading. A column is handled as a run of this many scratch objects, and
// storing, reading and building must agree on their order.
constexpr size_t kObjectsPerColumn = 3;

// Null for a group title cell.
CDSColumn* ColumnOf(CDSObject* selected)
{
    const auto* const cell = dynamic_cast<CDSColumnCell*>(selected);
    // Anything that is not a column cell is cast without a check, so this may be called only for
    // the kinds that GetState maps to the column state.
    return cell ? cell->Column : static_cast<CDSColumn*>(selected);
}

CDSColumn& BuildColumn(CDSDetailGrid& grid, std::span<const EngineObject, kObjectsPerColumn> scratch)
{
    const auto name = scratch[0].Get<std::wstring>(L"Name");
    // Tested before the column is added, since afterwards the column itself could make its name
    // look taken.
    const bool unique = !name.empty() && grid.Report().IsColumnNameUnique(name);
    CDSColumn& column = grid.AddDetailColumn(false);
    LoadPasted(column, scratch[0]);
    LoadPasted(*column.ContentCell, scratch[1]);
    LoadPasted(*column.TitleCell, scratch[2]);
    if (!unique)
        column.Rename(grid.Report().MakeUniqueColumnName());
    return column;
}

void RenamePastedGroup(CDSGroup& group, const PastedNames& names)
{
    // Looks at the name that came with the load, so the group has to be loaded by now.
    if (!names.IsFree(group.Name))
        group.Rename(group.Report().MakeUniqueGroupName());
}
}

ScratchList CStateCCPDetailGrid::StoreSelection() const
{
    return {StoreObject(*Report().DetailGrid())};
}

bool CStateCCPDetailGrid::ConfirmPaste() const
{
    return ConfirmOverwrite(Report().DetailGrid() != nullptr, IDS_ASK_REPLACE_DETAIL_GRID);
}

void CStateCCPDetailGrid::RecordPasteUndo() const
{
    // The old grid has to go before BuildPastedObjects creates the new one; without a grid there
    // is nothing to record.
    if (CDSDetailGrid* const grid = DetailGridOf(Report()))
        DeleteObject(*grid);
}

void CStateCCPDetailGrid::BuildPastedObjects(const ScratchList& pasted) const
{
    PastedNames names(Report());
    Report().CreateDetailGrid();
    CDSDetailGrid& grid = *DetailGridOf(Report());
    BuildAdded(grid, pasted.front());
    for (CDSGroup* group : grid.Groups)
        RenamePastedGroup(*group, names);
    FinishPastedBand(grid, names);
}

ObjectList CStateCCPColumn::GetCopiedSelection() const
{
    ObjectList copied;
    // The pointer that ColumnOf answers serves as the condition: null drops a group title cell.
    // The list keeps the selected objects themselves, not their columns.
    std::ranges::copy_if(Selection().Objects(), std::back_inserter(copied), ColumnOf);
    return copied;
}

ScratchList CStateCCPColumn::StoreSelection() const
{
    ScratchList stored;
    for (CDSColumn* column : GetCopiedSelection() | std::views::transform(ColumnOf))
    {
        stored.insert(stored.end(),
                      {StoreObject(*column), StoreObject(*column->ContentCell), StoreObject(*column->TitleCell)});
    }
    return stored;
}

ScratchList CStateCCPColumn::ReadPastedObjects(std::span<const std::byte>) const
{
    ScratchList pasted;
    // Each pass adds three objects, so the count is a multiple of three and never zero.
    // BuildPastedObjects relies on this when it splits the list.
    do
    {
        for (const ObjectKind kind : {ObjectKind::Column, ObjectKind::ColumnContentCell, ObjectKind::ColumnTitleCell})
            pasted.push_back(ReadScratch(kind));
    } while (!Serialiser().IsAtEnd());
    return pasted;
}

void CStateCCPColumn::RecordPasteUndo() const
{
    // One record of the whole grid covers all the columns to come, which is why BuildColumn
    // records none.
    History().Push<CDetailGridMemento>(*DetailGridOf(Report()));
}

void CStateCCPColumn::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSDetailGrid& grid = *DetailGridOf(Report());
    PastedNames names(Report());
    std::vector<CDSColumn*> columns;
    // Two columns arrive as six objects: the first pass takes 0 to 2, the second 3 to 5, and then
    // the rest is empty.
    for (std::span rest(pasted); !rest.empty(); rest = rest.subspan(kObjectsPerColumn))
    {
        CDSColumn& column = BuildColumn(grid, rest.first<kObjectsPerColumn>());
        names.RenamePastedControls(*column.TitleCell);
        names.RenamePastedControls(*column.ContentCell);
        columns.push_back(&column);
    }
    // Done once, when all the columns are in place and named.
    grid.SyncColumnsWithTitleTree();
    Design().NotifyObservers(kEventObjectListChanged, &grid);

    const SelectionUpdate update(Selection());
    // Going backwards, the first pasted column is selected last: A, B, C are selected as C, B, A.
    for (const CDSColumn* column : columns | std::views::reverse)
        column->ContentCell->Select(true);
}

ScratchList CStateCCPGroup::StoreSelection() const
{
    // The selection may be a group or something directly inside it, such as its header; either way
    // the whole group is stored.
    return {StoreObject(*SelectedOrOwner<CDSGroup>())};
}

void CStateCCPGroup::BuildPastedObjects(const ScratchList& pasted) const
{
    PastedNames names(Report());
    CDSGroup& group = DetailGridOf(Report())->AddGroup();
    BuildAdded(group, pasted.front());
    RenamePastedGroup(group, names);
    Design().NotifyObservers(kEventObjectRenamed, &group);
    FinishPastedBand(group, names);
}

bool CStateCCPCrossTab::CanPasteInto() const
{
    // The other two steps use the grid without a test and depend on this check.
    return DetailGridOf(Report()) && DetailGridOf(Report())->IsCrossTab;
}

void CStateCCPCrossTab::RecordPasteUndo() const
{
    PushPropertyMementoFlags(DetailGridOf(Report())->CrossTab(), kRefreshRepaint, true);
}

void CStateCCPCrossTab::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSCrossTab& crossTab = DetailGridOf(Report())->CrossTab();
    // Marked before the load, so a load that breaks off halfway still leaves the design marked as
    // changed.
    Designer().SetDirty(true);
    LoadPasted(crossTab, pasted.front());
    Design().NotifyObservers(kEventObjectListChanged | kEventValuesChanged, &crossTab);
}
}
