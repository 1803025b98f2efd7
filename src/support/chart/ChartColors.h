// The automatic colours of series and the shades of three-dimensional faces.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
// Twenty built-in colours, then variations of them.
COLORREF GetPaletteColor(int index);

COLORREF LightenColor(COLORREF color);
COLORREF DarkenColor(COLORREF color);
}
