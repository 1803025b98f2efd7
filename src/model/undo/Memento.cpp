// What undo records share.
#include "model/undo/Memento.h"

#include "model/core/DesignState.h"
#include "model/report/DSReport.h"

namespace QVUndoRedo
{
CDSObject* UndoContext::Resolve(const ObjectPath& path) const
{
    return Report().ResolveObjectPath(path);
}

void ShowRestoredValues(CDSObject& object)
{
    object.Invalidate();
    object.Design().NotifyObservers(kEventValuesChanged);
}
}
