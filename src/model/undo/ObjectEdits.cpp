// Deleting an object and moving it among its siblings, each with its undo record.
#include "model/undo/ObjectEdits.h"

#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/undo/ObjectMementos.h"
#include "model/undo/ValueMementos.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Messages.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
// Both edits open an undo group before they touch the tree, but they record at opposite times: a
// deletion while the object still exists and its state can be saved, a move once the object's path
// shows where it ended up.
void DeleteObject(CDSObject& object)
{
    CDSObject* const target = object.GetDeleteTarget();
    if (!target)
    {
        object.Designer().Dialogs().Tell(LoadResString(IDS_CANNOT_DELETE_OBJECT));
        return;
    }
    const UndoGroup step(object.History());
    if (!target->RecordOwnDeletion())
        object.History().Push<CDeleteObjectMemento>(*target);
    RemoveObject(*target);
}

void MoveObjectToIndex(CDSObject& object, int index)
{
    const auto previous = static_cast<int>(object.GetPath().back().Index);
    if (index == previous)
        return;
    const UndoGroup step(object.History());
    // An object that moved without its record goes back.
    const ScopeFail moveBack([&] { object.MoveToIndex(previous); });
    object.MoveToIndex(index);
    // The index is read again because the object may not have moved. After a move from 2 to 5 the
    // record keeps 2.
    if (object.GetPath().back().Index != previous)
        object.History().Push<CObjectOrderMemento>(object, previous);
}
}
