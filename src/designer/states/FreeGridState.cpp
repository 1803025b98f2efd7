// The mouse and the keys inside a free grid.
#include "designer/states/FreeGridState.h"

#include "designer/actions/FreeGridOperations.h"
#include "designer/controller/DesignerController.h"
#include "designer/states/LayoutStates.h"
#include "designer/window/DesignerWnd.h"
#include "model/controls/EditOperations.h"
#include "support/ui/QVWindowBase.h"
#include "support/util/QVException.h"

namespace QVDesign
{
namespace
{
// Routes the mouse and the keys for one free grid, and passes what lies outside it to the Usual
// state. BeginDrag hit-tests the down point and stores the part and the object found there;
// DrawDragFeedback and EndDrag then switch on that stored part. Both work from the same GetDragged
// helpers, so the feedback shows what the release will apply. SetGrid has to supply a grid first,
// since without one no press counts as being on the grid.
int Along(Axis axis, POINT point)
{
    return axis == Axis::X ? point.x : point.y;
}

// The strip of the track in window coordinates, if it had that start and size.
RECT GetZoomedStrip(const CDSFreeGridTrack& track, int start, int size)
{
    // Only the extent along the track's direction is replaced. A column tried at start 100 with
    // size 40 gets left 100 and right 140 and keeps the top and bottom of its strip; the result is
    // zoomed as a whole.
    const RECT strip = track.GetStripRect();
    return track.Designer().Settings().Zoomed(track.Direction == Axis::X
                                                  ? RECT{start, strip.top, start + size, strip.bottom}
                                                  : RECT{strip.left, start, strip.right, start + size});
}
}

void CFreeGridState::SetGrid(CDSFreeGrid* grid)
{
    // The grid that is being edited shows its move handle and its locks.
    CDSFreeGrid* const previous = std::exchange(m_grid, grid).Get();
    // Either pointer may be null, as on entering or leaving the state. Setting the same grid again
    // repaints nothing.
    for (CDSFreeGrid* changed : {previous, grid})
    {
        if (changed && previous != grid)
            changed->Invalidate();
    }
}

void CFreeGridState::OnLeave()
{
    CLayoutStateBase::OnLeave();
    SetGrid(nullptr);
}

bool CFreeGridState::IsOnGrid(const CDSCellRoot& cell, POINT point) const
{
    // Band coordinates mean something only within one section, so the sections are compared first.
    // Without that, a point at the same place in another band would count as being on the grid.
    return m_grid && &cell.GetOwnerSection() == &m_grid->Cell().GetOwnerSection() &&
           m_grid->ContainsBandPoint(WindowToBand(cell, point));
}

// Uses m_grid unchecked, so a successful IsOnGrid has to come first.
bool CFreeGridState::IsOnSelectedPart(POINT point) const
{
    const POINT inBand = m_designer.Settings().Unzoomed(point);
    if (Selection().Kind() == qvdssFreeGridCell)
    {
        const CDSFreeGridCell* const cell = m_grid->CellAtPoint(inBand);
        return cell && cell->IsSelected();
    }
    // A selected column or row is hit by its strip only; a point in one of its cells does not
    // count.
    const auto isHit = [&](const CDSFreeGridTrack* track) { return Contains(track->GetStripRect(), inBand); };
    return Selection().HoldsFreeGridParts() && std::ranges::any_of(Selection().As<CDSFreeGridTrack>(), isHit);
}

void CFreeGridState::OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point)
{
    m_quickEditArmed = false;
    if (!IsOnGrid(cell, point))
    {
        Controller().States().Usual.OnButtonDown(cell, flags, point);
        return;
    }
    // The context menu is to work on what is selected.
    if ((flags & kMouseRight) && IsOnSelectedPart(point))
        return;

    // Stays null unless cells are selected, so a repeated press on a column, a row or the grid
    // itself does not arm the quick edit. Pressing cell A twice arms it; pressing A and then B
    // does not, because the single selected object has changed.
    const CDSObject* const before = Selection().HoldsCells() ? Selection().Single() : nullptr;
    m_grid->SelectAtPoint(KeysOf(flags), WindowToBand(cell, point));
    m_quickEditArmed = before && Selection().Single() == before;
}

