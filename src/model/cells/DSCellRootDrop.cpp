// What becomes of a field or a parameter that is dropped on a cell.
#include "model/cells/DSCellBase.h"
#include "model/controls/ContentEditing.h"
#include "model/controls/DSTextBox.h"
#include "model/controls/EditOperations.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"

namespace QVDesign
{
namespace
{
// Decides whether a cell can show a dropped field or parameter and, unless it is only a test,
// binds it as an undo step. DropItem first refuses unsuitable items, then hands over to a plain
// cell or to a free grid under the point. Otherwise it reuses the control under the point if its
// type suits the item, or creates a box of this size there.
constexpr SIZE kNewBoxSize{100, 20};

bool IsField(const CDSObject& item)
{
    return item.GetDataKind() == DataKind::Field;
}

// The fields of a chart's recordset mean nothing to a box.
bool CanBeShown(const CDSObject& item)
{
    if (IsField(item))
        return static_cast<const CDSField&>(item).Recordset().BelongsToDetailGrid();
    return item.GetDataKind() == DataKind::Parameter;
}

bool CanShow(const CDSControl& control, const CDSObject& item)
{
    // A memo box takes either kind of item, a field box only fields and a static box only
    // parameters.
    return control.ControlType() == QVControlType::MemoBox ||
           control.ControlType() == (IsField(item) ? QVControlType::FieldBox : QVControlType::StaticBox);
}

void Bind(CDSControl& control, const CDSObject& item)
{
    control.ShowDroppedItem(item);
    // The alignment follows the data type, so a box that is reused loses the alignment it had.
    TextBoxOf(control).TextFormat.TextAlign = GetTextAlignForType(
        IsField(item) ? static_cast<const CDSField&>(item).Type : static_cast<const CDSParameter&>(item).FieldType());
}

bool DropOnPlainCell(CDSCellBase& cell, CDSObject& item, bool testOnly)
{
    if (!cell.CanAcceptDrop(item.GetDataKind()))
        return false;
    if (!testOnly)
    {
        const UndoGroup step(cell.History());
        cell.AssignDroppedItem(item);
        cell.Select();
    }
    return true;
}
}

bool CDSCellRoot::DropItem(CDSObject& item, POINT point, bool testOnly)
{
    if (!CanBeShown(item))
        return false;
    if (!FreeCell)
        return DropOnPlainCell(static_cast<CDSCellBase&>(*this), item, testOnly);

    const POINT inCell{point.x - m_rect.left, point.y - m_rect.top};
    CDSControl* control = HitTestControls(inCell);
    // The grid gets the original point, since DropItem expects band coordinates and not those of
    // the cell.
    if (control && control->ControlType() == QVControlType::FreeGrid)
        return control->DropItem(item, point, testOnly);

    const QVControlType type = IsField(item) ? QVControlType::FieldBox : QVControlType::MemoBox;
    // The type of a new box decides even when the control under the point would be reused, so a
    // test and a real drop are refused alike.
    if (testOnly || !CanHoldControlType(type))
        return CanHoldControlType(type);

    // Spans creation and binding, so that one undo takes back both.
    const UndoGroup step(History());
    if (!control || !CanShow(*control, item))
        control = CreateControlFromDrag(*this, RectAt(inCell.x, inCell.y, kNewBoxSize.cx, kNewBoxSize.cy), type);
    if (!control)
        return false;
    ChangeContent(*control, [&] { Bind(*control, item); });
    control->Select();
    return true;
}
}
