// The ruler over the detail grid, with a scale for each column. Columns are selected, resized and moved on it.
#include "designer/rulers/DetailColumnRulerWnd.h"

#include <ranges>

#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/rulers/FrameRulers.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "model/report/DSReport.h"
#include "support/draw/FeedbackPen.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// Draws a scale for each shown column and turns mouse drags on it into new widths or a new column
// order. A press commits pending edits, selects the column and records what was hit. Moves then
// only redraw an inverted line or frame, and the grid changes at release, after the drag state has
// been cleared. Mouse positions are in zoomed window pixels, while the commands take pixels at 100
// %.
constexpr int kFrameInset = 4;
constexpr int kFocusInset = 2;
constexpr int kEdgeReach = 2;
constexpr int kEdgeLineWidth = 2;

// The part of the ruler that the column's scale takes, moved by so many pixels at 100 %.
RECT ScaleRect(const CDSColumn& column, int shift = 0)
{
    // The shift is added before zooming: a cell at 100 shifted by 1 starts at 202 at 200 %.
    const RECT cell = column.Designer().Settings().Zoomed(Offset(column.ContentCell->CellRect(), shift, 0));
    return {cell.left, RulerScaleStart(), cell.right, RulerScaleEnd()};
}

// The nearest column's cell to the left in the same list.
CDSColumnTitleCell* FindPredecessor(const CDSColumnTitleCell& cell)
{
    CDSColumnTitleCell* predecessor = nullptr;
    for (CDSColumnTitleCell* sibling : cell.Siblings())
    {
        // Siblings behind the cell do not count, so the last plain cell seen before it wins.
        if (sibling == &cell)
            break;
        if (!sibling->IsGroupCell())
            predecessor = sibling;
    }
    return predecessor;
}

// The cell after which a column that is dropped at `x` goes; null for the front.
CDSColumnTitleCell* FindTitleCellAt(const CDSColumnTitle& title, int x)
{
    const TitleCellList cells = title.CellsInTreeOrder();
    // Later cells are tried first and both edges count, so 50 finds the second of two cells from 0
    // to 50 and from 50 to 100.
    for (CDSColumnTitleCell* cell : cells | std::views::reverse)
    {
        if (!cell->IsGroupCell() && x >= cell->CellRect().left && x <= cell->CellRect().right)
            return cell;
    }
    // A miss goes to the front or the very end. There is at least one top cell, that of the
    // dragged column or its group.
    return x < title.TopCells.back()->CellRect().right ? nullptr : cells.back();
}

// A cell that is dropped in front of all the others stays in its group when that is the innermost of the first ones.
CDSColumnTitleCell* FindTitleInsertPosition(const CDSColumnTitleCell& cell)
{
    CDSColumnTitleCell* group = nullptr;
    // Descends through the leading groups until a list starts with a plain cell.
    for (const TitleCellList* list = &cell.Title().TopCells; !list->empty() && list->front()->IsGroupCell();)
    {
        group = list->front();
        list = &group->Children;
    }
    return group == cell.ParentCell ? group : nullptr;
}

// `x` is the column's new left edge in pixels at 100 %.
void MoveColumnTo(const CDSColumn& column, int x)
{
    CDSColumnTitleCell& cell = *column.TitleCell;
    CDSColumnTitleCell* const after = FindTitleCellAt(cell.Title(), x);
    // Nothing moves when the column is dropped on itself or on the cell that it already follows.
    if (after != &cell && after != FindPredecessor(cell))
        MoveTitleCell(cell, after ? after->ParentCell : FindTitleInsertPosition(cell), after);
}

void ResizeColumnTo(CDSColumn& column, int right)
{
    const int left = column.ContentCell->CellRect().left;
    // A right edge pulled back to the left edge is not snapped, so the column closes to 0 and not
    // to the width up to some grid line.
    SetColumnWidth(column, (right > left ? column.Report().SnapToGrid(right, Axis::X) : right) - left);
}
}

CDetailColumnRulerWnd::CDetailColumnRulerWnd(CDesignerWnd& designer, CDSDetailGrid& grid)
    : CRulerBaseWnd(designer), m_grid(grid)
{
}

