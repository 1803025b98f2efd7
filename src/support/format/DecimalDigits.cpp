// Rounding on the decimal expansion of a double.
#include "support/format/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ZERudov
{
namespace
{
using Limits = std::numeric_limits<double>;

// Every binary fraction digit takes one decimal digit.
constexpr int kMaxStoredDecimals = Limits::digits - Limits::min_exponent;
// Room for 309 integer digits, the point and 1074 decimals, so to_chars cannot run out of space
// even for the largest double at full precision.
constexpr size_t kMaxTextLength = Limits::max_exponent10 + 2 + kMaxStoredDecimals;

// Without a precision to_chars writes the shortest digits that identify the value; with one it
// writes exactly that many decimals.
DecimalDigits SplitDigits(double value, auto... precision)
{
    std::array<char, kMaxTextLength> text;
    char* const start = text.data();
    char* const end =
        std::to_chars(start, start + text.size(), std::abs(value), std::chars_format::fixed, precision...).ptr;
    char* const point = std::find(start, end, '.');
    // A lone "0" before the point is dropped, so 0.25 gives "" and "25". Without a point the
    // search answers the end, and the minimum keeps the fraction's start from passing it.
    return {{*start == '0' ? point : start, point}, {std::min(point + 1, end), end}};
}

// Adds one to the last digit and answers whether a carry is left over.
bool Increment(std::wstring& digits)
{
    // "199" becomes "200", while "999" becomes "000" with a carry. An empty text hands the carry
    // straight on, which rounding to no decimals needs.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
    {
        if (*digit != L'9')
        {
            ++*digit;
            return false;
        }
        *digit = L'0';
    }
    return true;
}

DecimalDigits Round(DecimalDigits digits, int decimals)
{
    const auto kept = static_cast<size_t>(decimals);
    const bool up = digits.Fraction.size() > kept && digits.Fraction[kept] >= L'5';
    digits.Fraction.resize(kept, L'0');
    // The integer part is touched only when the fraction overflows: 9.96 to one decimal turns "9"
    // and "9" into "0" and "0", and the inserted 1 makes 10.0.
    if (up && Increment(digits.Fraction) && Increment(digits.Integer))
        digits.Integer.insert(0, L"1");
    return digits;
}
}

bool DecimalDigits::IsZero() const
{
    return Integer.empty() && Fraction.find_first_not_of(L'0') == std::wstring::npos;
}

void DecimalDigits::TrimFraction(int minDecimals)
{
    while (std::ssize(Fraction) > minDecimals && Fraction.ends_with(L'0'))
        Fraction.pop_back();
}

DecimalDigits RoundToDecimals(double value, int decimals)
{
    return Round(SplitDigits(value), decimals);
}

DecimalDigits RoundStoredValue(double value, int decimals)
{
    return Round(SplitDigits(value, kMaxStoredDecimals), decimals);
}

double HalfOfLastDecimal(int decimals)
{
    double unit = 1;
    for (int place = 0; place < decimals; ++place)
        unit *= 0.1;
    return 0.5 * unit;
}
}