bool CFreeGridState::BeginDrag(CDSCellRoot& pressed)
{
    const POINT point = Controller().DownPoint();
    const FreeGridHit hit =
        IsOnGrid(pressed, point) ? m_grid->HitTestFreeGrid(WindowToBand(pressed, point)) : FreeGridHit();
    // The part decides how m_dragged may be cast later: DraggedTrack() is valid only for the line
    // and strip parts, and SelectDraggedRange only for a cell.
    m_draggedPart = hit.Part;
    m_dragged = hit.Object;
    // Disarmed even if the drag is refused below and the gesture ends as a click, so that its
    // release opens no quick editor.
    m_quickEditArmed = false;
    switch (hit.Part)
    {
    case FreeGridHitPart::Nothing: return false;
    case FreeGridHitPart::MoveHandle: return !m_grid->Locked;
    case FreeGridHitPart::ColumnStrip:
    case FreeGridHitPart::RowStrip: return !m_grid->Locked && !DraggedTrack().Locked;
    default: return true;
    }
}

RECT CFreeGridState::GetDraggedGridRect() const
{
    const POINT offset = Controller().GetDragOffset();
    return Offset(m_grid->GetPixelRect(), offset.x, offset.y);
}

// Measures in zoomed pixels from the track's start to the mouse, stops at 0 and only then scales
// back. At 200 % a track that starts at 50 is drawn at 100; the mouse at 180 gives 80 and so a
// size of 40, while the mouse at 90 gives 0.
int CFreeGridState::GetDraggedSize() const
{
    const CDSFreeGridTrack& track = DraggedTrack();
    const int zoomedSize =
        Along(track.Direction, Controller().CurrentPoint()) - m_designer.Settings().Zoomed(track.Start);
    return m_designer.Settings().Unzoomed(std::max(zoomedSize, 0));
}

// Tracks count from 1, and none can be dragged before the start of the first. With the first at
// 20, a track at 120 dragged by -150 would come to -30 and is held at 20.
int CFreeGridState::GetDraggedStart() const
{
    const CDSFreeGridTrack& track = DraggedTrack();
    return std::max(track.Start + Along(track.Direction, Controller().GetDragOffset()),
                    m_grid->Track(track.Direction, 1).Start);
}

// The track goes before the first one that starts at or after its new place.
int CFreeGridState::GetDropIndex() const
{
    const CDSFreeGridTrack& track = DraggedTrack();
    const int start = GetDraggedStart();
    int index = 1;
    while (index <= m_grid->Count(track.Direction) && m_grid->Track(track.Direction, index).Start < start)
        ++index;
    // The loop counts with the dragged track still in its place; taking it out moves the later
    // ones down by one. With starts 0, 50, 100 and 150, track 1 dragged to 90 stops the loop at 3
    // and gets index 2, and dragged to 200 it stops at 5 and gets 4. Track 4 dragged to 40 stops
    // at 2 and gets 2. An unmoved track keeps its index.
    return index > track.Index ? index - 1 : index;
}

void CFreeGridState::DrawDraggedLine(HWND band, DragFeedback& feedback) const
{
    const CDSFreeGridTrack& track = DraggedTrack();
    const RECT strip = GetZoomedStrip(track, track.Start, GetDraggedSize());
    // The line follows the far edge of the resized strip: the right edge of a column from top to
    // bottom, the bottom edge of a row from left to right.
    const POINT from = track.Direction == Axis::X ? POINT{strip.right, strip.top} : POINT{strip.left, strip.bottom};
    feedback.Draw(band, [from, strip](HDC dc) {
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, strip.right, strip.bottom);
    });
    feedback.MarkOnRulers(*m_grid, band, strip);
}

