// What the boxes share when their content is edited on the layout.
#pragma once

#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/undo/ObjectMementos.h"
#include "support/util/QVException.h"

namespace QVDesign
{
// Runs `store` as an undo step and shows the result. When it throws, nothing is recorded: a refusal has changed
// nothing, and the group takes back what any other failure had changed.
void ChangeContent(CDSObject& control, auto store)
{
    const UndoGroup step(control.History());
    PushPropertyMementoFlags(control, kRefreshRepaint);
    try
    {
        store();
    }
    catch (const CQVException&)
    {
        step.Discard();
        throw;
    }
    catch (const CChangeDeclined&)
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
    designer.Display().TakeFocus();
}
}
