// What the line layouts know of the outside: how wide a character is, and how to draw one.
#pragma once

#include "platform/Win32.h"
#include "support/text/TextFormatInfo.h"

namespace ZERudov
{
class TextLayoutSink
{
public:
    TextLayoutSink(const TextFormatInfo& format, int lineHeight) : Format(format), LineHeight(lineHeight) {}
    virtual ~TextLayoutSink() = default;

    // The extent of a character along its line.
    virtual int MeasureCharacter(wchar_t character) const = 0;

    TextFormatInfo Format;
    int LineHeight;
};

class TextDrawingSink : public TextLayoutSink
{
public:
    using TextLayoutSink::TextLayoutSink;

    virtual void DrawCharacter(wchar_t character, int x, int y) = 0;
    virtual void DrawCircledCross(const RECT& box) = 0;
    virtual void DrawRuleLine(double y, double x1, double x2) = 0;

    // The horizontal layout draws these as rule lines, so that they run on through the gaps between characters.
    bool Underline = false;
    bool StrikeOut = false;
};
}
