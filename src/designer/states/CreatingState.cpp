// Finding the cell for a new control, and creating it there.
#include "designer/states/CreatingState.h"

#include "designer/controller/DesignerController.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSControl.h"
#include "model/controls/EditOperations.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
// Holds the armed type and the cell that will take the new control. Pressing the button chooses
// that cell, and the release or the end of a drag creates the control there, so moving over
// another cell does not change the target. Arming again drops a target left from before.
void CCreatingState::Arm(QVControlType type)
{
    m_type = type;
    m_target = {};
}

CDSCellRoot* CCreatingState::FindTarget(CDSCellRoot& cell, POINT point) const
{
    // A cell inside the control at the point goes first; if it refuses the type, the outer cell is
    // tried.
    CDSControl* const control = cell.ControlAt(WindowToBand(cell, point));
    CDSCellRoot* const inner = control ? control->GetCellAtPoint(WindowToBand(cell, point)) : nullptr;
    if (inner && inner->CanHoldControlType(m_type))
        return inner;
    return cell.CanHoldControlType(m_type) ? &cell : nullptr;
}

void CCreatingState::OnButtonDown(CDSCellRoot& cell, UINT, POINT point)
{
    m_target = FindTarget(cell, point);
}

void CCreatingState::DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const
{
    // Snapped in the cell that gets the control, so that the outline is where the control will be.
    const CDSCellRoot& cell = m_target ? *m_target : pressed;
    feedback.DrawOutline(GetBandWindow(cell), CellToWindow(cell, cell.Report().SnapMovedRect(DraggedRectIn(cell))));
}

void CCreatingState::CreateInTarget()
{
    // Emptied before creating, so a second call for the same press does nothing. Without a target
    // the type stays armed.
    if (CDSCellRoot* const target = std::exchange(m_target, {}).Get())
    {
        CreateControlFromDrag(*target, DraggedRectIn(*target), m_type);
        Controller().CancelInsertControl();
    }
}

void CCreatingState::OnSetCursor(CDSCellRoot& cell, POINT point) const
{
    ShowStockCursor(FindTarget(cell, point) ? IDC_CROSS : IDC_NO);
}
}
