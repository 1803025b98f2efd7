// What a viewer shows, as a list of boxes in pixels. It is made once from a report and refers to it no more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/draw/OleFont.h"
#include "support/vocabulary/Enums.h"

namespace QVEngine
{
// The frame of a control that has no border, and the margins.
inline constexpr COLORREF kGuideColor = RGB(200, 200, 200);

struct SheetText
{
    std::wstring Text;
    RECT Bounds;
    ZERudov::FontDescription Font;
    COLORREF Color;
    ZERudov::QVTextAlign Align;
    bool WordWrap;
};

struct SheetBox
{
    enum class Figure
    {
        Frame,
        // From (left, top) to (right, bottom), which need not be in order.
        Line,
    };

    RECT Bounds;
    RECT Clip;
    Figure Shape = Figure::Frame;
    std::optional<COLORREF> Fill;
    // The sides of a frame that are drawn, as kBorder bits.
    int Sides = 0;
    COLORREF LineColor = kGuideColor;
    std::optional<SheetText> Text;
};

struct Sheet
{
    SIZE Size{};
    // In the order of painting.
    std::vector<SheetBox> Boxes;
};

// Puts the sheet's top left corner at the origin given.
void PaintSheet(HDC dc, const Sheet& sheet, POINT origin);
}
