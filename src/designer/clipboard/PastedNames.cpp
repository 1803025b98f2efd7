// Settling the names of pasted controls.
#include "designer/clipboard/PastedNames.h"

#include "model/controls/DSControl.h"

namespace QVCopyCutPaste
{
void PastedNames::RenamePastedControls(CDSObject& pasted)
{
    // The first pass notes the names of all pasted objects before the second settles any, so that
    // a generated name cannot clash with a control still waiting.
    std::vector<CDSControl*> controls;
    pasted.ForEachObject([&](CDSObject& object) {
        m_known.Add(object.Name);
        if (object.IsKindOf(ClassId::Control))
            controls.push_back(static_cast<CDSControl*>(&object));
        else
            m_taken.Add(object.Name);
    });
    for (CDSControl* control : controls)
        RenamePastedControl(*control);
}

void PastedNames::RenamePastedControl(CDSControl& control)
{
    if (!IsFree(control.Name))
        control.AssignName(m_known.MakeUniqueControlName(control.ControlType()));
    // Of two pasted controls with the same free name, the first keeps it and the second is
    // renamed.
    m_taken.Add(control.Name);
}
}
