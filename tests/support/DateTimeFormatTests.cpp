// Date-time and boolean formats.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Text.h"
#include "support/format/BooleanFormat.h"
#include "support/format/DateTimeFormat.h"

using namespace ZERudov;

namespace
{
constexpr LCID kChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
constexpr LCID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Sunday, 3 March 2024, 14:05:09.
constexpr DATE kSunday = 45354 + (14 * 3600 + 5 * 60 + 9) / 86400.0;

// A single slash in the pattern becomes the hyphen given here, and a doubled one stays a slash:
// compare 2024-03-03 with 2024/03/03. The result is turned into UTF-8 so that it compares with
// narrow literals.
std::string Show(const wchar_t* pattern, std::optional<DATE> value, LCID locale = kChinese)
{
    const LocaleSeparators separators{.DateSeparator = L"-", .TimeSeparator = L":"};
    return ToUtf8(FormatDateTime(ParseDateTimeFormat(pattern, separators), value, locale));
}
}

TEST(DateTimeFormat, PatternLetters)
{
    // Day names follow the rest of the pattern: dddd gives 星期日 beside MMMM but Sunday beside mmmm.
    // Runs of three hour or second letters yield nothing, and percent codes such as %e or %% stay
    // as written.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"yyyy/MM/dd HH:mm:ss", "2024-03-03 14:05:09"},
        {L"yyyyy//MM//dd", "2024/03/03"},
        {L"yy/M/d tt h:m:s", "24-3-3 下午 2:5:9"},
        {L"yyy年MMMM dddd hh时", "2024年三月 星期日 02时"},
        {L"mmm mmmm ddd dddd t %g", "Mar March Sun Sunday PM 03/03/24 14:05:09"},
        {L"[HHHhhhsss]", "[]"},
        {L"%Y %e %n 100%% %#", "2024 %e %n 100%% %#"},
    };
    for (const auto& [pattern, shown] : cases)
        EXPECT_EQ(Show(pattern, kSunday), shown);
    EXPECT_EQ(Show(L"MMM ddd h tt", 45354, kEnglish), "Mar Sun 12 AM");
}

TEST(DateTimeFormat, TheLocalesOwnForms)
{
    EXPECT_EQ(Show(L"%d", kSunday), "2024/3/3");
    EXPECT_EQ(Show(L"%t", kSunday), "14:05:09");
    EXPECT_EQ(Show(L"%d", kSunday, kEnglish), "3/3/2024");
    // HHH prints nothing of its own, so alone it falls back to the full form just as the empty
    // pattern does.
    for (const wchar_t* pattern : {L"", L"%g", L"HHH"})
        EXPECT_EQ(Show(pattern, kSunday), "2024/3/3 14:05:09");
}

TEST(DateTimeFormat, TheEndsOfTheCalendar)
{
    // The fraction of a negative date counts forward: -1.25 is day -1, 29 December, plus a quarter
    // day, hence 06:00. Rounding to a second may carry into the next day, but on the last day of
    // 9999 it stops at 23:59:59.
    const std::pair<std::optional<DATE>, const char*> cases[] = {
        {0, "1899-12-30 00:00:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {45351.9999999, "2024-03-01 00:00:00"},
        {-657434, "0100-01-01 00:00:00"},
        {2958465.9999999, "9999-12-31 23:59:59"},
        {-657435, "Invalid DateTime"},
        {2958466, "Invalid DateTime"},
        {std::numeric_limits<double>::quiet_NaN(), "Invalid DateTime"},
        {std::nullopt, ""},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(Show(L"yyyy/MM/dd HH:mm:ss", value), shown);
    EXPECT_EQ(Show(L"%d", -657434), "0100-01-01");
}

TEST(BooleanFormat, SplitsAtTheFirstColon)
{
    // Empty text stands for the two default words, and text without a colon leaves the false side
    // empty.
    const std::array<const wchar_t*, 3> cases[] = {
        {L"", L"是", L"否"}, {L"1:0", L"1", L"0"}, {L"Yes", L"Yes", L""}, {L"a:b:c", L"a", L"b:c"}};
    for (const auto& [text, whenTrue, whenFalse] : cases)
    {
        const CBooleanFormat format = ParseBooleanFormat(text);
        EXPECT_EQ(format.Source, text);
        EXPECT_EQ(format.GetText(true), whenTrue);
        EXPECT_EQ(format.GetText(false), whenFalse);
    }
}

TEST(BooleanFormat, ReadsValues)
{
    for (const wchar_t* text : {L"TRUE", L"t", L"1", L"是"})
        EXPECT_TRUE(ParseBooleanText(text)) << ToUtf8(text);
    // Blanks are not trimmed, and an unknown word counts as false rather than as an error.
    for (const wchar_t* text : {L"True ", L"yes", L"2", L""})
        EXPECT_FALSE(ParseBooleanText(text)) << ToUtf8(text);
}
