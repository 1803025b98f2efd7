// Swapping text alignments and dockings.
#include "model/controls/ControlMementos.h"

#include "model/cells/DSCellRoot.h"
#include "model/controls/DSTextBox.h"

namespace QVUndoRedo
{
CObjectTextAlignMemento::CObjectTextAlignMemento(CDSObject& boxOrCell)
    : CValueMemento(boxOrCell, TextBoxOf(boxOrCell).TextFormat.TextAlign)
{
}

QVTextAlign CObjectTextAlignMemento::Swap(CDSObject& boxOrCell, const QVTextAlign& align)
{
    return std::exchange(TextBoxOf(boxOrCell).TextFormat.TextAlign, align);
}

CControlDockMemento::CControlDockMemento(CDSControl& control) : CObjectMemento(control)
{
    m_state = SavePropertyState(control, false);
    m_index = std::exchange(m_path.back().Index, control.Cell().Controls.Count() - 1);
}

void CControlDockMemento::Undo(UndoContext& context)
{
    auto* const control = dynamic_cast<CDSControl*>(ResolvePath(context, m_path));
    if (!control)
        return;
    RestoreObjectState(*control, std::exchange(m_state, SavePropertyState(*control, false)), false);
    std::swap(m_index, m_path.back().Index);
    control->MoveToIndex(static_cast<int>(m_path.back().Index));
    control->Cell().RelayoutControls(0, 0);
    ShowRestoredValues(*control);
    context.SelectIfUnselected(*control);
}
}
