// Showing the context menu and running what is chosen from it.
#include "designer/actions/MenuCommands.h"
#include "designer/bands/BandWindowView.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "designer/states/LayoutState.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/EditOperations.h"
#include "platform/Handles.h"
#include "support/ui/PopupPosition.h"

namespace QVDesign
{
namespace
{
// The one selected cell, or the cell of the one selected header or footer of the report or the page.
CDSCellRoot* GetSelectedCell(const CSelectionList& selection)
{
    // Anything that is not a section counts only if it is a cell itself. Without a single object
    // the cast passes the null on.
    CDSObject* const object = selection.Single();
    if (object && object->IsKindOf(ClassId::Section))
        return &static_cast<CDSSectionBase*>(object)->Cell();
    return dynamic_cast<CDSCellRoot*>(object);
}
}

void CDesignerController::OnContextMenu(POINT screenPoint, HWND source)
{
    if (!m_owner.Settings().HasOption(qvdoCanPopupMenu) || !HasSelection())
        return;
    const DesignerLock lock(m_owner);
    // Ends a press or drag now, because the menu takes over the mouse.
    ReleaseMouse();
    // The choice arrives later as a command to the layout frame, so InsertControlAtMenuPoint needs
    // the point kept.
    m_menuPoint = screenPoint;
    ShowStockCursor(IDC_ARROW);

    const UniqueMenu menu(CreatePopupMenu());
    m_currentState->BuildContextMenu(menu.get(), source);
    BuildLayoutContextMenu(m_owner, menu.get());
    // Runs after both builders, so that it reaches the items of each, submenus included.
    UpdateMenuStates(menu.get());
    TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, ClampXToMonitorWorkArea(screenPoint), screenPoint.y, 0,
                   m_owner.LayoutFrame(), nullptr);
}

void CDesignerController::UpdateMenuStates(HMENU menu) const
{
    const ActionContext context(m_owner);
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
    {
        const UINT id = GetMenuItemID(menu, position);
        // An item with a MenuCommand is grayed by that command's own test, an action by
        // IsActionEnabled. Other items, such as control types without a command, stay as they were
        // built.
        const MenuCommand* const command = FindMenuCommand(id);
        // Separators have the id 0, and items that open a submenu answer the highest UINT, so
        // neither is taken for an action.
        const bool isAction = id > 0 && id < kMenuInsertControlBase;
        if (const HMENU submenu = GetSubMenu(menu, position))
            UpdateMenuStates(submenu);
        else if (command ? !command->IsEnabled(context) : isAction && !IsActionEnabled(QVDesignerAction(id)))
            EnableMenuItem(menu, position, MF_BYPOSITION | MF_GRAYED);
        if (command && command->IsChecked && command->IsChecked(context))
            CheckMenuItem(menu, position, MF_BYPOSITION | MF_CHECKED);
    }
}

void CDesignerController::OnMenuCommand(UINT commandId)
{
    // The ids fall into three ranges: actions below kMenuInsertControlBase, then control types up
    // to kMenuInsertControlEnd, then the commands that FindMenuCommand knows. The id
    // kMenuInsertControlBase + 3 thus stands for the control type with the value 3.
    if (commandId < kMenuInsertControlBase)
    {
        DoAction(QVDesignerAction(commandId));
        return;
    }
    if (!HasSelection())
        return;

    const HostEventDeferral deferral(*this);
    const ActionContext context(m_owner);
    if (commandId < kMenuInsertControlEnd)
        InsertControlAtMenuPoint(static_cast<QVControlType>(commandId - kMenuInsertControlBase));
    else if (const MenuCommand* const command = FindMenuCommand(commandId); command && command->IsEnabled(context))
        command->Run(context);
}

void CDesignerController::InsertControlAtMenuPoint(QVControlType type)
{
    CDSCellRoot* const cell = GetSelectedCell(m_design.Selection());
    // Without a cell that takes this type, the insertion is armed instead, and the user chooses
    // the place with the mouse.
    if (!cell || !cell->CanHoldControlType(type))
    {
        PrepareInsertControl(type);
        return;
    }
    // From a menu that was opened elsewhere, such as in the explorer, the control would land out of sight.
    POINT corner = WindowToCell(*cell, BandWindowOf(cell->GetOwnerSection()).ToClient(m_menuPoint));
    // The corner is relative to the cell, so the cell's rectangle is moved to the origin. In a
    // cell of 200 by 40, a corner at (250, 10) lies outside and becomes (0, 0).
    if (!Contains(RectAt(0, 0, RectWidth(cell->CellRect()), RectHeight(cell->CellRect())), corner))
        corner = {};
    CreateControlFromDrag(*cell, RectAt(corner.x, corner.y, 0, 0), type);
}
}
