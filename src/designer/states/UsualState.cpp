// Selecting with the mouse, and the keys for bands, columns and cells.
#include "designer/states/UsualState.h"

#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DetailGridCommands.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/DSControl.h"
#include "model/controls/EditOperations.h"

namespace QVDesign
{
// Selects the control or cell under a press and gives the keys their meaning for cells, bands and
// columns. A key is offered first to the stepping through cells, then with Shift to resizing, and
// last to Tab and Return. CFreeGridState also passes its presses outside the grid and many of its
// keys here, so changes affect that state too.
void CUsualState::OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point)
{
    m_quickEditArmed = false;
    if (CDSControl* const control = cell.ControlAt(WindowToBand(cell, point)))
    {
        control->SelectAtPoint(KeysOf(flags), WindowToBand(cell, point));
        return;
    }
    const CDSObject* const before = Selection().Single();
    cell.Select(ExtendsSelection(flags));
    // Armed only if the press left the same single object selected as before, which makes it a
    // second press on that object. With nothing or several objects selected beforehand, it stays
    // off.
    m_quickEditArmed = before && Selection().Single() == before;
}

void CUsualState::DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const
{
    DrawRubberBand(pressed, feedback);
}

void CUsualState::OnDoubleClick()
{
    if (Selection().Kind() == qvdssColumnTitleCell)
        static_cast<CDSColumnTitleCell*>(Selection().First())->OpenTextDialog();
}

bool CUsualState::OnKeyDown(UINT flags, UINT key)
{
    const bool shift = (flags & kModifierShift) != 0;
    // The order matters: while cells are selected, Tab and the arrow keys are used up by stepping,
    // with or without Shift. Resizing and moving to the next band are reached only when no cells
    // are selected.
    if (StepThroughCells(flags, key) || (shift && ResizeByKey(key)))
        return true;
    if (key == VK_TAB)
        m_designer.BandContainer().SelectAdjacentBand(shift);
    else if (key == VK_RETURN)
        StartQuickEdit();
    return key == VK_TAB || key == VK_RETURN;
}

bool CUsualState::StepThroughCells(UINT flags, UINT key) const
{
    if (!Selection().HoldsCells())
        return false;
    // The cast relies on the HoldsCells test above.
    auto& cell = static_cast<CDSCellBase&>(*Selection().Primary());
    // Tab is turned into an arrow key, so Shift+Tab goes to the previous cell just as Left does.
    if (key == VK_TAB)
        key = flags & kModifierShift ? VK_LEFT : VK_RIGHT;
    switch (key)
    {
    case VK_LEFT: cell.SelectPrevCell(); return true;
    case VK_RIGHT: cell.SelectNextCell(); return true;
    case VK_UP: cell.SelectPrevCellUp(); return true;
    case VK_DOWN: cell.SelectNextCellDown(); return true;
    default: return false;
    }
}

bool CUsualState::ResizeByKey(UINT key) const
{
    const POINT step = GetArrowDirection(key);
    // Only Up and Down act on bands, one pixel at a time: from a height of 40, Down asks for 41
    // and Up for 39.
    if (step.y != 0 && Selection().First()->IsKindOf(ClassId::SectionBase))
    {
        ChangeSelected<CDSSectionBase>(
            Controller(), [&](CDSSectionBase& band) { SetSectionHeight(band, band.Height.Pixels + step.y); });
        return true;
    }
    // Columns answer only to Left and Right: from a width of 80, Left asks for 79. Each selected
    // column starts from its own width, so their differences are kept.
    if (step.x != 0 && Selection().Kind() == qvdssColumn)
    {
        ChangeSelected<CDSColumn>(Controller(),
                                  [&](CDSColumn& column) { SetColumnWidth(column, column.Width.Pixels + step.x); });
        return true;
    }
    return false;
}

void CUsualState::OnSetCursor(CDSCellRoot& cell, POINT point) const
{
    // A locked control gets the plain arrow, the same as empty ground.
    if (CDSControl* const control = cell.ControlAt(WindowToBand(cell, point)); control && !control->Locked)
        ShowPointer(control->PointerAt(WindowToBand(cell, point)));
    else
        ShowStockCursor(IDC_ARROW);
}
}
