// Draws the text of a box in whichever way its format asks for.
#pragma once

#include <string_view>

#include "support/draw/DrawDevice.h"

namespace ZERudov
{
struct ColoredText
{
    std::wstring_view Text;
    COLORREF Color = kBlack; // Black, which as a pushed text colour changes nothing, when there is no prefix.
};

// Takes off the "[_color#=rgb(r,g,b)]" that a number format puts in front of its text, where there is one.
ColoredText ParseColorPrefix(std::wstring_view text);

// Honours a colour prefix and all of the format but `HtmlTags`.
void DrawTextWithFormat(CDrawDevice& device, std::wstring_view text, const RECT& rect, const TextFormatInfo& format);

void DrawAlignedText(CDrawDevice& device, std::wstring_view text, const RECT& rect, QVTextAlign align);
}
