// The two operations that frame a designer's save into a report.
#pragma once

#include "engine/objects/Node.h"

namespace QVEngine
{
// Drops everything that a save adds again: bands, detail grid, parameters, images and floating controls.
void ClearStructure(Node& report);

// Drops a title layout that only lists the columns in their order, since that is what no layout means.
void DropRedundantTitleLayout(Node& report);
}
