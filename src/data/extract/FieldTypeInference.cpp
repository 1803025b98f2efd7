// Guesses the type of a field from the texts of its values.
#include "data/extract/FieldTypeInference.h"

#include <algorithm>
#include <chrono>

#include "data/fetch/Base64.h"
#include "platform/Text.h"
#include "support/util/Dates.h"

namespace ZERudov
{
namespace
{
constexpr size_t kShortestLongValue = 64;
constexpr size_t kShortestBinaryValue = 256;

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool Take(std::wstring_view& text, wchar_t c)
{
    const bool found = text.starts_with(c);
    text.remove_prefix(found);
    return found;
}

bool IsBase64Text(std::wstring_view value)
{
    for (int padding = 0; padding < 2 && value.ends_with(L'='); ++padding)
        value.remove_suffix(1);
    return std::ranges::all_of(value, IsBase64Char);
}

std::optional<QVFieldType> NumericType(std::wstring_view value)
{
    if (!Take(value, L'+'))
        Take(value, L'-');
    const size_t digits = std::ranges::count_if(value, IsDigit);
    const bool hasPoint = value.find(L'.') != value.npos;
    if (digits == 0 || digits + hasPoint != value.size())
        return std::nullopt;
    return hasPoint ? QVFieldType::Float : QVFieldType::Integer;
}

// Takes a number of at most that many digits off the text; -1 when there is none.
int TakeNumber(std::wstring_view& text, size_t mostDigits)
{
    int number = 0;
    size_t digits = 0;
    for (; digits < mostDigits && digits < text.size() && IsDigit(text[digits]); ++digits)
        number = number * 10 + (text[digits] - L'0');
    text.remove_prefix(digits);
    return digits > 0 ? number : -1;
}

bool TakeNumberBelow(std::wstring_view& text, int limit)
{
    const int number = TakeNumber(text, 2);
    return number >= 0 && number < limit;
}

bool IsTimeOfDay(std::wstring_view text)
{
    return TakeNumberBelow(text, 24) && Take(text, L':') && TakeNumberBelow(text, 60) &&
           (!Take(text, L':') || TakeNumberBelow(text, 60)) && text.empty();
}

// "2024-03-01" or "2024/3/1", with or without a time: what data files nearly always hold, and what the system's
// parser accepts in every locale. That parser takes longer for one value than everything else does for a record.
bool IsYearFirstDate(std::wstring_view text)
{
    constexpr int kFirstFourDigitYear = 1000;
    const int year = TakeNumber(text, 4);
    const wchar_t separator = text.starts_with(L'/') ? L'/' : L'-';
    const int month = Take(text, separator) ? TakeNumber(text, 2) : -1;
    const int day = Take(text, separator) ? TakeNumber(text, 2) : -1;
    return year >= kFirstFourDigitYear && month > 0 && day > 0 && (std::chrono::year(year) / month / day).ok() &&
           (text.empty() || (Take(text, L' ') && IsTimeOfDay(text)));
}

bool IsDateText(std::wstring_view value)
{
    return IsYearFirstDate(value) || ParseDateText(value);
}
}

QVFieldType InferFieldType(std::wstring_view value, std::optional<QVFieldType> previous)
{
    using enum QVFieldType;
    const auto mayBe = [previous](QVFieldType type) { return !previous || previous == type; };

    if (value.empty())
        return String;
    if (value.size() >= kShortestLongValue)
        return value.size() >= kShortestBinaryValue && mayBe(Binary) && IsBase64Text(value) ? Binary : String;

    if (const auto numeric = mayBe(Integer) || mayBe(Float) ? NumericType(value) : std::nullopt)
        return previous == Float ? Float : *numeric;
    if (mayBe(DateTime) && IsDateText(value))
        return DateTime;
    return mayBe(Boolean) && IsBooleanText(value) ? Boolean : String;
}

bool IsBooleanText(std::wstring_view value)
{
    return EqualsNoCase(value, L"true") || EqualsNoCase(value, L"T") || EqualsNoCase(value, L"false") ||
           EqualsNoCase(value, L"F");
}
}
