// Sizes the list of a system combo box.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
// Makes the drop-down list show that many items. A null window is ignored.
void SetComboDropDownHeight(HWND combo, int itemCount);
}
