// Picking, moving and sizing controls with the mouse and the keys.
#include "designer/states/SelectedState.h"

#include <map>

#include "controls/graphic/DSLine.h"
#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/EditOperations.h"
#include "model/report/DSReport.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
namespace
{
// The topmost control at the point if it is selected, or else a selected one in that control's own cell there.
CDSControl* SelectedControlAt(const CDSCellRoot& cell, POINT point)
{
    // The point stays in window coordinates all the way down and is converted at each level. The
    // search goes into a control only if that control is not selected, so a selected container
    // wins over what it contains. The result is null when the search meets empty ground or a
    // control without a cell at the point.
    CDSControl* const control = cell.ControlAt(WindowToBand(cell, point));
    if (!control || control->IsSelected())
        return control;
    const CDSCellRoot* const inner = control->GetCellAtPoint(WindowToBand(cell, point));
    return inner ? SelectedControlAt(*inner, point) : nullptr;
}

// Unlike the system's union, this one counts rectangles without width or height.
RECT Enclosing(const RECT& a, const RECT& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT GetRectAfterArrowKey(const CDSControl& control, UINT flags, POINT step)
{
    const RECT rect = control.GetPixelRect();
    // Shift is tested first and so wins over Ctrl. It moves only the right and bottom edges by one
    // pixel, while Ctrl moves the whole control by one; neither result is snapped.
    if (flags & kModifierShift)
        return {rect.left, rect.top, rect.right + step.x, rect.bottom + step.y};
    if (flags & kModifierCtrl)
        return Offset(rect, step.x, step.y);

    const CDSReport& report = control.Report();
    // Without Shift or Ctrl the step is one grid spacing, cut to whole pixels: with a spacing of
    // 7.5, the Right key moves by 7 before snapping.
    const RECT moved = Offset(rect, step.x * TruncateToInt(report.GetGridSpacing(Axis::X)),
                              step.y * TruncateToInt(report.GetGridSpacing(Axis::Y)));
    return report.SnapResizedRect(moved, rect);
}
}

std::vector<CDSControl*> CSelectedState::SelectedControlsNear(const CDSCellRoot& cell, POINT point) const
{
    const POINT inBand = m_designer.Settings().Unzoomed(point);
    std::vector<CDSControl*> controls = Selection().As<CDSControl>();
    // The point is in this band's coordinates, so controls of other sections have to go. The test
    // takes the control's cell and not its own rectangle, so that a handle jutting out of the
    // control can still be hit.
    std::erase_if(controls, [&](const CDSControl* control) {
        const CDSCellRoot& own = control->Cell();
        return &own.GetOwnerSection() != &cell.GetOwnerSection() || !Contains(own.CellRect(), inBand);
    });
    return controls;
}

std::optional<CSelectedState::HandleHit> CSelectedState::HitTestHandles(const CDSCellRoot& cell, POINT point) const
{
    for (CDSControl* control : SelectedControlsNear(cell, point))
    {
        // A selected control may sit in an inner cell rather than in the one passed in, and its
        // handle rectangles are relative to its own cell. Hence the conversion for each control.
        const POINT inCell = WindowToCell(control->Cell(), point);
        for (int handle = 0; handle < control->GetHandleCount(); ++handle)
        {
            if (Contains(control->GetHandleRect(handle), inCell))
                return HandleHit{control, handle};
        }
    }
    return std::nullopt;
}

void CSelectedState::OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point)
{
    m_quickEditArmed = false;
    // The selection has to stay as it is, because BeginDrag tests the handles again and finds only
    // those of selected controls.
    if (HitTestHandles(cell, point))
        return;

    if (CDSControl* const selected = SelectedControlAt(cell, point))
    {
        // A plain press keeps the whole selection, so that a drag can move all of it. It also arms
        // the quick edit, which StartQuickEdit then limits to a single selected object.
        if (ExtendsSelection(flags))
            Selection().Remove(*selected);
        else
            m_quickEditArmed = true;
    }
    else if (CDSControl* const control = cell.ControlAt(WindowToBand(cell, point)))
    {
        control->SelectAtPoint(KeysOf(flags), WindowToBand(cell, point));
    }
    else if (!ExtendsSelection(flags))
    {
        // With Shift or Ctrl, a press on empty ground keeps the selection, and a rubber band then
        // adds to it.
        cell.Select();
    }
}

bool CSelectedState::BeginDrag(CDSCellRoot& pressed)
{
    const POINT point = Controller().DownPoint();
    m_quickEditArmed = false;
    // Handles come before the controls themselves, since a handle can lie over a control and would
    // otherwise start a move.
    if (const auto hit = HitTestHandles(pressed, point))
    {
        m_mode = DragMode::Resize;
        m_handle = hit->Handle;
        // Only the control under the mouse can refuse the drag; other locked ones in the selection
        // are passed over when the outlines are drawn.
        return !hit->Control->Locked;
    }
    for (const CDSControl* control : SelectedControlsNear(pressed, point))
    {
        if (control->HitTestBandPoint(WindowToBand(pressed, point)))
        {
            m_mode = DragMode::Move;
            return !control->Locked;
        }
    }
    // Nothing selected lies under the down point, so the drag picks controls instead of changing
    // them.
    m_mode = DragMode::RubberBand;
    return true;
}

