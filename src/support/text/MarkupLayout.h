// Breaks the items of a markup text into lines.
#pragma once

#include <functional>
#include <vector>

#include "support/text/MarkupParser.h"
#include "support/text/TextFormatInfo.h"

namespace ZERudov
{
struct MarkupLine
{
    size_t First; // The items that are drawn are those from `First` up to `End`.
    size_t End;
    size_t TextEnd; // The position in the text at which the next line starts.
    bool EndsParagraph;
};

struct MarkupLayout
{
    std::vector<double> Widths; // One for each item.
    std::vector<MarkupLine> Lines;
    int Height = 0;
    bool StoppedEarly = false;
};

struct MarkupBox
{
    SIZE Size;
    double LineHeight;
    TextFormatInfo Format;
    bool StopWhenFull = false;
};

// A box that has no room for one line gets none. `measureCharacter` answers the width of an item in its style.
MarkupLayout LayOutMarkup(const ParsedMarkup& markup, const MarkupBox& box,
                          const std::function<int(const MarkupItem&)>& measureCharacter);
}
