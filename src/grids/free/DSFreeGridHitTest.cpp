// What part of a free grid lies under the mouse, and what a click there selects.
#include <span>

#include "grids/free/DSFreeGrid.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// How near the mouse has to come to a line, and how deep the strips along the top and the left edge are.
constexpr int kReach = 3;
// Edge length of the square handle before scaling; GetMoveHandleRect converts it for the screen.
constexpr int kMoveHandleSize = 16;
}

bool CDSFreeGrid::IsEditedInFreeGridState() const
{
    return Interaction().EditedFreeGrid() == this;
}

// The handle wants to sit at the grid's left edge, one HandleSize() above its top, and is then
// pushed back into the containing cell. With a cell from 0 to 100, a scaled size of 16 and a grid
// that starts at 95, the left edge becomes min(95, 84) = 84. The maximum is taken last, so in a
// cell smaller than the handle the cell's left and top edges win.
RECT CDSFreeGrid::GetMoveHandleRect() const
{
    const RECT grid = GetBandRect();
    const RECT& cell = Cell().CellRect();
    const int size = ScaleToScreen(kMoveHandleSize);
    return RectAt(std::max(std::min(grid.left, cell.right - size), cell.left),
                  std::max(std::min(grid.top - HandleSize(), cell.bottom - size), cell.top), size, size);
}

// The handle usually lies above the band, so the band rectangle alone would miss it. It counts
// here whether or not the grid is being edited, unlike in HitTestFreeGrid.
bool CDSFreeGrid::ContainsBandPoint(POINT point) const
{
    return Contains(GetMoveHandleRect(), point) || Contains(GetBandRect(), point);
}

CDSFreeGridTrack* CDSFreeGrid::TrackAt(Axis direction, int position, int reach) const
{
    // Tracks beyond the count can still exist as hidden parts, so the search is limited to the
    // first Count of them.
    const std::span tracks(Tracks(direction).begin(), Count(direction));
    // This is a binary search, so it needs track ends that never decrease, as PlaceTracks leaves
    // them. It finds the first track whose end plus reach is not before the position. With ends at
    // 50 and 100 and no reach, 50 gives the first track and 51 the second; with a reach of 3, 53
    // still gives the first. A position before the grid also gives the first track, and one past
    // the last end plus reach gives null.
    const auto found = std::ranges::partition_point(
        tracks, [&](const CDSFreeGridTrack* track) { return track->End() + reach < position; });
    return found == tracks.end() ? nullptr : *found;
}

CDSFreeGridCell* CDSFreeGrid::CellAtPoint(POINT point)
{
    const CDSFreeGridTrack* const column = TrackAt(Axis::X, point.x);
    const CDSFreeGridTrack* const row = TrackAt(Axis::Y, point.y);
    // TrackAt answers with the first track for points left of or above the grid, so the band has
    // to be checked as well.
    if (!Contains(GetBandRect(), point) || !column || !row)
        return nullptr;
    // The cell is made if it does not exist yet, so even a mere question about a point can add a
    // cell to the grid.
    CDSFreeGridCell& cell = GetOrCreateCellAt(row->Index, column->Index);
    return cell.CoveringCell ? cell.CoveringCell : &cell;
}

CDSCellRoot* CDSFreeGrid::GetCellAtPoint(POINT point)
{
    return CellAtPoint(point);
}

// A line counts only where it is drawn, which is not inside a spanning cell.
FreeGridHit CDSFreeGrid::HitTestGridLine(POINT point)
{
    // Of several tracks that end in one place the last is taken, so that one without a size can be opened again.
    const auto trackBefore = [&](Axis direction, int position) {
        CDSFreeGridTrack* track = TrackAt(direction, position, ScaleToScreen(kReach));
        // With ends at 50, 50 and 100, position 50 first finds track 1 and then moves on to track
        // 2, which has no width. The index is compared with the count first, so that no track
        // after the last is asked for.
        while (track && track->Index < Count(direction) && Track(direction, track->Index + 1).Size.Pixels <= 0)
            track = &Track(direction, track->Index + 1);
        return track;
    };
    const RECT border = GetBorderInsets(Border);
    const auto isOnLineAfter = [&](const CDSFreeGridTrack& track, int position) {
        const Axis direction = track.Direction;
        const int line = BorderLineWidth(direction == Axis::X ? ColLine : RowLine);
        const int edge = track.Index < Count(direction) ? line : direction == Axis::X ? border.right : border.bottom;
        // Between tracks, edge equals line and the zone starts at End() less the larger of line
        // width and reach. With an end of 100, a line of 1 and a reach of 3 that means positions
        // from 98, and TrackAt limits them to 103. After the last track the border replaces the
        // line: with a border of 5 its outer edge is 100 + 5 - 1 = 104, and the zone starts after
        // 99.
        return !track.Locked && position > track.End() + edge - line - std::max(edge, ScaleToScreen(kReach));
    };

    CDSFreeGridTrack* const column = trackBefore(Axis::X, point.x);
    CDSFreeGridTrack* const row = trackBefore(Axis::Y, point.y);
    // A locked grid offers no lines to drag, but HitTestFreeGrid still goes on to its strips,
    // controls and cells.
    if (Locked || !column || !row)
        return {};
    const CDSFreeGridCell& cell = GetOrCreateCellAt(row->Index, column->Index);
    // A line is drawn only after the last track of a span. If a cell spans columns 1 and 2, the
    // line after column 1 is no hit and the one after column 2 is.
    const FreeGridCellKey last = (cell.CoveringCell ? *cell.CoveringCell : cell).LastKey();

    // The column line is tried first and wins where two lines cross. If it is hidden inside a
    // spanning cell the answer is nothing, and the row line is not tried.
    if (isOnLineAfter(*column, point.x))
        return last.Column == column->Index ? FreeGridHit{FreeGridHitPart::ColumnLine, column} : FreeGridHit{};
    if (isOnLineAfter(*row, point.y) && last.Row == row->Index)
        return {FreeGridHitPart::RowLine, row};
    return {};
}

