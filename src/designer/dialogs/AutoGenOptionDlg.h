// Asks what generating columns, fields or parameters shall do with those that already exist.
#pragma once

#include "model/core/DesignDialogs.h"

namespace QVDesign
{
// `itemWordId` is the string that names what is generated.
AutoGenOption AskAutoGenOption(UINT itemWordId);
}
