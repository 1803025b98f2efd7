// One picture of a number format, such as "$#,##0.00": what it means, how it shows a value and how it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/format/LocaleSeparators.h"

namespace ZERudov
{
// The default section is "0.#########".
struct CNumericFormatSection
{
    int MaxDecimals = 9;
    int MinDecimals = 0;
    int MinIntegerDigits = 1;
    bool ShowSign = false;    // Positive values get a plus, and a coloured section keeps its minus.
    bool SignFirst = true;    // Sign and currency stand in front of the digits.
    bool Parentheses = false; // They take the place of the minus.
    int GroupSize = 0;        // Digits between thousands separators; 0 for none.
    bool ShowCurrency = false;
    bool Percent = false;
    bool Blank = false;        // A blank parts sign and currency from the digits.
    bool CurrencyFirst = true; // The currency symbol precedes the sign.
    bool Scientific = false;
    COLORREF Color = 0; // 0 is no colour, so pure black cannot be chosen.
    std::wstring Prefix;
    std::wstring Suffix;

    // Whether a thousands separator follows the integer digit at this position, the units digit being at 1.
    bool EndsGroup(int position) const { return GroupSize > 0 && position > 1 && (position - 1) % GroupSize == 0; }
};

// Never fails: what is not understood becomes prefix or suffix, or is ignored.
CNumericFormatSection ParseFormatSection(std::wstring_view text);
std::wstring NumericSectionToText(const CNumericFormatSection& section);

// The value as the section shows it, without the section's colour. Empty when the value is not finite.
std::wstring FormatSection(const CNumericFormatSection& section, double value, const LocaleSeparators& separators);

struct ParsedRgbColor
{
    COLORREF Color;
    std::wstring_view Rest; // What follows the closing parenthesis.
};

// Reads a leading "rgb(r,g,b)": lower case, no blanks, each component below 256.
std::optional<ParsedRgbColor> ParseRgbColor(std::wstring_view text);

// "[_color#=rgb(r,g,b)]". The drawing device strips it from the start of a text and draws the rest in that colour.
std::wstring MakeColorMarker(COLORREF color);
inline constexpr std::wstring_view kColorMarkerStart = L"[_color#=";
inline constexpr std::wstring_view kColorMarkerEnd = L"]";
}
