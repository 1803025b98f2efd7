// Asks what generating columns, fields or parameters shall do with those that already exist.
#pragma once

#include "platform/Win32.h"

namespace QVDesign
{
enum class AutoGenOption
{
    Update = 0,
    RegenerateAll = 1,
    Supplement = 2,
    Cancel = 3,
};

// `itemWordId` is the string that names what is generated.
AutoGenOption AskAutoGenOption(UINT itemWordId);
}