MessageResult CDetailColumnRulerWnd::OnMessage(const Message& message)
{
    if (message.Id == WM_SETFOCUS)
        return 0;
    if (message.Id == WM_KILLFOCUS || message.Id == WM_CAPTURECHANGED)
    {
        CancelDrag();
        return 0;
    }
    // A host's handler may destroy the grid, and this window with it, so it runs after the message is done.
    std::optional<HostEventDeferral> deferral;
    // The deferral lasts until this method returns, and so covers the mouse handlers that the base
    // class calls.
    if (message.Id >= WM_MOUSEFIRST && message.Id <= WM_MOUSELAST)
        deferral.emplace(Designer().Controller());
    return CRulerBaseWnd::OnMessage(message);
}

void CDetailColumnRulerWnd::RecalcScale()
{
    for (CDSColumn* column : m_grid.Columns)
        column->UpdateRulerScale();
}

std::vector<CDSColumn*> CDetailColumnRulerWnd::ShownColumns() const
{
    // The limit keeps the start within the list: a current column of 7 among 5 gives an empty
    // result.
    return {m_grid.Columns.begin() + std::min(m_grid.CurrentColumn(), m_grid.Columns.Count()), m_grid.Columns.end()};
}

RECT CDetailColumnRulerWnd::ColumnFrame(const CDSColumn& column) const
{
    const RECT& cell = column.ContentCell->CellRect();
    const int inset = ScaleToScreen(kFrameInset);
    return {Designer().Settings().Zoomed(cell.left), inset,
            Designer().Settings().Zoomed(cell.right + m_grid.GetColumnLineWidth()), RulerThickness() - inset};
}

void CDetailColumnRulerWnd::InvalidateColumn(const CDSColumn& column) const
{
    // A column without a content cell has no place on the ruler yet.
    if (column.ContentCell)
        Invalidate(ColumnFrame(column), false);
}

void CDetailColumnRulerWnd::DrawScales(HDC dc) const
{
    const std::vector<CDSColumn*> columns = ShownColumns();
    for (const CDSColumn* column : columns)
        column->RulerScale.DrawHorizontal(dc, ScaleRect(*column).left, 0);
    // A second pass, so that the frames lie over all the scales.
    for (const CDSColumn* column : columns)
    {
        RECT frame = ColumnFrame(*column);
        const RECT focus = Inflated(frame, -ScaleToScreen(kFocusInset), -ScaleToScreen(kFocusInset));
        DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
        if (column->IsSelected())
            DrawFocusRect(dc, &focus);
    }
    RECT client = ClientRect();
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_TOP);
}

CDSColumn* CDetailColumnRulerWnd::ColumnAtPoint(POINT point) const
{
    const auto found =
        std::ranges::find_if(m_grid.Columns, [&](CDSColumn* column) { return Contains(ScaleRect(*column), point); });
    return found == m_grid.Columns.end() ? nullptr : *found;
}

// From the last column, so that one without a width can be pulled open again.
std::optional<CDetailColumnRulerWnd::ColumnHit> CDetailColumnRulerWnd::HitTestColumn(POINT point) const
{
    // Hits are tested where the columns lie inside the grid's left border.
    const int border = GetBorderInsets(m_grid.Border).left;
    for (CDSColumn* column : m_grid.Columns | std::views::reverse)
    {
        const RECT scale = ScaleRect(*column, border);
        const POINT grab{point.x - scale.left, point.y - scale.top};
        // With a reach of 2, a right edge at 150 is gripped from 148 to 152. The move area ends 2
        // pixels inside each side, which leaves the left strip to the neighbour's edge.
        const int reach = ScaleToScreen(kEdgeReach);
        if (Contains({scale.right - reach, scale.top, scale.right + reach, scale.bottom}, point))
            return ColumnHit{column, ColumnRulerDragMode::Width, grab};
        if (Contains(Inflated(scale, -reach, 0), point))
            return ColumnHit{column, ColumnRulerDragMode::Move, grab};
    }
    return std::nullopt;
}

void CDetailColumnRulerWnd::OnSetCursor(int x, int y)
{
    const auto hit = HitTestColumn({x, y});
    SetCursor(LoadCursorW(nullptr, !hit ? IDC_ARROW : hit->Mode == ColumnRulerDragMode::Width ? IDC_SIZEWE : IDC_HAND));
}

