// Fills the property registry with the tables of every class. The list stands above the folders whose classes it
// names, so that the registry below them calls none of their builders.
#pragma once

#include "Namespaces.h"

namespace QVProperty
{
// Does nothing when the registry is already filled.
void InitPropertyRegistry();
}
