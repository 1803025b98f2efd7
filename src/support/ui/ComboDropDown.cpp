// The height given to a combo box is that of the box together with its dropped list.
#include "support/ui/ComboDropDown.h"

#include "platform/window/WindowRef.h"

namespace ZERudov
{
void SetComboDropDownHeight(HWND combo, int itemCount)
{
    if (!combo)
        return;
    constexpr int kListBorders = 2;
    const WindowRef box(combo);
    RECT bounds = box.Bounds();
    bounds.bottom += kListBorders + itemCount * static_cast<int>(box.Send(CB_GETITEMHEIGHT));
    box.SetBounds(bounds);
    // Version 6 of the common controls goes by this count instead.
    box.Send(CB_SETMINVISIBLE, itemCount);
}
}
