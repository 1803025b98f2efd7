// The display format of numbers: up to three pictures, Chinese upper-case characters, or a text for each value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/format/IntEnumTextMap.h"
#include "support/format/NumericFormatSection.h"

namespace ZERudov
{
enum class NumericFormatKind : int
{
    Picture = 0,       // "positive;negative;zero"
    ChineseDigits = 1, // "$$$" and pictures
    ChineseAmount = 2, // "$$"
    ChineseNumber = 3, // "$$" and a picture
    ValueMap = 4,      // "{1=one,2=two}"
};

// A new format shows up to nine decimals.
struct CNumericFormat
{
    NumericFormatKind Kind = NumericFormatKind::Picture;
    CNumericFormatSection Positive;
    std::optional<CNumericFormatSection> Negative;
    std::optional<CNumericFormatSection> Zero;
    CIntEnumTextMap ValueMap;
};

// No text is refused; the empty one gives the default format.
CNumericFormat ParseNumericFormat(std::wstring_view text);
std::wstring NumericFormatToText(const CNumericFormat& format);

// Begins with a colour marker when the chosen section has a colour. Empty when the value is not finite.
std::wstring FormatNumber(const CNumericFormat& format, double value,
                          const LocaleSeparators& separators = LoadLocaleSeparators());
}
