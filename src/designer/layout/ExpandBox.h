// The box that shows or hides what lies under a band's caption or a row of the property grid.
#pragma once

#include "Namespaces.h"
#include "platform/Rect.h"

namespace QVDesign
{
// The side of an expand box at 96 pixels per inch.
inline constexpr int kExpandBoxSize = 11;

// The square of an expand box, centred in a rectangle.
RECT CenterExpandBox(const RECT& area);

// A framed minus, or a plus when not expanded.
void DrawExpandBox(HDC dc, const RECT& box, bool enabled, bool expanded, bool selected);
}
