// Creating, moving and sizing controls and bands as undo steps.
#include "model/controls/EditOperations.h"

#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/report/DSReport.h"
#include "model/undo/ValueMementos.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
namespace
{
// A rectangle smaller than this both ways was meant as a click.
constexpr int kLeastDraggedSize = 16;
constexpr SIZE kDefaultControlSize{100, 20};

void SetBounds(CDSControl& control, const RECT& rect)
{
    // A rectangle whose right edge lies left of its left edge gets width 0 instead of a negative
    // one: 50 to 40 becomes width 0 at 50.
    control.SetPixelBounds(rect.left, rect.top, std::max(RectWidth(rect), 0), std::max(RectHeight(rect), 0));
    control.RecalcLayout();
}
}

void SetControlRectWithUndo(CDSControl& control, const RECT& rect)
{
    // Leaving before the group opens keeps a locked control from starting an undo step.
    if (control.Locked)
        return;
    const UndoGroup step(control.History());
    // The old bounds must be recorded before SetBounds replaces them.
    control.RecordBounds();
    SetBounds(control, rect);
}

CDSControl& CreateControlInCell(CDSCellRoot& cell, QVControlType type, bool named)
{
    CDSControl& control = cell.CreateControl(type, named);
    if (cell.FreeCell)
        cell.Design().NotifyObservers(kEventObjectListChanged, &cell.GetControlListOwner());
    return control;
}

CDSControl* CreateControlFromDrag(CDSCellRoot& cell, RECT rect, QVControlType type)
{
    // Both sides must be small: 10 by 10 becomes 100 by 20 at the same corner, while 10 by 40
    // keeps its size.
    if (RectWidth(rect) < kLeastDraggedSize && RectHeight(rect) < kLeastDraggedSize)
        rect = RectAt(rect.left, rect.top, kDefaultControlSize.cx, kDefaultControlSize.cy);
    rect = cell.Report().SnapMovedRect(rect);

    ObjectRef<CDSControl> control;
    {
        const UndoGroup step(cell.History());
        // The conversion belongs to the same undo step as the new control.
        if (!cell.FreeCell && !static_cast<CDSCellBase&>(cell).ConvertToFreeCell())
            return nullptr;
        if (type == QVControlType::SubReport)
        {
            // This is recorded before EnableCanGrow, so that the step holds the earlier state.
            PushPropertyMementoFlags(cell.GetControlListOwner(), kRefreshNone);
            cell.EnableCanGrow();
        }
        control = &CreateControlInCell(cell, type, true);
        SetBounds(*control, rect);
        control->Select();
        cell.History().Push<CAddObjectMemento>(*control);
    }
    // The reference is read only after the group has closed, so a control destroyed by then gives
    // null.
    return control.Get();
}

void SetSectionHeight(CDSSectionBase& band, int pixels)
{
    const UndoGroup step(band.History());
    band.History().Push<CSectionHeightMemento>(band);
    band.SetHeightPixels(std::max(pixels, 0));
}
}
