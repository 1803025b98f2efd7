// Spells digits, numbers and amounts of money. The characters belong to the format, not to the interface language.
#include "support/format/ChineseNumbers.h"

#include <algorithm>
#include <cmath>

#include "support/format/DecimalDigits.h"
#include "support/format/NumericFormatSection.h"

namespace ZERudov
{
namespace
{
constexpr std::wstring_view kDigits = L"零壹贰叁肆伍陆柒捌玖";
constexpr std::wstring_view kUnits = L"元拾佰仟万拾佰仟亿拾佰仟";
constexpr wchar_t kZero = L'零';
constexpr wchar_t kYuan = L'元';
constexpr wchar_t kJiao = L'角';
constexpr wchar_t kFen = L'分';
constexpr wchar_t kExact = L'整';
constexpr wchar_t kPoint = L'点';
constexpr wchar_t kNegative = L'负';

constexpr size_t kGroupSize = 4;
constexpr int kAmountDecimals = 2;
constexpr double kHalfFen = 0.005;
constexpr int kMaxNumberDecimals = 9;

wchar_t DigitWord(wchar_t digit)
{
    return kDigits[static_cast<size_t>(digit - L'0')];
}

bool FitsTheUnits(const DecimalDigits& digits)
{
    return digits.Integer.size() <= kUnits.size();
}

// Zeros inside the number are read as one, and a group's unit follows its last digit that is not zero.
std::wstring IntegerInWords(std::wstring_view digits)
{
    std::wstring words;
    bool groupPending = false;
    bool zeroPending = false;
    for (size_t position = 0; position < digits.size(); ++position)
    {
        const size_t inGroup = position % kGroupSize;
        groupPending |= position > 0 && inGroup == 0;

        const wchar_t digit = digits[digits.size() - 1 - position];
        if (digit == L'0')
        {
            zeroPending = true;
            continue;
        }

        std::wstring piece{DigitWord(digit)};
        if (inGroup != 0)
            piece += kUnits[position];
        if (groupPending)
            piece += kUnits[position - inGroup];
        if (zeroPending && !words.empty())
            piece += kZero;
        words.insert(0, piece);
        groupPending = zeroPending = false;
    }
    return words;
}

std::wstring AmountInWords(const DecimalDigits& digits)
{
    const wchar_t jiao = digits.Fraction[0];
    const wchar_t fen = digits.Fraction[1];

    std::wstring words = IntegerInWords(digits.Integer);
    if (!words.empty())
        words += kYuan;
    if (jiao != L'0')
        words += {DigitWord(jiao), kJiao};
    else if (fen != L'0' && !words.empty())
        words += kZero;
    return fen != L'0' ? words + DigitWord(fen) + kFen : words + kExact;
}

std::wstring NumberInWords(const DecimalDigits& digits)
{
    std::wstring words = digits.Integer.empty() ? std::wstring{kZero} : IntegerInWords(digits.Integer);
    if (!digits.Fraction.empty())
        words += kPoint + ToChineseDigits(digits.Fraction);
    return words;
}

std::wstring Spell(const DecimalDigits& digits, bool negative, std::wstring (*inWords)(const DecimalDigits&))
{
    if (FitsTheUnits(digits))
        return negative ? kNegative + inWords(digits) : inWords(digits);
    return (negative ? L"-" : L"") + digits.Integer + (digits.Fraction.empty() ? L"" : L".") + digits.Fraction;
}
}

std::wstring ToChineseDigits(std::wstring_view text)
{
    std::wstring words;
    for (const wchar_t character : text)
    {
        if (character >= L'0' && character <= L'9')
            words += DigitWord(character);
    }
    return words;
}

std::wstring FormatChineseAmount(double value)
{
    if (std::abs(value) < kHalfFen)
        return {kZero, kYuan, kExact};
    return Spell(RoundToDecimals(std::abs(value) + kRoundingNudge, kAmountDecimals), value < 0, AmountInWords);
}

std::wstring FormatChineseNumber(double value, const CNumericFormatSection& section)
{
    DecimalDigits digits = RoundStoredValue(value, std::min(section.MaxDecimals, kMaxNumberDecimals));
    digits.TrimFraction(section.MinDecimals);
    const bool negative = value < -HalfOfLastDecimal(section.MaxDecimals);
    return section.Prefix + Spell(digits, negative, NumberInWords) + section.Suffix;
}
}
