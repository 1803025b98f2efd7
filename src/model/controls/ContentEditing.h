// What the boxes share when their content is edited on the layout.
#pragma once

#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/undo/ObjectMementos.h"

namespace QVDesign
{
// Runs `store` as an undo step and shows the result. When it throws, nothing is recorded.
void ChangeContent(CDSObject& control, auto store)
{
    const UndoGroup step(control.History());
    PushPropertyMementoFlags(control, kRefreshRepaint);
    try
    {
        store();
    }
    catch (...)
    {
        step.Discard();
        throw;
    }
    control.Invalidate();
    control.Design().NotifyObservers(kEventValuesChanged);
}

// Hands what `runDialog` answers, if anything, to `store`, unless the box was destroyed while the dialog was open.
template <typename Box>
void EditContentInDialog(Box& box, auto runDialog, auto store)
{
    DesignSite& designer = box.Designer();
    const ObjectRef<Box> edited = &box;
    if (const auto content = runDialog(); content && edited)
        store(box, *content);
    designer.BandContainer().TakeFocus();
}
}
