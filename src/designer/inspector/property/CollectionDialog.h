// The dialog that lists, adds, moves, removes and inspects the items of a collection.
#pragma once

#include "model/core/DSObject.h"

namespace QVProperty
{
class CCollectionProperty;

void EditCollectionInDialog(const CCollectionProperty& collection, CDSObject& owner);
}
