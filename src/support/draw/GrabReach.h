// How near the pointer must come to an edge or a line that it can drag.
#pragma once

#include "support/draw/UiGlobals.h"

namespace ZERudov
{
// Whether a position lies within reach of an edge, both in pixels of the screen, at every zoom. The reach on either
// side is 3 pixels at 96 pixels per inch.
inline bool IsWithinGrabReach(int position, int edge)
{
    const int reach = ScaleToScreen(3);
    return position >= edge - reach && position < edge + reach;
}
}
