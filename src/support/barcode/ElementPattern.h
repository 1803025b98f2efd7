// A linear symbol as a string with one code for each bar or space:
//   '0' to '3' a space, '5' to '8' a bar, 'A' to 'D' a short bar, 'E' to 'H' a long bar,
// each in four sizes from the narrowest to the widest.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ZERudov
{
class CBarcodeBaseImpl;

// What a linear encoder makes of a text.
struct LinearSymbol
{
    std::string Pattern;
    std::string Text; // As cleaned, fitted and extended for the symbology; the caption shows it.
};

enum class ElementKind
{
    Space,
    Bar,
    ShortBar,
    LongBar
};

// The widths in modules of the four sizes.
using ElementWidths = std::array<int, 4>;

// The symbologies that are made of wide and narrow elements follow BarRatio, as far as they stay readable.
ElementWidths SetupElementWidths(const CBarcodeBaseImpl& barcode);

ElementKind KindOfElement(char code);
int ElementWidth(const ElementWidths& widths, char code);
long long PatternWidth(const ElementWidths& widths, std::string_view pattern);

// Turns the sizes '1' to '4' into codes that alternate between `bar` and space.
std::string WidthsToElements(std::string_view sizes, bool startWithBar = true, ElementKind bar = ElementKind::Bar);
}
