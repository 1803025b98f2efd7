// Translates date-time patterns into strftime codes and expands those. The C runtime is left out of it: its locale
// belongs to the host, and it refuses both years before 1900 and unknown codes.
#include "support/format/DateTimeFormat.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/Text.h"

namespace ZERudov
{
namespace
{
constexpr size_t kMaxResultLength = 255;
constexpr const wchar_t* kInvalidDateTime = L"Invalid DateTime";

// The codes for a run of one, two, three, and four or more of a letter.
struct PatternLetter
{
    // Tested for equality, so case matters: "M" gives months and "m" minutes, at least for runs of
    // one or two.
    wchar_t Letter;
    std::array<std::wstring_view, 4> Codes;
};

// "%#" marks a number without its leading zero. A run of three or more "H", "h" or "s" has an
// empty code: it is consumed and shows nothing. Each code used here must be one that CodeExpander
// knows, or its characters would appear as text.
constexpr PatternLetter kPatternLetters[] = {
    {L'd', {L"%#d", L"%d", L"%a", L"%A"}},  {L'M', {L"%#m", L"%m", L"%b", L"%B"}},
    {L'y', {L"%#y", L"%y", L"%#Y", L"%Y"}}, {L'H', {L"%#H", L"%H", L"", L""}},
    {L'h', {L"%#I", L"%I", L"", L""}},      {L'm', {L"%#M", L"%M", L"%b", L"%B"}},
    {L's', {L"%#S", L"%S", L"", L""}},      {L't', {L"%p", L"%p", L"%p", L"%p"}},
};

// Translates the token at the front of the pattern and answers its length.
size_t TranslateToken(std::wstring_view pattern, const LocaleSeparators& separators, CDateTimeFormat& format)
{
    const wchar_t first = pattern.front();
    if (const auto* letter = std::ranges::find(kPatternLetters, first, &PatternLetter::Letter);
        letter != std::end(kPatternLetters))
    {
        // A run that reaches the end of the pattern makes the search answer npos, and the minimum
        // turns that into the length. The whole run is consumed even beyond four letters: "yyyyy"
        // takes the fourth code, "%Y", once and answers 5.
        const size_t run = std::min(pattern.find_first_not_of(first), pattern.size());
        format.RuntimePattern += letter->Codes[std::min(run, letter->Codes.size()) - 1];
        // The flag is only ever set, so one "mmm" anywhere makes the whole format neutral, day
        // names and "%x" included.
        format.NeutralLocale |= pattern.starts_with(L"mmm");
        return run;
    }

    // The first match wins, so "//" has to stand before "/". The double slash is a literal slash,
    // while the single one becomes the locale's date separator.
    const std::pair<std::wstring_view, std::wstring_view> replacements[] = {
        {L"%d", L"%x"},
        {L"%t", L"%X"},
        {L"%g", L"%c"},
        {L"//", L"/"},
        {L"/", separators.DateSeparator},
        {L":", separators.TimeSeparator},
    };
    for (const auto& [token, replacement] : replacements)
    {
        if (pattern.starts_with(token))
        {
            format.RuntimePattern += replacement;
            return token.size();
        }
    }
    format.RuntimePattern += first;
    return 1;
}

// The whole part counts days from 30 December 1899, and the fraction runs forwards also on the days before it.
std::optional<SYSTEMTIME> BreakDown(DATE value)
{
    using namespace std::chrono;
    constexpr sys_days kEpoch = 1899y / December / 30;
    // Both limits are day counts relative to the epoch, so they compare directly with the whole
    // part of a DATE. The first is negative.
    constexpr days kFirstDay = sys_days(100y / January / 1) - kEpoch;
    constexpr days kLastDay = sys_days(9999y / December / 31) - kEpoch;

    // Truncation, not floor, keeps the fraction running forwards before the epoch: -1.25 is day
    // -1, 29 December 1899, plus 0.25 of a day, so 06:00.
    const double wholeDays = std::trunc(value);
    // The condition is written as a negation so that NaN, which fails every comparison, is turned
    // away as well. It also guarantees that the cast of the whole part to int below stays in
    // range.
    if (!(wholeDays >= kFirstDay.count() && wholeDays <= kLastDay.count()))
        return std::nullopt;

    // Rounding to the nearest second may give a full 86400 seconds, as for 0.999999 (86399.91),
    // and the moment then moves to midnight of the next day.
    const seconds sinceMidnight(std::llround(std::abs(value - wholeDays) * seconds(days(1)).count()));
    // On 31 December 9999 that step would lead into the year 10000, so the moment is held at
    // 23:59:59 of the last day.
    const sys_seconds moment = std::min<sys_seconds>(kEpoch + days(static_cast<int>(wholeDays)) + sinceMidnight,
                                                     kEpoch + kLastDay + days(1) - 1s);
    // The clock counts from 1970, and earlier moments are negative. A cast that rounds towards
    // zero would put them on the following day and make the time of day negative.
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    return SYSTEMTIME{.wYear = static_cast<WORD>(int{date.year()}),
                      .wMonth = static_cast<WORD>(unsigned{date.month()}),
                      .wDayOfWeek = static_cast<WORD>(weekday(day).c_encoding()),
                      .wDay = static_cast<WORD>(unsigned{date.day()}),
                      .wHour = static_cast<WORD>(time.hours().count()),
                      .wMinute = static_cast<WORD>(time.minutes().count()),
                      .wSecond = static_cast<WORD>(time.seconds().count())};
}

// Expands a runtime pattern for one moment and one locale. ExpandToken tries Number first, then
// Words, and copies what neither knows; Date may come back to Expand with a pattern of numbers
// only.
class CodeExpander
{
public:
    CodeExpander(const SYSTEMTIME& time, LCID locale) : m_time(time), m_locale(locale) {}

