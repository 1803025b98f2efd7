// Edits of the tree that are undo steps of their own.
#pragma once

#include "Namespaces.h"

namespace QVDesign
{
class CDSObject;

// Deletes the object's delete target as an undo step, or tells the user that there is none.
void DeleteObject(CDSObject& object);

// Moves the object among its siblings as an undo step.
void MoveObjectToIndex(CDSObject& object, int index);
}
