// A line of text in a cell and a colour in front of it, as the grid, its editors and their lists draw them.
#pragma once

#include <string_view>

#include "platform/Win32.h"

namespace QVProperty
{
// One line from just inside the cell's left edge, in the selected font and in a system colour.
void DrawCellText(HDC dc, const RECT& cell, std::wstring_view text, int systemColor);

// Where the swatch lies at the left of a cell.
RECT SwatchRect(const RECT& cell);
void DrawSwatch(HDC dc, const RECT& swatch, COLORREF color);

struct ColorItemLook
{
    bool Selected = false;
    bool CustomColorItem = false; // Offers the colour dialog in place of naming the colour.
};

void DrawColorItem(HDC dc, const RECT& cell, COLORREF color, ColorItemLook look);
}
