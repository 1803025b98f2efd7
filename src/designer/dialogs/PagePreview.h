// The small picture of a page and its margins in the page setup dialog.
#pragma once

#include "platform/Win32.h"

namespace QVDesign
{
// A page as it is turned, in any one unit.
struct PageOutline
{
    double Width;
    double Height;
    double Left;
    double Top;
    double Right;
    double Bottom;
};

// As large as fits into the area, and in its middle. A page without a size is not drawn.
void DrawPagePreview(HDC dc, const RECT& area, const PageOutline& page);
}