void CDetailColumnRulerWnd::OnMouseDown(UINT flags, int x, int y)
{
    // A second button pressed during a drag changes nothing.
    if (m_drag)
        return;
    // Committing an editor, also by taking its focus, can rebuild the tree.
    const ObjectRef<CDSDetailGrid> grid = &m_grid;
    // Taken before the commit, because this window may be gone after it. Until the grid has been
    // tested, only locals may be used.
    CDesignerWnd& designer = Designer();
    if (!designer.CommitPendingEdit())
        return;
    designer.BandContainer().Focus();
    if (!grid)
        return;

    const POINT point{x, y};
    if (CDSColumn* const column = ColumnAtPoint(point))
        column->Select();
    // Any button selects a column, but only the left one starts a drag.
    if (flags & kMouseLeft)
        m_drag = HitTestColumn(point);
    if (!m_drag)
        return;
    SetCapture(Handle());
    m_pressPoint = point;
    // A move shows its frame at once. A width drag waits for the mouse to move sideways, so a mere
    // click on an edge leaves no feedback and stores no width.
    if (m_drag->Mode == ColumnRulerDragMode::Move)
        TrackDrag(point);
}

void CDetailColumnRulerWnd::OnMouseMove(UINT, int x, int y)
{
    // The system also reports a mouse that has not moved.
    if (m_drag && m_drag->Column && (m_feedback || x != m_pressPoint.x))
        TrackDrag({x, y});
}

void CDetailColumnRulerWnd::OnMouseUp(UINT, int, int)
{
    if (m_drag)
        EndDrag();
}

void CDetailColumnRulerWnd::TrackDrag(POINT point)
{
    // The line stops at the column's left edge. With y fixed at 0, purely vertical movement counts
    // as no change.
    if (m_drag->Mode == ColumnRulerDragMode::Width)
        point = {std::max(point.x, ScaleRect(*m_drag->Column).left), 0};
    if (m_feedback == point)
        return;
    // Pending painting has to finish first. If it came later it would wipe part of the inverted
    // line, and the next erasing would leave traces.
    UpdateWindow(Handle());
    DrawDragFeedback();
    m_feedback = point;
    DrawDragFeedback();
}

// Drawing twice with the same state restores the pixels, so this both shows and removes the
// feedback.
void CDetailColumnRulerWnd::DrawDragFeedback() const
{
    if (!m_feedback || !m_drag->Column)
        return;
    const CDSColumn& column = *m_drag->Column;
    const auto [x, y] = *m_feedback;
    if (m_drag->Mode == ColumnRulerDragMode::Move)
    {
        // The grab offset keeps the frame at the same place under the mouse as when it was
        // pressed.
        const int width = Designer().Settings().Zoomed(column.Width.Pixels);
        FeedbackPen(Handle(), ScaleToScreen(1))
            .Frame(RectAt(x - m_drag->Grab.x, y - m_drag->Grab.y, width, RulerScaleEnd() - RulerScaleStart()));
        return;
    }
    FeedbackPen(Handle(), ScaleToScreen(kEdgeLineWidth)).Line({x, RulerScaleStart()}, {x, RulerScaleEnd()});
    ShowExtentOnRuler(*column.ContentCell, x);
}

void CDetailColumnRulerWnd::EndDrag()
{
    // Copied, since CancelDrag clears the state, and has to do so before a command changes the
    // columns.
    const ColumnHit drag = *m_drag;
    const std::optional<POINT> end = m_feedback;
    const bool moved = end && end->x != m_pressPoint.x;
    CancelDrag();
    if (!end || !drag.Column)
        return;

    // The top of the dragged frame. With a scale from 4 to 20 grabbed 6 below its top, a release
    // at 15 gives 9 and moves the column, while one at 30 gives 24 and does nothing.
    const int top = end->y - drag.Grab.y;
    if (drag.Mode == ColumnRulerDragMode::Width)
        ResizeColumnTo(*drag.Column, Designer().Settings().Unzoomed(end->x));
    else if (moved && top > -RulerScaleStart() && top < RulerScaleEnd())
        MoveColumnTo(*drag.Column, Designer().Settings().Unzoomed(end->x - drag.Grab.x));
}

void CDetailColumnRulerWnd::CancelDrag()
{
    if (!m_drag)
        return;
    // Erases the feedback, and so must run while the drag and its last point are still set.
    DrawDragFeedback();
    m_feedback.reset();
    m_drag.reset();
    // Releasing the capture sends WM_CAPTURECHANGED, which calls this method again. By then the
    // drag is cleared and that call returns at once.
    if (GetCapture() == Handle())
        ReleaseCapture();
}
}
