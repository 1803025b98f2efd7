// The pens and borders of report objects, as plain values.
#pragma once

#include "platform/Win32.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

struct PenRecord
{
    double Width = 1.0; // In pixels at 100 % zoom.
    COLORREF Color = kBlack;
    QVPenStyle Style = QVPenStyle::Solid;

    bool operator==(const PenRecord&) const = default;
};

struct BorderRecord
{
    int Styles = 0;      // The sides that are drawn, as kBorder bits.
    int InnerIndent = 2; // The gap between the border and the inner border.
    int InnerStyles = 0;
    bool Shadow = false;
    int ShadowWidth = 4;
    COLORREF ShadowColor = kBlack;
    PenRecord Pen;
    PenRecord InnerPen;
    int DefaultStyles = 0; // The value of `Styles` that counts as the default for the border's owner.

    bool operator==(const BorderRecord&) const = default;
};

// The whole pixels that a border line of this pen covers: none for a width of 0 or less, otherwise at least one.
int BorderLineWidth(const PenRecord& pen);

// The pixels that a border, with its inner border and its shadow, takes on each side.
RECT GetBorderInsets(const BorderRecord& border);
}
