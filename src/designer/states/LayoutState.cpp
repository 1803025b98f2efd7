// What the states share: coordinates, the rubber band and the way into a quick editor.
#include "designer/states/LayoutState.h"

#include "designer/bands/BandWindowView.h"
#include "designer/controller/DesignerController.h"
#include "designer/quickedit/QuickEditor.h"
#include "designer/window/DesignerWnd.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/DSControl.h"
#include "support/draw/ResourceImages.h"

namespace QVDesign
{
// Gives the states their common ground: access to the controller and selection, the rubber band,
// the quick edit and the coordinate conversions. A window point is first unzoomed into band pixels
// and then shifted by the cell's origin; CellToWindow takes the opposite way. A derived state arms
// the quick edit on a press, and OnButtonUp uses it up.
CDesignerController& CLayoutStateBase::Controller() const
{
    return m_designer.Controller();
}

CSelectionList& CLayoutStateBase::Selection() const
{
    return m_designer.Design().Selection();
}

void CLayoutStateBase::OnButtonUp()
{
    // The flag is cleared before the editor opens, so one press opens it at most once.
    if (std::exchange(m_quickEditArmed, false))
        StartQuickEdit();
}

void CLayoutStateBase::StartQuickEdit() const
{
    if (m_designer.Settings().HasOption(qvdoEnableQuickEdit) && !m_designer.Settings().OnlyLayout &&
        Selection().IsSingle())
        CreateQuickEditor(*Selection().First());
}

RECT CLayoutStateBase::DraggedRect() const
{
    const POINT from = Controller().DownPoint();
    const POINT to = Controller().CurrentPoint();
    // A drag up or to the left has its end before its start. From (80, 60) to (30, 10), the
    // rectangle becomes left 30, top 10, right 80, bottom 60, as the overlap test in
    // SelectInRubberBand needs.
    return Normalized({from.x, from.y, to.x, to.y});
}

RECT CLayoutStateBase::DraggedRectIn(const CDSCellRoot& cell) const
{
    const POINT from = WindowToCell(cell, Controller().DownPoint());
    const POINT to = WindowToCell(cell, Controller().CurrentPoint());
    return Normalized({from.x, from.y, to.x, to.y});
}

void CLayoutStateBase::DrawRubberBand(const CDSCellRoot& cell, DragFeedback& feedback) const
{
    if (cell.FreeCell)
        feedback.DrawOutline(GetBandWindow(cell), DraggedRect());
}

void CLayoutStateBase::SelectInRubberBand(CDSCellRoot& cell) const
{
    // The same condition as in DrawRubberBand, so nothing is selected by a band that was not
    // shown.
    if (!cell.FreeCell)
        return;
    const RECT band = DraggedRectIn(cell);
    // Lives until the method returns and so spans all the Select calls of the loop.
    const SelectionUpdate update(Selection());
    for (CDSControl* control : cell.Controls)
    {
        // Grown, so that a line without width can be caught too.
        const RECT rect = Inflated(control->GetPixelRect(), 1, 1);
        // The comparisons are strict, so merely sharing an edge is no overlap. A vertical line at
        // 50 is grown to 49 to 51, and a band from 20 to 50 catches it because 49 < 50.
        if (rect.left < band.right && band.left < rect.right && rect.top < band.bottom && band.top < rect.bottom)
            control->Select(true);
    }
}

bool ExtendsSelection(UINT flags)
{
    return KeysOf(flags).Extends();
}

ClickKeys KeysOf(UINT flags)
{
    return {.Shift = (flags & kModifierShift) != 0, .Ctrl = (flags & kModifierCtrl) != 0};
}

POINT GetArrowDirection(UINT key)
{
    // Each comparison counts as 0 or 1: VK_LEFT gives 0 - 1 = -1 for x, and VK_DOWN gives 1 for y,
    // since y grows downwards.
    return {(key == VK_RIGHT) - (key == VK_LEFT), (key == VK_DOWN) - (key == VK_UP)};
}

HWND GetBandWindow(const CDSCellRoot& cell)
{
    return BandWindowOf(cell.GetOwnerSection());
}

POINT WindowToBand(const CDSCellRoot& cell, POINT point)
{
    return cell.Designer().Settings().Unzoomed(point);
}

POINT WindowToCell(const CDSCellRoot& cell, POINT point)
{
    const POINT inBand = WindowToBand(cell, point);
    // At 200 %, window point (300, 120) is (150, 60) in the band, and (50, 20) in a cell whose
    // corner is at (100, 40).
    return {inBand.x - cell.CellRect().left, inBand.y - cell.CellRect().top};
}

RECT CellToWindow(const CDSCellRoot& cell, const RECT& rect)
{
    // The cell's corner is in unzoomed pixels, so it is added before zooming. At 200 %, a left of
    // 50 in a cell at 100 becomes 300.
    return cell.Designer().Settings().Zoomed(Offset(rect, cell.CellRect().left, cell.CellRect().top));
}

void ShowStockCursor(const wchar_t* shape)
{
    SetCursor(LoadCursorW(nullptr, shape));
}

void ShowPointer(PointerShape shape)
{
    switch (shape)
    {
    case PointerShape::Arrow: ShowStockCursor(IDC_ARROW); break;
    case PointerShape::Move: ShowStockCursor(IDC_SIZEALL); break;
    case PointerShape::SizeWE: ShowStockCursor(IDC_SIZEWE); break;
    case PointerShape::SizeNS: ShowStockCursor(IDC_SIZENS); break;
    case PointerShape::SizeNWSE: ShowStockCursor(IDC_SIZENWSE); break;
    case PointerShape::SizeNESW: ShowStockCursor(IDC_SIZENESW); break;
    case PointerShape::Cross: ShowStockCursor(IDC_CROSS); break;
    case PointerShape::SelectColumn: SetCursor(LoadResourceCursor(IDC_SELECT_COLUMN)); break;
    case PointerShape::SelectRow: SetCursor(LoadResourceCursor(IDC_SELECT_ROW)); break;
    case PointerShape::Unchanged: break;
    }
}
}
