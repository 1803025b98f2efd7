// The state of the modifier keys, as of the message that is being handled.
#include "support/util/Keyboard.h"

#include "platform/Win32.h"

namespace ZERudov
{
namespace
{
bool IsKeyDown(int key)
{
    return GetKeyState(key) < 0;
}
}

int GetModifierKeyFlags()
{
    return (IsKeyDown(VK_SHIFT) ? kModifierShift : 0) | (IsKeyDown(VK_MENU) ? kModifierAlt : 0) |
           (IsKeyDown(VK_CONTROL) ? kModifierCtrl : 0);
}

bool IsShiftKeyDown()
{
    return IsKeyDown(VK_SHIFT);
}
}
