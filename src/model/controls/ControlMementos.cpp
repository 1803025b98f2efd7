// Swapping text alignments, the places of controls that follow columns, and dockings.
#include "model/controls/ControlMementos.h"

#include "model/cells/DSCellRoot.h"
#include "model/controls/DSTextBox.h"

namespace QVUndoRedo
{
// Each record here swaps its stored values with the control's current ones, so the same Undo
// serves for undo and redo. The control is found again by its path each time, and the two records
// with an Undo of their own do nothing when the path leads to no control.
CObjectTextAlignMemento::CObjectTextAlignMemento(CDSObject& boxOrCell)
    : CValueMemento(boxOrCell, TextBoxOf(boxOrCell).TextFormat.TextAlign)
{
}

QVTextAlign CObjectTextAlignMemento::Swap(CDSObject& boxOrCell, const QVTextAlign& align)
{
    return std::exchange(TextBoxOf(boxOrCell).TextFormat.TextAlign, align);
}

CColumnPlaceMemento::CColumnPlaceMemento(const CDSControl& control)
    : CMemento(control), m_left(control.Left), m_width(control.Width)
{
}

void CColumnPlaceMemento::Undo(UndoContext& context)
{
    auto* const control = dynamic_cast<CDSControl*>(ResolvePath(context, m_path));
    if (!control)
        return;
    // Read before the stores below overwrite them; they become what the next Undo restores.
    const GeometryPair left = control->Left;
    const GeometryPair width = control->Width;
    {
        const ChangeJournal::ObjectScope journal(*control);
        ChangeJournal::Store(control->Left, m_left);
        ChangeJournal::Store(control->Width, m_width);
    }
    // The record's own values go through the journal too, so that a step that fails later puts
    // them back together with the control.
    ChangeJournal::Store(m_left, left);
    ChangeJournal::Store(m_width, width);
    ShowRestoredValues(*control);
    // Placed once the columns are back too, where the lengths put it.
    control->ApplyAlignDetailColumn();
}

CControlDockMemento::CControlDockMemento(CDSControl& control) : CObjectMemento(control)
{
    m_state = SavePropertyState(control, false);
    // Docking brings the control to the front, so the path must name the last place to find it
    // afterwards. For the second of four controls the path gets 3 and m_index keeps 1.
    m_index = std::exchange(m_path.back().Index, control.Cell().Controls.Count() - 1);
}

void CControlDockMemento::Undo(UndoContext& context)
{
    auto* const control = dynamic_cast<CDSControl*>(ResolvePath(context, m_path));
    if (!control)
        return;
    RestoreObjectState(*control, std::exchange(m_state, SavePropertyState(*control, false)), false);
    // Only after the path has been resolved: from here on it names the place to which the control
    // moves next.
    std::swap(m_index, m_path.back().Index);
    control->MoveToIndex(static_cast<int>(m_path.back().Index));
    // One layout, once both the docking and the order are back.
    control->Cell().RelayoutControls(0, 0);
    ShowRestoredValues(*control);
    context.SelectIfUnselected(*control);
}
}
