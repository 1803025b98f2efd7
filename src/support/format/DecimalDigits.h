// Rounds numbers as strings of decimal digits, which neither overflow nor add an error of their own.
#pragma once

#include <string>

namespace ZERudov
{
// Lifts a value that arithmetic has left a hair below a half, so that it rounds up as it should.
inline constexpr double kRoundingNudge = 1e-11;

struct DecimalDigits
{
    std::wstring Integer; // Without leading zeros: empty below 1.
    std::wstring Fraction;

    bool IsZero() const;

    // Drops the zeros at the end of the fraction, but none of its first `minDecimals` digits.
    void TrimFraction(int minDecimals);
};

// Both give the magnitude of a finite value with exactly `decimals` fraction digits; halves round away from zero.
// The first starts from the fewest digits that identify the double (2.675), the second from all (2.67499...).
DecimalDigits RoundToDecimals(double value, int decimals);
DecimalDigits RoundStoredValue(double value, int decimals);

// Half a unit of the last of so many decimals: what is smaller than this rounds to zero.
double HalfOfLastDecimal(int decimals);
}
