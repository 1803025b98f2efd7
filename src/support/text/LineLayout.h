// Places a text character by character, for what the system cannot do: spacings, justification and vertical writing.
#pragma once

#include <string_view>

#include "support/text/TextLayoutSink.h"

namespace ZERudov
{
// Draws the lines that fit into the rectangle. Without `endsParagraph` the last line is treated as a full one.
void LayoutLines(TextDrawingSink& sink, std::wstring_view text, const RECT& rect, bool endsParagraph);
SIZE MeasureLines(const TextLayoutSink& sink, std::wstring_view text, int width);

// The same for a format with a `TextOrientation`.
void LayoutOrientedLines(TextDrawingSink& sink, std::wstring_view text, const RECT& rect);
SIZE MeasureOrientedLines(const TextLayoutSink& sink, std::wstring_view text, SIZE box);

// The angle of the font that an orientation is drawn with, in tenths of a degree.
int OrientationEscapement(QVTextOrientation orientation);
}