// The order of the tests decides, because the zones overlap: a line reaches into the strips and
// cells beside it, and the strips lie on top of the first row and column. The handle comes before
// the band test because it may lie outside the band.
FreeGridHit CDSFreeGrid::HitTestFreeGrid(POINT point)
{
    if (IsEditedInFreeGridState() && Contains(GetMoveHandleRect(), point))
        return {FreeGridHitPart::MoveHandle, this};
    if (!Contains(GetBandRect(), point))
        return {};
    if (const FreeGridHit line = HitTestGridLine(point); line.Object)
        return line;
    // The corner where both strips meet belongs to the column, as this test runs before the one
    // for rows.
    if (CDSObject* const column = TrackAt(Axis::X, point.x); column && point.y < Row(1).Start + ScaleToScreen(kReach))
        return {FreeGridHitPart::ColumnStrip, column};
    if (CDSObject* const row = TrackAt(Axis::Y, point.y); row && point.x < Column(1).Start + ScaleToScreen(kReach))
        return {FreeGridHitPart::RowStrip, row};

    CDSFreeGridCell* const cell = CellAtPoint(point);
    if (!cell)
        return {};
    if (CDSControl* const control = cell->ControlAt(point))
        return {FreeGridHitPart::Control, control};
    return {FreeGridHitPart::Cell, cell};
}

// Uses the same hit test as SelectAtPoint, so that the pointer and a click agree on the part under
// the mouse.
PointerShape CDSFreeGrid::PointerAt(POINT point)
{
    switch (HitTestFreeGrid(point).Part)
    {
    case FreeGridHitPart::MoveHandle:
    case FreeGridHitPart::Control: return PointerShape::Move;
    case FreeGridHitPart::ColumnLine: return PointerShape::SizeWE;
    case FreeGridHitPart::RowLine: return PointerShape::SizeNS;
    case FreeGridHitPart::ColumnStrip: return PointerShape::SelectColumn;
    case FreeGridHitPart::RowStrip: return PointerShape::SelectRow;
    case FreeGridHitPart::Cell: return PointerShape::Arrow;
    case FreeGridHitPart::Nothing: break;
    }
    return PointerShape::Unchanged;
}

void CDSFreeGrid::SelectAtPoint(ClickKeys keys, POINT point)
{
    const bool extend = keys.Extends();
    const auto [part, object] = HitTestFreeGrid(point);
    switch (part)
    {
    case FreeGridHitPart::MoveHandle:
    case FreeGridHitPart::ColumnLine:
    // Lines belong to a track, but a click on one selects the grid, as does a click on the handle.
    case FreeGridHitPart::RowLine: Select(); break;
    case FreeGridHitPart::ColumnStrip:
    // The cast holds because HitTestFreeGrid pairs the two strip parts only with results of
    // TrackAt.
    case FreeGridHitPart::RowStrip: SelectStrip(static_cast<CDSFreeGridTrack&>(*object), keys); break;
    case FreeGridHitPart::Control:
        // A control that is already selected is left alone, so pressing the mouse on one of
        // several selected controls keeps the others selected.
        if (!object->IsSelected())
            object->Select(extend);
        break;
    case FreeGridHitPart::Cell: object->Select(extend); break;
    case FreeGridHitPart::Nothing: break;
    }
}

// With Shift the selection runs from the track that was selected first to this one.
void CDSFreeGrid::SelectStrip(CDSFreeGridTrack& track, ClickKeys keys)
{
    const auto* const anchor = dynamic_cast<CDSFreeGridTrack*>(Selection().First());
    // Without Shift, or when the first selected object is not a track of this grid in the same
    // direction, there is no range to span and the click selects just this track.
    if (!keys.Shift || !anchor || anchor->Parent() != this || anchor->Direction != track.Direction)
    {
        track.Select(keys.Extends());
        return;
    }

    const SelectionUpdate update(Selection());
    const int first = std::min(anchor->Index, track.Index);
    // The lowest track replaces the old selection and the rest extend it. With the anchor at 5 and
    // a click on 2, track 2 is selected afresh and 3, 4 and 5 are added.
    for (int index = first, last = std::max(anchor->Index, track.Index); index <= last; ++index)
        Track(track.Direction, index).Select(index != first);
}

bool CDSFreeGrid::DropItem(CDSObject& item, POINT point, bool testOnly)
{
    CDSFreeGridCell* const cell = CellAtPoint(point);
    // A point outside the cells refuses the item; otherwise the cell decides, also when only
    // testing.
    return cell && cell->DropItem(item, point, testOnly);
}
}
