// The actions on the cells, the columns and the rows of a free grid.
#include "designer/actions/Action.h"
#include "designer/actions/FreeGridOperations.h"
#include "grids/free/FreeGridMementos.h"
#include "model/controls/EditOperations.h"
#include "model/undo/ObjectEdits.h"

namespace QVDesign
{
namespace
{
// Supplies the rules and handlers for editing a free grid, with the axis as a template argument so
// that columns and rows share their code. The rules test the kind of the selection before they
// cast its objects, and the handlers rely on their rule having passed. For inserting and deleting,
// a selected cell can stand for its column or row, but moving needs the column or row itself.
// Merging and splitting record the whole grid in an undo group before they touch the spans.
constexpr Axis kColumns = Axis::X;
constexpr Axis kRows = Axis::Y;

constexpr ActionRule OnCells = Selected<qvdssFreeGridCell>;

template <Axis Direction>
bool OnTracks(const ActionContext& context)
{
    return context.Selection.Kind() == (Direction == kColumns ? qvdssFreeGridColumn : qvdssFreeGridRow);
}

template <Axis Direction>
bool OnTracksOrCells(const ActionContext& context)
{
    return OnTracks<Direction>(context) || OnCells(context);
}

// The first selected column or row, or that of the first selected cell.
CDSFreeGridTrack& GetTargetTrack(const ActionContext& context, Axis direction)
{
    // Anything that is not a cell is cast to a track unchecked, so callers must first make sure,
    // as OnTracksOrCells does, that cells or tracks of this direction are selected.
    if (!OnCells(context))
        return context.First<CDSFreeGridTrack>();
    const auto& cell = context.First<CDSFreeGridCell>();
    return cell.Grid().Track(direction, direction == kColumns ? cell.Key.Column : cell.Key.Row);
}

bool CanMerge(const ActionContext& context)
{
    // OnCells has to come first, since IsWholeCellRangeSelected casts the objects to cells and
    // needs at least one. Six cells that fill 2 rows by 3 columns pass; three in an L shape span 2
    // by 2, which makes 4, and are refused.
    return OnCells(context) && !context.Selection.IsSingle() && IsWholeCellRangeSelected(context.Selection);
}

bool CanSplit(const ActionContext& context)
{
    // A span above 1 in either direction is enough: a cell of 1 row by 2 columns counts as merged.
    const auto isMerged = [](const CDSFreeGridCell* cell) { return cell->RowSpan > 1 || cell->ColSpan > 1; };
    return OnCells(context) && std::ranges::all_of(context.Selection.As<CDSFreeGridCell>(), isMerged);
}

void Merge(const ActionContext& context)
{
    const FreeGridCellRange range = GetSelectedCellRange(context.Selection);
    CDSFreeGrid& grid = context.First<CDSFreeGridCell>().Grid();
    // The top left cell of the range takes the spans, whichever cell was selected first.
    CDSFreeGridCell& cell = grid.GetOrCreateCellAt(range.First.Row, range.First.Column);

    const UndoGroup step(grid.History());
    grid.History().Push<CFreeGridMemento>(grid);
    cell.SetSpans(range.RowCount(), range.ColumnCount());
    cell.Select();
}

void Split(const ActionContext& context)
{
    auto& cell = context.First<CDSFreeGridCell>();
    // Worked out before the spans go back to 1, because the parts to select are those that the
    // merged cell has covered until now. At row 2, column 3 with spans of 2 by 2, these are rows 2
    // to 3 and columns 3 to 4.
    const FreeGridCellRange spanned{cell.Key, cell.LastKey()};

    const UndoGroup step(cell.History());
    cell.History().Push<CFreeGridMemento>(cell.Grid());
    // A split whose parts cannot all be selected is taken back with the rest.
    const ScopeFail revert([&step] { step.Revert(); });
    cell.SetSpans(1, 1);
    const SelectionUpdate update(context.Selection);
    for (CDSObject* part : GetCellsInRange(cell.Grid(), spanned))
        part->Select(true);
}

// A grid at its limit cannot grow, and says so wherever the insertion is offered.
template <Axis Direction>
bool CanInsert(const ActionContext& context)
{
    if (!OnTracksOrCells<Direction>(context))
        return false;
    const CDSFreeGrid& grid = GetTargetTrack(context, Direction).Grid();
    // Asks about the count after the insertion: with 4 columns, whether 5 are allowed.
    return grid.AllowsCount(Direction, grid.Count(Direction) + 1);
}

// The new track takes the index it is given, so offset 0 puts it before the target and 1 after it.
// From column 3, inserting to the left uses index 3 and to the right index 4.
template <Axis Direction, int Offset>
void Insert(const ActionContext& context)
{
    const CDSFreeGridTrack& track = GetTargetTrack(context, Direction);
    track.Grid().InsertTrack(Direction, track.Index + Offset);
}

template <Axis Direction, int Step>
bool CanMove(const ActionContext& context)
{
    if (!OnTracks<Direction>(context))
        return false;
    const auto& track = context.First<CDSFreeGridTrack>();
    // Tracks count from 1. Of three columns, the first cannot move left to 0 and the last cannot
    // move right to 4.
    return track.Index + Step >= 1 && track.Index + Step <= track.Grid().Count(Direction);
}

// True if there is a neighbour on at least one side; a grid's only column or row fails both tests.
template <Axis Direction>
bool CanMoveAtAll(const ActionContext& context)
{
    return CanMove<Direction, -1>(context) || CanMove<Direction, +1>(context);
}

// Neither this nor MoveFreeGridTrack tests the new index, so CanMove must have passed for the same
// step.
template <int Step>
void Move(const ActionContext& context)
{
    auto& track = context.First<CDSFreeGridTrack>();
    MoveFreeGridTrack(track, track.Index + Step);
}

// An action has no argument that could say where to move to.
void DoNothing(const ActionContext&) {}

template <Axis Direction>
void Delete(const ActionContext& context)
{
    // Selected columns and rows are left to the general delete action, which works on the
    // selection. With cells selected, the track of the first one is deleted directly, so MayDelete
    // has to be asked here.
    if (!OnCells(context))
        context.Controller.DoAction(qvdaEditDelete);
    else if (MayDelete(context))
        DeleteObject(GetTargetTrack(context, Direction));
}

bool InFreeGrid(const ActionContext& context)
{
    return context.Controller.EditedFreeGrid() != nullptr;
}

// Puts the section's lower edge at that of the grid: a top of 20 and a height of 130 give 150
// pixels. It goes by the edited grid, whatever is selected, and relies on InFreeGrid for there
// being one.
void FitSectionHeight(const ActionContext& context)
{
    // The float section is as large as the page.
    const CDSFreeGrid& grid = *context.Controller.EditedFreeGrid();
    if (grid.Cell().Kind != CellKind::Float)
        SetSectionHeight(grid.Cell().GetOwnerSection(), grid.Top.Pixels + grid.Height.Pixels);
}

// clang-format off
constexpr Action kActions[] = {
    {qvdaFreeGridCellMerge,         CanMerge,                  Merge},
    {qvdaFreeGridCellSplit,         CanSplit,                  Split},
    {qvdaFreeGridColumnInsertLeft,  CanInsert<kColumns>,       Insert<kColumns, 0>},
    {qvdaFreeGridColumnInsertRight, CanInsert<kColumns>,       Insert<kColumns, 1>},
    {qvdaFreeGridColumnMoveLeft,    CanMove<kColumns, -1>,     Move<-1>},
    {qvdaFreeGridColumnMoveRight,   CanMove<kColumns, +1>,     Move<+1>},
    {qvdaFreeGridColumnMoveTo,      CanMoveAtAll<kColumns>,    DoNothing},
    {qvdaFreeGridColumnDelete,      OnTracksOrCells<kColumns>, Delete<kColumns>},
    {qvdaFreeGridRowInsertUp,       CanInsert<kRows>,          Insert<kRows, 0>},
    {qvdaFreeGridRowInsertDown,     CanInsert<kRows>,          Insert<kRows, 1>},
    {qvdaFreeGridRowMoveUp,         CanMove<kRows, -1>,        Move<-1>},
    {qvdaFreeGridRowMoveDown,       CanMove<kRows, +1>,        Move<+1>},
    {qvdaFreeGridRowMoveTo,         CanMoveAtAll<kRows>,       DoNothing},
    {qvdaFreeGridRowDelete,         OnTracksOrCells<kRows>,    Delete<kRows>},
    {qvdaFreeGridSectionAutoHeight, InFreeGrid,                FitSectionHeight},
};
// clang-format on
}

std::span<const Action> GetFreeGridActions()
{
    return kActions;
}
}
