// Small conversions of lengths and line ends.
#include "support/util/Conversions.h"

#include <cmath>

namespace ZERudov
{
bool EqualToHundredths(double a, double b)
{
    return std::trunc(a * 100 + 0.5) == std::trunc(b * 100 + 0.5);
}

double ConvertUnitLength(double value, QVUnit from, QVUnit to)
{
    constexpr double kCentimetersPerInch = 2.54;
    if (from == to)
        return value;
    return from == QVUnit::Centimeter ? value / kCentimetersPerInch : value * kCentimetersPerInch;
}

std::wstring ConvertLfToCrLf(std::wstring_view text)
{
    std::wstring result;
    result.reserve(text.size());
    for (const wchar_t character : text)
    {
        if (character == L'\n' && !result.ends_with(L'\r'))
            result += L'\r';
        result += character;
    }
    return result;
}
}
