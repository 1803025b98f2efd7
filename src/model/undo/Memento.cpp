// What undo records share.
#include "model/undo/Memento.h"

#include "model/core/DesignState.h"
#include "model/report/DSReport.h"

namespace QVUndoRedo
{
// Records hold paths rather than pointers, so every lookup walks the report that the context has
// at that moment.
CDSObject* ResolvePath(const UndoContext& context, const ObjectPath& path)
{
    return context.Report().ResolveObjectPath(path);
}

void ShowRestoredValues(CDSObject& object)
{
    object.Invalidate();
    object.Design().NotifyObservers(kEventValuesChanged);
}
}
