// The mouse gesture, the keys that mean the same everywhere, and the choice of the state that gets the rest.
#include "designer/bands/BandWindowView.h"
#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/states/LayoutStates.h"
#include "designer/window/DesignerWnd.h"
#include "grids/free/DSFreeGrid.h"
#include "model/bands/DSSectionBase.h"

namespace QVDesign
{
namespace
{
// The mouse and key handling runs through m_currentState, which SetCurrentState swaps as the
// selection changes or an insertion begins. RecordButtonDown notes the pressed cell and point,
// BeginDrag captures the mouse if the state agrees, OnDragMove redraws the feedback and EndDrag
// lets the state finish. ReleaseMouse clears the press, the feedback and the capture, so a cell
// that is still needed has to be read before that call. Keys go to Escape and Delete first, then
// to the state, and last to this table of Ctrl shortcuts.
constexpr std::pair<UINT, QVDesignerAction> kCtrlShortcuts[] = {
    {'A', qvdaEditSelectAll}, {'C', qvdaEditCopy}, {'V', qvdaEditPaste},
    {'X', qvdaEditCut},       {'Y', qvdaEditRedo}, {'Z', qvdaEditUndo},
};

bool IsModifierKey(UINT key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
}
}

void CDesignerController::SetCurrentState(InterfaceLayoutState& state)
{
    // Choosing the current state again is no change: it gets no OnLeave, and a running drag goes
    // on.
    if (m_currentState == &state)
        return;
    if (IsDragging())
        ReleaseMouse();
    // The new state is in place before the old one's OnLeave runs, so code called from there
    // already meets the new one.
    std::exchange(m_currentState, &state)->OnLeave();
}

void CDesignerController::OnSelectionChanged(bool kindChanged)
{
    // An armed insertion survives a selection change only if the kind stays the same and is not
    // that of controls.
    if (kindChanged || m_design.Selection().Kind() == qvdssControl || !IsInsertingControl())
        UseStateForSelection();
}

void CDesignerController::UseStateForSelection()
{
    const CSelectionList& selection = m_design.Selection();
    // Selected grid parts lead to the grid through the parent of the first one; otherwise the
    // single selected object may itself be the grid.
    CDSObject* const grid =
        selection.HoldsFreeGridParts() && !selection.IsEmpty() ? selection.First()->Parent() : selection.Single();
    if (grid && grid->IsKindOf(ClassId::FreeGrid))
    {
        SetCurrentState(m_states->FreeGrid);
        // Needed even when this state was current already, because the selection may have moved to
        // another grid.
        m_states->FreeGrid.SetGrid(static_cast<CDSFreeGrid*>(grid));
    }
    else if (selection.Kind() == qvdssControl && !selection.IsEmpty())
        SetCurrentState(m_states->Selected);
    else
        SetCurrentState(m_states->Usual);
}

CDSFreeGrid* CDesignerController::EditedFreeGrid() const
{
    return m_states->FreeGrid.Grid();
}

void CDesignerController::PrepareInsertControl(QVControlType type)
{
    // Taking the focus commits an open editor.
    const HostEventDeferral deferral(*this);
    if (const CBandContainerWnd& container = m_owner.BandContainer(); container.Exists())
        container.Focus();
    // SetCurrentState releases the mouse only during a drag, so a mere press is forgotten here.
    ReleaseMouse();
    SetCurrentState(m_states->Creating);
    m_states->Creating.Arm(type);
}

void CDesignerController::CancelInsertControl()
{
    // The state is worked out anew from the selection, so the one before the insertion need not be
    // remembered.
    if (IsInsertingControl())
        UseStateForSelection();
}

bool CDesignerController::IsInsertingControl() const
{
    return m_currentState == &m_states->Creating;
}

void CDesignerController::RecordButtonDown(CDSCellRoot& cell, POINT point)
{
    // Comes first, because it would clear the cell that is stored next.
    ReleaseMouse();
    m_pressedCell = &cell;
    m_downPoint = point;
    m_currentPoint = point;
}

void CDesignerController::OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point)
{
    // Another button calls a drag off.
    if (IsDragging())
        ReleaseMouse();
    else if (HasSelection())
        m_currentState->OnButtonDown(cell, flags, point);
}

void CDesignerController::OnButtonUp(UINT, POINT)
{
    const HostEventDeferral deferral(*this);
    const bool wasPressed = m_pressedCell.Get() != nullptr;
    ReleaseMouse();
    if (wasPressed && HasSelection())
        m_currentState->OnButtonUp();
}