// Serves both the feedback and EndDrag, so the outline already shows the snapped rectangle. It is
// meant for moving and sizing only: any mode but Move is treated as sizing by m_handle.
RECT CSelectedState::GetDraggedRect(const CDSControl& control) const
{
    const RECT rect = control.GetPixelRect();
    const POINT offset = Controller().GetDragOffset();
    const RECT dragged =
        m_mode == DragMode::Move ? Offset(rect, offset.x, offset.y) : control.GetSizingRect(m_handle, offset);
    return control.Report().SnapResizedRect(dragged, rect);
}

void CSelectedState::DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const
{
    if (m_mode == DragMode::RubberBand)
    {
        DrawRubberBand(pressed, feedback);
        return;
    }

    // The cast relies on controls being selected. The rulers can show one rectangle, so it is
    // gathered only from the controls that share this first one's cell.
    CDSCellRoot& firstCell = static_cast<CDSControl*>(Selection().First())->Cell();
    std::optional<RECT> extent;
    // Grouped by window because selected controls can lie in several bands; each window is then
    // drawn in a single run.
    std::map<HWND, std::vector<std::pair<ObjectRef<CDSControl>, RECT>>> outlinesByWindow;
    for (CDSControl* control : Selection().As<CDSControl>())
    {
        if (control->Locked)
            continue;
        const RECT rect = CellToWindow(control->Cell(), GetDraggedRect(*control));
        outlinesByWindow[GetBandWindow(control->Cell())].emplace_back(control, rect);
        // The first rectangle is joined with itself, so the extent starts there and not from a
        // corner at (0, 0).
        if (&control->Cell() == &firstCell)
            extent = Enclosing(extent.value_or(rect), rect);
    }

    const bool resizing = m_mode == DragMode::Resize;
    const POINT offset = Controller().GetDragOffset();
    for (auto& [window, outlines] : outlinesByWindow)
    {
        // Everything is captured by value because Erase runs this again after the mouse has moved,
        // and it must draw exactly the same to clear it.
        feedback.Draw(window, [outlines = std::move(outlines), resizing, handle = m_handle, offset](HDC dc) {
            for (const auto& [control, rect] : outlines)
            {
                if (control)
                    control->DrawDragOutline(dc, resizing, handle, offset, rect);
            }
        });
    }
    if (extent)
        feedback.MarkOnRulers(firstCell, GetBandWindow(firstCell), *extent);
}

void CSelectedState::EndDrag(CDSCellRoot& pressed)
{
    if (m_mode == DragMode::RubberBand)
    {
        SelectInRubberBand(pressed);
        return;
    }
    ChangeSelected<CDSControl>(Controller(), [&](CDSControl& control) {
        // A rectangle does not tell which two of its corners a line joins, so a line is sized by
        // moving the end point that the handle stands for.
        if (m_mode == DragMode::Resize && control.ControlType() == QVControlType::Line)
            static_cast<CDSLine&>(control).MoveEndPoint(m_handle, Controller().GetDragOffset());
        else
            SetControlRectWithUndo(control, GetDraggedRect(control));
    });
}

void CSelectedState::OnDoubleClick()
{
    static_cast<CDSControl*>(Selection().First())->EditContentOnDoubleClick();
}

bool CSelectedState::OnKeyDown(UINT flags, UINT key)
{
    if (key == VK_TAB)
    {
        SelectAdjacentControl((flags & kModifierShift) != 0);
        return true;
    }
    if (key == VK_RETURN)
    {
        StartQuickEdit();
        return true;
    }

    const POINT step = GetArrowDirection(key);
    if (step == POINT{})
        return false;
    ChangeSelected<CDSControl>(Controller(), [&](CDSControl& control) {
        SetControlRectWithUndo(control, GetRectAfterArrowKey(control, flags, step));
    });
    return true;
}

void CSelectedState::SelectAdjacentControl(bool backward) const
{
    const auto& current = static_cast<const CDSControl&>(*Selection().Primary());
    const OwnedList<CDSControl>& controls = current.Cell().Controls;
    const int count = controls.Count();
    // Going back adds count - 1 to avoid a negative remainder. With 4 controls, back from index 0
    // is (0 + 3) % 4 = 3, and on from index 3 is (3 + 1) % 4 = 0. The count cannot be 0, as the
    // current control is in the list.
    controls[(controls.IndexOf(current) + (backward ? count - 1 : 1)) % count].Select();
}

void CSelectedState::OnSetCursor(CDSCellRoot& cell, POINT point) const
{
    // The handle of a locked control shows no sizing pointer, in keeping with BeginDrag, which
    // refuses to drag it.
    if (const auto hit = HitTestHandles(cell, point); hit && !hit->Control->Locked)
    {
        ShowPointer(hit->Control->HandlePointer(hit->Handle));
        return;
    }
    const CDSControl* const control = cell.ControlAt(WindowToBand(cell, point));
    ShowStockCursor(control && !control->Locked ? IDC_SIZEALL : IDC_ARROW);
}
}
