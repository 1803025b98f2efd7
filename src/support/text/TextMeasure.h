// Measures texts on one device context that lives as long as the library, under a stack of fonts.
#pragma once

#include <string_view>

#include "platform/Win32.h"
#include "support/text/TextFormatInfo.h"

namespace ZERudov
{
// Gives the measuring device context its own font back and frees the stack.
void TermMeasureFontStack();

// A run of pushes of one font selects it once. A null font leaves the current one in effect.
void PushMeasureFont(IFont* font);
// The caller keeps the handle alive until it is popped.
void PushMeasureFontHandle(HFONT font);
void PopMeasureFont();
// Null when the top of the stack is no OLE font.
IFont* CurrentMeasureFont();

class MeasureFontScope
{
public:
    explicit MeasureFontScope(IFont* font) { PushMeasureFont(font); }

    explicit MeasureFontScope(HFONT font) { PushMeasureFontHandle(font); }

    MeasureFontScope(const MeasureFontScope&) = delete;
    MeasureFontScope& operator=(const MeasureFontScope&) = delete;

    ~MeasureFontScope() { PopMeasureFont(); }
};

int GetMeasureLineHeight();

// How far a character reaches along a line of the orientation: its height where characters stand across the line.
int MeasureCharacterAdvance(wchar_t character, QVTextOrientation orientation);

// The extent of a single line.
SIZE MeasureText(std::wstring_view text);

// The extent of a plain text that is broken at its line ends and, with `wordWrap`, at `width`.
SIZE MeasureTextInWidth(std::wstring_view text, bool wordWrap, int width);

// The extent of a text that is laid out in its `TextOrientation` inside a box.
SIZE MeasureFormattedText(std::wstring_view text, SIZE box, const TextFormatInfo& format);

// The extent of a horizontal text with its indent, spacings and width ratio.
SIZE MeasureFormattedTextHeight(std::wstring_view text, int width, const TextFormatInfo& format);
}