void CDesignerController::OnDoubleClick(UINT, POINT)
{
    if (!m_owner.Settings().OnlyLayout && m_design.Selection().IsSingle())
        m_currentState->OnDoubleClick();
}

void CDesignerController::OnSetCursor(CDSCellRoot& cell, POINT point)
{
    m_currentState->OnSetCursor(cell, point);
}

bool CDesignerController::IsDragThresholdExceeded(const CDSCellRoot& cell, POINT point) const
{
    const int width = GetSystemMetrics(SM_CXDRAG);
    const int height = GetSystemMetrics(SM_CYDRAG);
    // With a drag size of 4 by 4 and a press at (100, 50), the tolerance spans 98 to 102 across
    // and 48 to 52 down, so a move to (105, 50) exceeds it. Movement over a cell other than the
    // pressed one does not count.
    const RECT tolerance = RectAt(m_downPoint.x - width / 2, m_downPoint.y - height / 2, width, height);
    return &cell == m_pressedCell.Get() && !Contains(tolerance, point);
}

bool CDesignerController::IsDragging() const
{
    // The capturing window doubles as the drag flag: BeginDrag sets it and ReleaseMouse empties
    // it.
    return m_capturingWindow != nullptr;
}

void CDesignerController::BeginDrag()
{
    if (!m_pressedCell || !m_currentState->BeginDrag(*m_pressedCell))
        return;
    // What the press has selected is painted first, because painting over the feedback would spoil it.
    RedrawWindow(m_owner.BandContainer(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_capturingWindow = BandWindowOf(m_pressedCell->GetOwnerSection());
    SetCapture(m_capturingWindow);
    OnDragMove(m_currentPoint);
}

void CDesignerController::OnDragMove(POINT point)
{
    // The pressed cell can vanish during the drag, which then ends without a result.
    if (!m_pressedCell)
    {
        ReleaseMouse();
        return;
    }
    m_feedback.Erase();
    m_currentPoint = point;
    m_currentState->DrawDragFeedback(*m_pressedCell, m_feedback);
}

void CDesignerController::EndDrag(POINT point)
{
    const HostEventDeferral deferral(*this);
    CDSCellRoot* const pressed = m_pressedCell.Get();
    // The state may ask a question, for which the user needs the mouse.
    ReleaseMouse();
    // ReleaseMouse leaves m_downPoint alone, so GetDragOffset answers the whole way of the drag
    // when the state's EndDrag asks.
    m_currentPoint = point;
    if (pressed)
        m_currentState->EndDrag(*pressed);
}

void CDesignerController::ReleaseMouse()
{
    m_feedback.Erase();
    m_pressedCell = {};
    // The member is emptied before ReleaseCapture, which sends WM_CAPTURECHANGED at once; a
    // handler that comes back here finds nothing left to release.
    if (const HWND window = std::exchange(m_capturingWindow, nullptr); window && GetCapture() == window)
        ReleaseCapture();
}

POINT CDesignerController::GetDragOffset() const
{
    return m_owner.Settings().Unzoomed({m_currentPoint.x - m_downPoint.x, m_currentPoint.y - m_downPoint.y});
}

bool CDesignerController::OnKeyDown(UINT flags, UINT virtualKey)
{
    // A modifier key alone leaves a running drag untouched, while other keys call it off below.
    if (!HasSelection() || IsModifierKey(virtualKey))
        return false;
    const HostEventDeferral deferral(*this);
    ReleaseMouse();

    if (virtualKey == VK_ESCAPE)
    {
        // Escape climbs one level, from an object to its parent. At the top there is no parent,
        // but the key still counts as handled.
        if (CDSObject* const parent = m_design.Selection().First()->Parent())
            parent->Select();
        return true;
    }
    if (virtualKey == VK_DELETE)
    {
        DoAction(qvdaEditDelete);
        return true;
    }
    // The state is asked before the table, so it can claim a Ctrl combination for itself.
    if (m_currentState->OnKeyDown(flags, virtualKey))
        return true;

    const auto* const shortcut =
        std::ranges::find(kCtrlShortcuts, virtualKey, &std::pair<UINT, QVDesignerAction>::first);
    if (!(flags & kModifierCtrl) || shortcut == std::end(kCtrlShortcuts))
        return false;
    DoAction(shortcut->second);
    return true;
}
}
