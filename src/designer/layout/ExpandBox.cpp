// The expand box of captions and property rows.
#include "designer/layout/ExpandBox.h"

#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
// Places and paints the small box with a minus, or a plus when collapsed. Callers centre it first,
// then pass the square to the drawing function.
RECT CenterExpandBox(const RECT& area)
{
    const int size = ScaleToScreen(kExpandBoxSize);
    return RectAt((area.left + area.right - size) / 2, (area.top + area.bottom - size) / 2, size, size);
}

void DrawExpandBox(HDC dc, const RECT& box, bool enabled, bool expanded, bool selected)
{
    constexpr int kInset = 2;
    const int inset = ScaleToScreen(kInset);
    // A disabled box is grey even when it is selected.
    const HBRUSH brush = GetSysColorBrush(!enabled   ? COLOR_GRAYTEXT
                                          : selected ? COLOR_HIGHLIGHTTEXT
                                                     : COLOR_WINDOWTEXT);
    const POINT center = RectCenter(box);
    const RECT across{box.left + inset, center.y, box.right - inset, center.y + 1};
    const RECT down{center.x, box.top + inset, center.x + 1, box.bottom - inset};

    FrameRect(dc, &box, brush);
    FillRect(dc, &across, brush);
    // The vertical bar alone tells plus from minus. Unscaled, a box from 0 to 11 has bars from 2
    // to 9.
    if (!expanded)
        FillRect(dc, &down, brush);
}
}
