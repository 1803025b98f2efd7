// Copying controls, and finding each pasted one a place in the cell where it can be seen.
#include <cstring>

#include "designer/clipboard/CopyCutPasteStates.h"
#include "designer/clipboard/PastedNames.h"
#include "model/bands/DSFloatSection.h"
#include "model/controls/DSControl.h"
#include "model/undo/ObjectMementos.h"
#include "resources/strings/Messages.h"
#include "support/util/MessageBoxes.h"

namespace QVCopyCutPaste
{
namespace
{
// How far a pasted control steps aside, to the right and down, from one that it would hide exactly.
constexpr int kCascadeStep = 8;

// The rectangle is relative to the cell, so the cell's area is moved to the origin. Only the top
// left and bottom right corners are tested: in a cell of 200 by 100, a control from (190, 90) to
// (250, 130) passes, and one from (210, 0) to (260, 20) does not.
bool HasCornerInCell(const RECT& rect, const CDSCellRoot& cell)
{
    const RECT area = RectAt(0, 0, RectWidth(cell.CellRect()), RectHeight(cell.CellRect()));
    return Contains(area, {rect.left, rect.top}) || Contains(area, {rect.right, rect.bottom});
}

// Only an exact match counts; a control of another size under the same corner does not.
bool HidesAnother(const CDSControl& control, const RECT& rect)
{
    const CDSControl* const other = control.Cell().HitTestControls({rect.left, rect.top}, &control);
    return other && other->GetPixelRect() == rect;
}

// A control that stays where it is keeps its lengths to the last digit.
void PlaceAt(CDSControl& control, const RECT& rect)
{
    if (rect == control.GetPixelRect())
        control.RelayoutControl();
    else
        control.SetPixelBounds(rect.left, rect.top, RectWidth(rect), RectHeight(rect));
}

// Answers how far the control has stepped.
int Cascade(CDSControl& control)
{
    // With controls of the same size at (10, 10) and (18, 18), one pasted at (10, 10) ends at (26,
    // 26), and the answer is 16.
    RECT rect = control.GetPixelRect();
    int distance = 0;
    while (HidesAnother(control, rect))
    {
        rect = Offset(rect, kCascadeStep, kCascadeStep);
        distance += kCascadeStep;
        if (!HasCornerInCell(rect, control.Cell()))
        {
            // Having stepped out of the cell, the control goes to the top left corner, even if
            // another is there, and the search ends.
            rect = Offset(rect, -rect.left, -rect.top);
            break;
        }
    }
    PlaceAt(control, rect);
    return distance;
}

void FitIntoCell(CDSControl& control)
{
    // A control in a column's own cell cannot also follow another column.
    if (control.Cell().GetOwnerSection().IsKindOf(ClassId::ColumnSection))
    {
        control.AlignColumn.Clear();
        control.AlignColumnEx.Clear();
        control.AlignColumnSide = QVAlignColumnSide::Both;
    }
    // A control out of sight moves to the corner and keeps its size.
    if (!HasCornerInCell(control.GetPixelRect(), control.Cell()))
        control.SetPixelBounds(0, 0, control.Width.Pixels, control.Height.Pixels);
}

void LetCellGrow(CDSCellRoot& cell)
{
    // The memento must be taken before the change, or undo would restore the changed state.
    PushPropertyMementoFlags(cell.GetControlListOwner(), kRefreshNone);
    cell.EnableCanGrow();
}

QVControlType TypeOf(const EngineObject& scratch)
{
    return scratch.Get<QVControlType>(L"ControlType");
}
}

// Writes one 32-bit control type for each control, in the order of the selection, so three
// controls take 12 bytes. ReadPastedObjects takes them apart again.
std::vector<std::byte> CStateCCPControl::GetDesignerBlock() const
{
    std::vector<std::uint32_t> types;
    for (const CDSControl* control : Selection().As<CDSControl>())
        types.push_back(static_cast<std::uint32_t>(control->ControlType()));
    const std::span bytes = std::as_bytes(std::span(types));
    return {bytes.begin(), bytes.end()};
}

// While the float section is in view it receives the paste, whatever is selected. Otherwise a
// selected section offers its own cell, and anything else the cell that is selected or owns the
// selection. The result can be null, which CanPasteInto checks before BuildPastedObjects relies on
// it.
CDSCellRoot* CStateCCPControl::TargetCell() const
{
    if (Designer().Settings().ViewFloatSection)
        return &Report().FloatSection().Cell();
    CDSObject* const first = Selection().First();
    if (first->IsKindOf(ClassId::Section) || first->IsKindOf(ClassId::GroupSection))
        return &static_cast<CDSSectionBase*>(first)->Cell();
    return SelectedOrOwner<CDSCellRoot>();
}

bool CStateCCPControl::CanPasteInto() const
{
    const CDSCellRoot* const cell = TargetCell();
    return cell && cell->FreeCell;
}

ScratchList CStateCCPControl::ReadPastedObjects(std::span<const std::byte> designerBlock) const
{
    ScratchList pasted;
    for (std::uint32_t type = 0; designerBlock.size() >= sizeof type;
         designerBlock = designerBlock.subspan(sizeof type))
    {
        // Copied out because the bytes need not be aligned for a 32-bit number. A remainder of
        // under 4 bytes is ignored: 10 bytes give two types.
        std::memcpy(&type, designerBlock.data(), sizeof type);
        pasted.push_back(ReadScratch(static_cast<QVControlType>(type)));
    }
    return pasted;
}

void CStateCCPControl::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSCellRoot& cell = *TargetCell();
    ScratchList accepted = pasted;
    // Controls that the cell cannot hold are dropped from a copy of the list, and the rest are
    // still pasted.
    const bool refused =
        std::erase_if(accepted, [&](auto& scratch) { return !cell.CanHoldControlType(TypeOf(scratch)); }) > 0;
    if (std::ranges::count(accepted, QVControlType::SubReport, TypeOf) > 0)
        LetCellGrow(cell);

    PastedNames names(Report());
    ObjectList controls;
    int cascade = 0;
    for (const EngineObject& scratch : accepted)
    {
        CDSControl& control = cell.CreateControl(TypeOf(scratch), false);
        // The order matters: loading sets the bounds that FitIntoCell checks, and the cascade
        // starts from the position that results.
        BuildAdded(control, scratch);
        names.RenamePastedControls(control);
        FitIntoCell(control);
        // The others follow the first, so that they keep their arrangement.
        if (controls.empty())
            cascade = Cascade(control);
        else
            PlaceAt(control, Offset(control.GetPixelRect(), cascade, cascade));
        controls.push_back(&control);
    }
    // A loop of its own, so that each control is told only when all of them exist, renamed and in
    // place.
    for (CDSObject* control : controls)
        static_cast<CDSControl*>(control)->OnSiblingsLoaded();
    Design().NotifyObservers(kEventObjectListChanged, &cell.GetControlListOwner());
    SelectOnly(controls);

    // Shown last, so that the paste is complete and selected while the message waits for an
    // answer.
    if (refused)
        ShowMessageById(IDS_CONTROLS_NOT_PASTED, MB_ICONINFORMATION);
}
}
