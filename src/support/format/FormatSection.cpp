// Shows a value by one picture section.
#include <algorithm>
#include <cmath>

#include "support/format/DecimalDigits.h"
#include "support/format/NumericFormatSection.h"

namespace ZERudov
{
namespace
{
// From this many decimals on, the nudge would itself be seen.
constexpr int kDecimalsThatShowTheNudge = 11;
// A rounded value with more integer digits than this is written with an exponent instead.
constexpr size_t kMaxIntegerDigits = 64;

// The nudge is added to the magnitude, so negative values are pushed away from zero too. Zero
// itself gets none. Trimming comes after rounding: 1.5 with at most two decimals and none required
// goes from "50" to "5".
DecimalDigits RoundForSection(const CNumericFormatSection& section, double value)
{
    const bool nudged = value != 0 && section.MaxDecimals < kDecimalsThatShowTheNudge;
    DecimalDigits digits = RoundToDecimals(std::abs(value) + (nudged ? kRoundingNudge : 0), section.MaxDecimals);
    digits.TrimFraction(section.MinDecimals);
    return digits;
}

// Puts the rounded digits, sign, currency and literal texts together. It keeps references only, so
// the section and the separators must outlive it.
class SectionWriter
{
public:
    SectionWriter(const CNumericFormatSection& section, const LocaleSeparators& separators)
        : m_section(section), m_separators(separators)
    {
    }

    std::wstring Fixed(double value, const DecimalDigits& digits, bool withPercent) const
    {
        const std::wstring number = Integer(value, digits) + Fraction(digits);
        const std::wstring text =
            m_section.SignFirst ? WithLeadingSign(number, value, digits) : WithTrailingSign(number, value);
        return m_section.Prefix + text + (withPercent ? L"%" : L"") + m_section.Suffix;
    }

    // A mantissa that rounds up to 10 is shown so.
    std::wstring Scientific(double value, bool withPercent) const
    {
        // Moves the point until one digit other than zero stands before it: 0.05 takes two steps
        // and ends as 5 with exponent -2. The value must be finite, since dividing infinity by ten
        // never ends the first loop; the second has to leave out zero for the same reason.
        double mantissa = value;
        int exponent = 0;
        for (; std::abs(mantissa) >= 10; ++exponent)
            mantissa /= 10;
        for (; mantissa != 0 && std::abs(mantissa) < 1; --exponent)
            mantissa *= 10;
        // A negative exponent brings its own minus from to_wstring, so only the plus is written by
        // hand.
        return Fixed(mantissa, RoundForSection(m_section, mantissa), withPercent) + (exponent < 0 ? L"e" : L"e+") +
               std::to_wstring(exponent);
    }

private:
    std::wstring Integer(double value, const DecimalDigits& digits) const
    {
        const int length = static_cast<int>(digits.Integer.size());
        std::wstring text;
        // Positions count from the point leftwards, the last integer digit being 1. Those beyond
        // the available digits become padding zeros. A value such as 0.5 still gets one "0", but
        // an exact zero shows no integer digit unless the section requires one.
        for (int position = std::max({length, m_section.MinIntegerDigits, value != 0 ? 1 : 0}); position > 0;
             --position)
        {
            text += position > length ? L'0' : digits.Integer[static_cast<size_t>(length - position)];
            if (m_section.EndsGroup(position))
                text += m_separators.ThousandSeparator;
        }
        return text;
    }

    std::wstring Fraction(const DecimalDigits& digits) const
    {
        return digits.Fraction.empty() ? L"" : m_separators.DecimalSeparator + digits.Fraction;
    }

    std::wstring WithCurrency(const std::wstring& sign) const
    {
        if (!m_section.ShowCurrency)
            return sign;
        return m_section.CurrencyFirst ? m_separators.CurrencySymbol + sign : sign + m_separators.CurrencySymbol;
    }

    // A value that rounds to nothing loses its sign, but a negative zero keeps it as long as it shows decimals.
    std::wstring LeadingSign(double value, const DecimalDigits& digits) const
    {
        // The sign bit is tested rather than value < 0, because only the bit tells a negative zero
        // from a positive one.
        if (!std::signbit(value))
            return m_section.ShowSign ? L"+" : L"";
        // With two required decimals -0.001 has only zero digits and appears as "0.00" without a
        // sign, given one required integer digit.
        if (value == 0 ? digits.Fraction.empty() : digits.IsZero())
            return L"";
        if (m_section.Parentheses)
            return L"(";
        // A coloured section already marks the negative value by its colour, so the minus appears
        // only when the picture asked for a sign.
        const bool colorIsTheSign = m_section.Color != 0 && !m_section.ShowSign;
        return colorIsTheSign ? L"" : L"-";
    }

    std::wstring WithLeadingSign(const std::wstring& number, double value, const DecimalDigits& digits) const
    {
        const std::wstring sign = LeadingSign(value, digits);
        std::wstring before = WithCurrency(sign);
        // The blank separates the number from what stands before it; with no sign, currency or
        // prefix there is nothing to separate.
        if (m_section.Blank && !(before.empty() && m_section.Prefix.empty()))
            before += L' ';
        // The closing parenthesis depends on the sign actually chosen, so a value that lost its
        // sign gets neither of the two.
        return before + number + (sign == L"(" ? L")" : L"");
    }

    std::wstring WithTrailingSign(const std::wstring& number, double value) const
    {
        std::wstring sign;
        if (value < 0)
            sign = m_section.Parentheses ? L")" : L"-";
        else if (m_section.ShowSign && !std::signbit(value))
            sign = L"+";
        // The closing parenthesis passes through WithCurrency as the sign, which lets the symbol
        // stand inside or outside it: "(5$)" or "(5)$".
        return (sign == L")" ? L"(" : L"") + number + (m_section.Blank ? L" " : L"") + WithCurrency(sign);
    }

    const CNumericFormatSection& m_section;
    const LocaleSeparators& m_separators;
};
}

std::wstring FormatSection(const CNumericFormatSection& section, double value, const LocaleSeparators& separators)
{
    // The multiplication has to precede the finiteness test, because it can overflow: 1e307
    // becomes infinite, and Scientific would then never return.
    if (section.Percent)
        value *= 100;
    if (!std::isfinite(value))
        return {};

    const SectionWriter writer(section, separators);
    if (section.Scientific)
        return writer.Scientific(value, section.Percent);

    const DecimalDigits digits = RoundForSection(section, value);
    if (digits.Integer.size() > kMaxIntegerDigits)
        return writer.Scientific(value, false);
    return writer.Fixed(value, digits, section.Percent);
}
}
