// How a box lays out its text.
#pragma once

#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// Indents and spacings are in logical units.
struct TextFormatInfo
{
    bool WordWrap = false;
    bool EndEllipsis = false;
    QVTextAlign TextAlign = QVTextAlign::MiddleLeft;
    QVTextOrientation TextOrientation = QVTextOrientation::Default;
    double TextAngle = 0.0; // Degrees, counter-clockwise.
    int FirstCharIndent = 0;
    double CharSpacing = 0.0;
    double LnSpacing = 0.0;
    double ParagraphSpacing = 0.0; // Takes the place of `LnSpacing` after a paragraph when it is above 0.
    double FontWidthRatio = 1.0;
    bool HtmlTags = false; // The text is markup.

    bool operator==(const TextFormatInfo&) const = default;

    // Whether `TextAlign` holds a kTextAlign bit.
    bool Aligns(int bit) const { return HasTextAlignBit(TextAlign, bit); }

    // The step from one line to the next inside a paragraph.
    double LineAdvance(double lineHeight) const { return lineHeight + LnSpacing; }

    // The step from the last line of a paragraph to the next line.
    double ParagraphAdvance(double lineHeight) const
    {
        return lineHeight + (ParagraphSpacing > 0 ? ParagraphSpacing : LnSpacing);
    }
};
}
