// The state of the modifier keys.
#pragma once

namespace ZERudov
{
inline constexpr int kModifierShift = 1;
inline constexpr int kModifierAlt = 2;
inline constexpr int kModifierCtrl = 4;

// The kModifier bits of the keys that are down.
int GetModifierKeyFlags();

bool IsShiftKeyDown();
}
