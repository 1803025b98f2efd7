// Draws cell texts and colour swatches.
#include "designer/inspector/editors/ColorSwatch.h"

#include "resources/strings/Inspector.h"
#include "support/draw/Geometry.h"
#include "support/draw/InterfaceColors.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/ColorNames.h"

namespace QVProperty
{
namespace
{
// Draws a line of text and a colour swatch within a cell. DrawColorItem joins the two: SwatchRect
// places the swatch at the left, and the text gets the rest of the cell to its right. The margin
// is kept in front of both.
constexpr int kMargin = 2;
}

void DrawCellText(HDC dc, const RECT& cell, std::wstring_view text, int systemColor)
{
    RECT area{cell.left + kMargin, cell.top, cell.right, cell.bottom};
    if (text.empty() || area.left >= area.right)
        return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(systemColor));
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The width is one and a half times the height: a cell at 0 that is 16 high gets a swatch from 2
// to 26, and DrawColorItem starts its text at 28.
RECT SwatchRect(const RECT& cell)
{
    const int height = RectHeight(cell);
    return RectAt(cell.left + kMargin, cell.top, height + height / 2, height);
}

void DrawSwatch(HDC dc, const RECT& swatch, COLORREF color)
{
    FillRectWithColor(dc, swatch, ResolveSystemColor(color));
    FrameRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
}

void DrawColorItem(HDC dc, const RECT& cell, COLORREF color, ColorItemLook look)
{
    const RECT swatch = SwatchRect(cell);
    DrawSwatch(dc, swatch, color);
    DrawCellText(dc, {swatch.right, cell.top, cell.right, cell.bottom},
                 look.CustomColorItem ? LoadResString(IDS_CHOICE_CUSTOM_COLOR) : ColorToText(color),
                 look.Selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}
}
