// The drag of a column's edge.
#include "designer/bands/ColumnBandWnd.h"

#include "designer/layout/BandContainerWnd.h"
#include "designer/rulers/FrameRulers.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/columns/DSColumnSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"
#include "support/draw/FeedbackPen.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// In band coordinates.
int LeftEdgeOf(const CDSColumn& column)
{
    // Unzoomed pixels: a grid that starts at 20 and a column offset of 100 give 120.
    return column.Grid().GetGridLeft() + column.GetLeftOffset();
}
}

CColumnBandWnd::CColumnBandWnd(CDSColumnSection& band) : CBandWnd(band), m_columnBand(band) {}

MessageResult CColumnBandWnd::OnMessage(const Message& message)
{
    // Losing the capture to another window cancels the drag and leaves the width as it was.
    if (message.Id == WM_CAPTURECHANGED)
        StopDrag();
    return CBandWnd::OnMessage(message);
}

void CColumnBandWnd::OnSetCursor(int x, int y)
{
    if (m_columnBand.HitTestColumnEdge({x, y}))
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    else
        CBandWnd::OnSetCursor(x, y);
}

void CColumnBandWnd::OnMouseDown(UINT flags, int x, int y)
{
    // A further button pressed during a drag is ignored.
    if (DraggedColumn())
        return;
    // An ObjectRef, because the commit below can destroy the cell; the reference is then null, and
    // the method returns before it touches the window again.
    const ObjectRef<CDSColumnCell> cell = flags & kMouseLeft ? m_columnBand.HitTestColumnEdge({x, y}) : nullptr;
    if (!cell)
    {
        CBandWnd::OnMouseDown(flags, x, y);
        return;
    }

    // Committing an editor, also by taking its focus, can destroy the band and this window.
    CDesignerWnd& designer = DesignerWindowOf(m_columnBand);
    if (!designer.CommitPendingEdit())
        return;
    designer.BandContainer().Focus();
    if (!cell || !cell->GetRightmostColumn())
        return;

    // Pending painting has to be done before the line is drawn. If it wiped the line out later,
    // the second drawing, meant to remove the line, would leave one behind.
    UpdateWindow(Handle());
    SetCapture(Handle());
    m_dragCell = cell;
    m_dragX = x;
    DrawDragFeedback();
}

void CColumnBandWnd::OnMouseMove(UINT flags, int x, int y)
{
    const CDSColumn* const column = DraggedColumn();
    if (!column)
    {
        CBandWnd::OnMouseMove(flags, x, y);
        return;
    }
    // The line stops at the column's left edge: with that edge at 120 and a zoom of 150 %, an x of
    // 150 becomes 180.
    x = std::max(x, m_columnBand.Designer().Settings().Zoomed(LeftEdgeOf(*column)));
    if (x == m_dragX)
        return;
    // The old line is removed at the old m_dragX, so this must come before the assignment.
    DrawDragFeedback();
    m_dragX = x;
    DrawDragFeedback();
}

void CColumnBandWnd::OnMouseUp(UINT flags, int x, int y)
{
    CDSColumn* const column = DraggedColumn();
    if (!column)
    {
        CBandWnd::OnMouseUp(flags, x, y);
        return;
    }
    // Clears the drag first, so that the WM_CAPTURECHANGED sent by ReleaseCapture finds nothing to
    // stop. The line also goes before the new width can move the cell.
    StopDrag();
    ReleaseCapture();
    // The position is the limited m_dragX, not this message's x. At 150 %, 300 becomes 200; if
    // snapping keeps that, a left edge of 120 gives a width of 80.
    const int right = column->Report().SnapToGrid(column->Designer().Settings().Unzoomed(m_dragX), Axis::X);
    SetColumnWidth(*column, right - LeftEdgeOf(*column));
}

CDSColumn* CColumnBandWnd::DraggedColumn() const
{
    // Also null when the cell was destroyed during the drag or has no column left; the mouse then
    // goes to the base class again.
    return m_dragCell ? m_dragCell->GetRightmostColumn() : nullptr;
}

void CColumnBandWnd::DrawDragFeedback() const
{
    constexpr int kLineWidth = 2;
    const RECT cell = m_columnBand.Designer().Settings().Zoomed(m_dragCell->CellRect());
    FeedbackPen(Handle(), ScaleToScreen(kLineWidth)).Line({m_dragX, cell.top}, {m_dragX, cell.bottom});
    ShowExtentOnRuler(*m_dragCell, m_dragX);
}

void CColumnBandWnd::StopDrag()
{
    if (m_dragCell)
        DrawDragFeedback();
    m_dragCell = nullptr;
}
}