void CFreeGridState::DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const
{
    // The helpers below dereference both references unchecked, and m_grid is null once the state
    // has been left.
    if (!m_grid || !m_dragged)
        return;
    const HWND band = GetBandWindow(pressed);
    switch (m_draggedPart)
    {
    case FreeGridHitPart::MoveHandle: {
        const RECT rect = CellToWindow(m_grid->Cell(), GetDraggedGridRect());
        feedback.DrawOutline(band, rect);
        feedback.MarkOnRulers(*m_grid, band, rect);
        break;
    }
    case FreeGridHitPart::ColumnLine:
    case FreeGridHitPart::RowLine: DrawDraggedLine(band, feedback); break;
    case FreeGridHitPart::ColumnStrip:
    case FreeGridHitPart::RowStrip:
        // The outline follows the mouse at the track's present size. On release, GetDropIndex
        // turns the same start into a place among the other tracks.
        feedback.DrawOutline(band, GetZoomedStrip(DraggedTrack(), GetDraggedStart(), DraggedTrack().Size.Pixels));
        break;
    case FreeGridHitPart::Cell: DrawRubberBand(pressed, feedback); break;
    default: break;
    }
}

void CFreeGridState::EndDrag(CDSCellRoot&)
{
    if (!m_grid || !m_dragged)
        return;
    switch (m_draggedPart)
    {
    case FreeGridHitPart::MoveHandle:
        SetControlRectWithUndo(*m_grid, GetDraggedGridRect());
        Controller().Design().NotifyObservers(kEventValuesChanged);
        break;
    case FreeGridHitPart::ColumnLine:
    case FreeGridHitPart::RowLine: SetFreeGridTrackSize(DraggedTrack(), GetDraggedSize()); break;
    case FreeGridHitPart::ColumnStrip:
    case FreeGridHitPart::RowStrip:
        // A declined move just ends the drag; uncaught, the exception would pass on to the caller
        // of EndDrag.
        try
        {
            MoveFreeGridTrack(DraggedTrack(), GetDropIndex());
        }
        catch (const CChangeDeclined&)
        {
            // The grid is as it was.
        }
        break;
    case FreeGridHitPart::Cell: SelectDraggedRange(); break;
    default: break;
    }
}

void CFreeGridState::SelectDraggedRange() const
{
    auto& from = static_cast<CDSFreeGridCell&>(*m_dragged);
    const CDSFreeGridCell* const to = m_grid->CellAtPoint(m_designer.Settings().Unzoomed(Controller().CurrentPoint()));
    // A drag that ends in its first cell, or on no cell at all, is taken as a rubber band around
    // the controls of the first cell.
    if (!to || to == &from)
    {
        SelectInRubberBand(from);
        return;
    }
    // Both ends of each cell go in, so the range covers merged cells whole, whichever way the drag
    // ran. From a cell spanning rows 3 to 4 up to one in row 1, it becomes rows 1 to 4.
    FreeGridCellRange range{from.Key, from.LastKey()};
    range.Include(to->Key);
    range.Include(to->LastKey());
    SelectCellRange(*m_grid, range);
}

void CFreeGridState::OnDoubleClick()
{
    // The kind is checked before the cast; with the grid, a column or a row selected, a
    // double-click does nothing.
    if (Selection().Kind() == qvdssFreeGridCell)
        static_cast<CDSFreeGridCell*>(Selection().First())->OpenTextDialog();
}

// The grid selected as a whole counts as a control, so the arrow keys move or size it like any
// other. With parts of it selected, the Usual state gets the keys and can step through the cells.
bool CFreeGridState::OnKeyDown(UINT flags, UINT key)
{
    LayoutStates& states = Controller().States();
    return Selection().Kind() == qvdssControl ? states.Selected.OnKeyDown(flags, key)
                                              : states.Usual.OnKeyDown(flags, key);
}

void CFreeGridState::OnSetCursor(CDSCellRoot& cell, POINT point) const
{
    if (IsOnGrid(cell, point))
        ShowPointer(m_grid->PointerAt(WindowToBand(cell, point)));
    else
        Controller().States().Usual.OnSetCursor(cell, point);
}
}
