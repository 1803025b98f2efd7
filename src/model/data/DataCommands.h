// The undoable commands on fields and parameters.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
// Adds a parameter as an undo step and selects it.
CDSObject* InsertReportParameter(CDSReport& report);
}