    std::wstring Expand(std::wstring_view pattern) const
    {
        std::wstring text;
        // ExpandToken answers at least 1, so the loop ends for any pattern.
        while (!pattern.empty())
            pattern.remove_prefix(ExpandToken(pattern, text));
        return text;
    }

private:
    size_t ExpandToken(std::wstring_view pattern, std::wstring& text) const
    {
        const bool unpadded = pattern.starts_with(L"%#");
        const size_t codeLength = unpadded ? 3 : 2;
        // The length test guards the index below: a "%" or "%#" that ends the pattern has no code
        // letter and is copied as text.
        if (pattern.front() == L'%' && pattern.size() >= codeLength)
        {
            const wchar_t code = pattern[codeLength - 1];
            if (const auto number = Number(code))
            {
                // The fifth of a month is "05" for "%d" and "5" for "%#d"; the year 850 is "0850"
                // for "%Y".
                text += FormatText(unpadded ? L"%d" : (code == L'Y' ? L"%04d" : L"%02d"), *number);
                return codeLength;
            }
            // Words have no unpadded form, so "%#" before a word code is left as literal text.
            if (const auto words = unpadded ? std::nullopt : Words(code))
            {
                text += *words;
                return codeLength;
            }
        }
        // After an unknown code only the "%" is copied here; the characters behind it are read
        // afresh in the next rounds.
        text += pattern.front();
        return 1;
    }

    std::optional<int> Number(wchar_t code) const
    {
        switch (code)
        {
        case L'd': return m_time.wDay;
        case L'm': return m_time.wMonth;
        case L'y': return m_time.wYear % 100;
        case L'Y': return m_time.wYear;
        case L'H': return m_time.wHour;
        // The twelve-hour clock has no zero: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
        // 12 + 1 = 1.
        case L'I': return (m_time.wHour + 11) % 12 + 1;
        case L'M': return m_time.wMinute;
        case L'S': return m_time.wSecond;
        default: return std::nullopt;
        }
    }

    std::optional<std::wstring> Words(wchar_t code) const
    {
        // SYSTEMTIME counts days from Sunday as 0, but the locale's day names begin with Monday.
        // Sunday becomes (0 + 6) % 7 = 6, the seventh name.
        const LCTYPE daysSinceMonday = (m_time.wDayOfWeek + 6) % 7;
        const LCTYPE monthsSinceJanuary = m_time.wMonth - 1;
        switch (code)
        {
        case L'a': return GetLocaleText(m_locale, LOCALE_SABBREVDAYNAME1 + daysSinceMonday);
        case L'A': return GetLocaleText(m_locale, LOCALE_SDAYNAME1 + daysSinceMonday);
        case L'b': return GetLocaleText(m_locale, LOCALE_SABBREVMONTHNAME1 + monthsSinceJanuary);
        case L'B': return GetLocaleText(m_locale, LOCALE_SMONTHNAME1 + monthsSinceJanuary);
        case L'p': return GetLocaleText(m_locale, m_time.wHour < 12 ? LOCALE_S1159 : LOCALE_S2359);
        case L'x': return Date();
        case L'X': return AskSystem(GetTimeFormatW);
        case L'c': return Date() + L' ' + AskSystem(GetTimeFormatW);
        default: return std::nullopt;
        }
    }

    std::wstring Date() const
    {
        // The neutral locale gets a fixed order of month, day and year instead of the system's
        // short date.
        if (m_locale == LOCALE_INVARIANT)
            return Expand(L"%m/%d/%y");
        // The system knows no dates before 1601.
        const std::wstring text = AskSystem(GetDateFormatW);
        return text.empty() ? Expand(L"%Y-%m-%d") : text;
    }

    // Serves dates and times alike because both system functions have the same signature. The
    // first call asks for the length including the terminating null, and the return through
    // c_str() drops that null. A failed call answers 0 and so leads to an empty text, on which
    // Date relies for its fallback.
    std::wstring AskSystem(decltype(&GetDateFormatW) format) const
    {
        std::wstring text(static_cast<size_t>(format(m_locale, 0, &m_time, nullptr, nullptr, 0)), L'\0');
        format(m_locale, 0, &m_time, nullptr, text.data(), static_cast<int>(text.size()));
        return text.c_str();
    }

    SYSTEMTIME m_time;
    LCID m_locale;
};
}

CDateTimeFormat ParseDateTimeFormat(std::wstring_view pattern, const LocaleSeparators& separators)
{
    CDateTimeFormat format{.Pattern = std::wstring(pattern), .RuntimePattern = {}};
    while (!pattern.empty())
        pattern.remove_prefix(TranslateToken(pattern, separators, format));
    // An empty pattern, or one made only of runs without a code such as "HHH", would show nothing;
    // it falls back to the default "%c".
    if (format.RuntimePattern.empty())
        format.RuntimePattern = CDateTimeFormat().RuntimePattern;
    return format;
}

std::wstring FormatDateTime(const CDateTimeFormat& format, std::optional<DATE> value, LCID locale)
{
    if (!value)
        return {};
    const std::optional<SYSTEMTIME> time = BreakDown(*value);
    if (!time)
        return kInvalidDateTime;
    // The neutral locale overrides the caller's for the whole text, not just for the month name.
    const CodeExpander expander(*time, format.NeutralLocale ? LOCALE_INVARIANT : locale);
    return expander.Expand(format.RuntimePattern).substr(0, kMaxResultLength);
}

// Local time, not UTC, as the day count that FormatDateTime takes. The value stays 0 if the
// conversion fails.
DATE GetCurrentDateTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE value = 0;
    SystemTimeToVariantTime(&now, &value);
    return value;
}
}
