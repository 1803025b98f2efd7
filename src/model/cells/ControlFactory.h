// Makes the design class that belongs to one of the engine's control types. The cells declare it; the controls,
// which know every class, define it.
#pragma once

#include <memory>

#include "Namespaces.h"
#include "support/vocabulary/Enums.h"

namespace QVDesign
{
class CDSCellRoot;
class CDSControl;

// A type that the designer does not know becomes a barcode.
std::unique_ptr<CDSControl> CreateControlByType(CDSCellRoot& cell, QVControlType type);
}
