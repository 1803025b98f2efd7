// Text with tags for bold, italic, rules, scripts, fonts, icons and pictures: the text of a box with `HtmlTags`.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/contract/EnginePicture.h"
#include "support/draw/DrawDevice.h"

namespace ZERudov
{
struct MarkupSource
{
    std::wstring_view Text;
    TextFormatInfo Format;
    // Finds the picture that an "img" tag names by its number; a null picture leaves its place empty.
    std::function<EnginePicture(int number)> FindPicture{};
    // Where a text that is continued from another box starts. The tags before it still hold.
    size_t Start = 0;
    // Lays out only the lines that fit, and leaves `ResumePosition` where the text then continues.
    bool StopWhenFull = false;
    std::optional<size_t> ResumePosition{};
};

// Starts from the device's current font, and answers the number of characters consumed. Without `endsParagraph` the
// last line is stretched like any wrapped line, because the text goes on elsewhere.
size_t DrawMarkupText(CDrawDevice& device, MarkupSource& source, const RECT& rect, bool endsParagraph);

// Starts from the current measuring font.
int MeasureMarkupTextHeight(const MarkupSource& source, int width);
}
