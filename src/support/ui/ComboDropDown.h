// Sizes the list of a system combo box.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
// How many items the lists of the dialogs show when they are dropped down.
inline constexpr int kDroppedItemCount = 12;

// Makes the drop-down list show that many items. A null window is ignored.
void SetComboDropDownHeight(HWND combo, int itemCount);
}
