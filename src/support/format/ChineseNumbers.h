// Numbers in the Chinese upper-case characters of cheques and invoices, which added strokes cannot alter.
// The words reach to 10^12; a larger value is written in Arabic digits. All values must be finite.
#pragma once

#include <string>
#include <string_view>

namespace ZERudov
{
struct CNumericFormatSection;

// The digits of the text, one by one; everything else is dropped.
std::wstring ToChineseDigits(std::wstring_view text);

// Yuan, jiao and fen.
std::wstring FormatChineseAmount(double value);

// Uses the section's decimals, prefix and suffix.
std::wstring FormatChineseNumber(double value, const CNumericFormatSection& section);
}
