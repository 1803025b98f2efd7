// Number formats: pictures, Chinese words, value maps, and the text that each writes itself back as.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "kit/Iterations.h"
#include "platform/Text.h"
#include "support/format/DateTimeFormat.h"
#include "support/format/NumericFormat.h"

using namespace ZERudov;

namespace
{
// Formats values with parsed number formats and compares the text, mostly through tables that
// ExpectShown runs with fixed separators, so that the regional settings of the machine do not
// matter. The separate locale test reads real separators from the system. Formats are also written
// back as text and parsed again, first with chosen examples and then with random ones. The random
// test puts the same text through the date formats too, with values at the limits of double and of
// the date range.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

struct Case
{
    const wchar_t* Format;
    double Value;
    std::wstring Shown;
};

void ExpectShown(std::initializer_list<Case> cases)
{
    // A dollar sign in a format stands for the currency sign, so it shows as ¥ in these tables.
    const LocaleSeparators separators{L".", L",", L"¥"};
    for (const auto& [format, value, shown] : cases)
    {
        // The format is parsed anew for each row, so no row depends on another.
        EXPECT_EQ(ToUtf8(FormatNumber(ParseNumericFormat(format), value, separators)), ToUtf8(shown))
            << ToUtf8(format) << " with " << value;
    }
}
}

TEST(NumericFormat, RoundsPadsAndGroupsDigits)
{
    // Halves round away from zero as the decimal number reads: 2.675 gives 2.68 although its
    // binary value is slightly less. The digits between the comma and the point set the group
    // size, so #,# splits after every digit and #,.00 does not group at all, while a comma after
    // the point groups by three. An empty format shows at most nine decimals and drops the zeros
    // at the end. With #.## a zero shows nothing, but 0.5 still gets its leading 0.
    ExpectShown({
        {L"", 1234.5, L"1234.5"},
        {L"", 1.0 / 3, L"0.333333333"},
        {L"", 98765432109876.5, L"98765432109876.5"},
        {L"", 123456789.1, L"123456789.1"},
        {L"0.0", 1.15 * 3, L"3.5"},
        {L"#,##0.00", 1234567.891, L"1,234,567.89"},
        {L"#,##0.00", 0, L"0.00"},
        {L"#,##0.00", 999999.995, L"1,000,000.00"},
        {L"0.##", 0.001, L"0"},
        {L"0.##", 100, L"100"},
        {L"0.0##", 0.05, L"0.05"},
        {L"0.00", 2.675, L"2.68"},
        {L"0", -4503599627370494.5, L"-4503599627370495"},
        {L"0.00000000000", 1.0 / 4096, L"0.00024414063"},
        {L"#.##", 0, L""},
        {L"#.##", 0.5, L"0.5"},
        {L"000,000.000##", 1234.5, L"001,234.500"},
        {L"000,000.000##", 12, L"000,012.000"},
        {L"#,#", 123, L"1,2,3"},
        {L"#,.00", 1234, L"1234.00"},
        {L"0.0,", 1234, L"1,234.0"},
        {L"0.00%", 0.1234, L"12.34%"},
        {L"第0页", 3, L"第3页"},
    });
}

TEST(NumericFormat, PlacesSignAndCurrency)
{
    // A minus without a place in the picture goes right before the digits, after a leading
    // currency sign. A place for the sign at the end keeps the space before it, and brackets
    // replace the minus whether the currency stands inside or outside. With 0.00 the value -0.001
    // rounds to zero and loses its sign.
    ExpectShown({
        {L"0.00", -0.0, L"-0.00"},
        {L"0", -0.0, L"0"},
        {L"0.00", -0.001, L"0.00"},
        {L"+0.0", 1, L"+1.0"},
        {L"0.0+", 1, L"1.0+"},
        {L"0.0 -", -1, L"1.0 -"},
        {L"$ 0.0", 1, L"¥ 1.0"},
        {L"-$0.0", -1, L"-¥1.0"},
        {L"$#,##0.00", -1234.5, L"¥-1,234.50"},
        {L"($#,##0.00)", -1234.5, L"(¥1,234.50)"},
        {L"$(#,##0.00)", -1234.5, L"¥(1,234.50)"},
        {L"#,##0.00$", 1234.5, L"1,234.50¥"},
        {L"(#,##0.00)$", -1234.5, L"(1,234.50)¥"},
        {L"(#,##0.00$)", -1234.5, L"(1,234.50¥)"},
    });
}

TEST(NumericFormat, APictureWithoutAPointEndsAtItsLastDigit)
{
    // With no point to mark the whole part, what follows the last 0 must be kept as text, percent
    // sign or currency, and must not disturb the grouping.
    ExpectShown({
        {L"(#,##0)", -1234567, L"(1,234,567)"},
        {L"#,##0%", 12345.67, L"1,234,567%"},
        {L"#,##0元", 1234567, L"1,234,567元"},
        {L"0$", 5, L"5¥"},
    });
}

TEST(NumericFormat, ChoosesTheSectionAndItsColour)
{
    // The sections serve positive, negative and zero values, and an empty second one falls back to
    // the first with a minus. With 0.00 the value 0.005 still counts as zero, while 0.006 shows as
    // 0.01. The section for the sign decides, so -0.004 is no zero under 0.000. A colour puts a
    // mark before the text and drops the minus unless the picture has a place for a sign, but
    // black does neither.
    ExpectShown({
        {L"0.00;(0.00)", -1234.5, L"(1234.50)"},
        {L"0.00;;#", 0.004, L""},
        {L"0.00;;#", 0.005, L""},
        {L"0.00;;#", 0.006, L"0.01"},
        {L"0.00;;#", -1, L"-1.00"},
        {L"0%;;无", 0.004, L"无"},
        {L"0%;;无", 0.006, L"1%"},
        {L"0;0.000;无", -0.004, L"-0.004"},
        {L"rgb(255,0,0)#,##0", -5, L"[_color#=rgb(255,0,0)]5"},
        {L"rgb(255,0,0)-#,##0", 5, L"[_color#=rgb(255,0,0)]+5"},
        {L"rgb(1,2,3)", 0.125, L"[_color#=rgb(1,2,3)]0.125"},
        {L"rgb(0,0,0)0", -5, L"-5"},
    });
    // Refused are a blank after the bracket, a part above 255, a missing part, a missing bracket,
    // and 4294967297, which would wrap to 1 in 32 bits.
    for (const wchar_t* text : {L"rgb( 1,2,3)", L"rgb(1,2,256)", L"rgb(1,2)", L"rgb(1,2,3", L"rgb(4294967297,2,3)"})
        EXPECT_FALSE(ParseRgbColor(text)) << ToUtf8(text);
}

TEST(NumericFormat, ScientificForm)
{
    // The exponent is chosen before the digits are rounded, so 9.999 becomes 10.00e+0. The percent
    // factor comes first: 0.5 turns into 50 and then 5.00%e+1. The last value is so large that it
    // takes this form without an e in its format.
    ExpectShown({
        {L"e0.00", 12345, L"1.23e+4"},
        {L"e0.00", -0.00012, L"-1.20e-4"},
        {L"e0.00", 0, L"0.00e+0"},
        {L"e0.00", 9.999, L"10.00e+0"},
        {L"e0.00%", 0.5, L"5.00%e+1"},
        {L"rgb(9,0,0)约0.0%整", 2.5e70, L"[_color#=rgb(9,0,0)]约2.5整e+72"},
    });
}

TEST(NumericFormat, WhatIsNotFiniteShowsNothing)
{
    for (const wchar_t* format : {L"", L"e0.0", L"rgb(9,0,0)0", L"$$", L"$$0.0", L"$$$", L"{0=a}"})
        ExpectShown({{format, kInfinity, L""}, {format, -kInfinity, L""}, {format, kNotANumber, L""}});
    // The value itself is finite, but the percent factor of 100 takes it past the largest double,
    // and then even the colour mark is left out.
    ExpectShown({{L"rgb(9,0,0)e0%", 1e308, L""}});
}

TEST(NumericFormat, ValueMaps)
{
    // The value is cut towards zero before the lookup, so 2.9 finds 2, and without an entry the
    // whole number is shown. A key that is no number counts as 0, and only the first equals sign
    // separates key from text. 4294967297 must not be clamped to the entry for the largest int.
    ExpectShown({
        {L"{1=Male,2=Female}", 2.9, L"Female"},
        {L"{1=Male,2=Female}", -3.7, L"-3"},
        {L"{1=a,,2=b}", 2, L"b"},
        {L"{x=a=b,7}", 0, L"a=b"},
        {L"{2147483647=top}", 4294967297.5, L"4294967297"},
        {L"{}", -1e10, L"-10000000000"},
    });
}

TEST(NumericFormat, ChineseAmounts)
{
    // A run of zeros inside the number is read as a single 零, and 整 closes an amount that has no
    // 分. The last value rounds to a 1 with twelve zeros, which is too large for words and falls
    // back to digits with two decimals.
    ExpectShown({
        {L"$$", -0.004, L"零元整"},
        {L"$$", 10, L"壹拾元整"},
        {L"$$", 1001, L"壹仟零壹元整"},
        {L"$$", 10000, L"壹万元整"},
        {L"$$", 100100, L"壹拾万零壹佰元整"},
        {L"$$", 100000000, L"壹亿元整"},
        {L"$$", 100000000001, L"壹仟亿零壹元整"},
        {L"$$", 1002003.04, L"壹佰万零贰仟零叁元零肆分"},
        {L"$$", 100.5, L"壹佰元伍角整"},
        {L"$$", 0.5, L"伍角整"},
        {L"$$", 0.05, L"伍分"},
        {L"$$", 2.675, L"贰元陆角捌分"},
        {L"$$", -1234.56, L"负壹仟贰佰叁拾肆元伍角陆分"},
        {L"$$", -999999999999.999, L"-1000000000000.00"},
    });
}

TEST(NumericFormat, ChineseNumbersAndDigits)
{
    // These words round the stored binary value, so 2.675 ends in 陆柒 here while the amount above
    // gives 68 hundredths. Three dollar signs spell digit by digit and leave out sign, grouping
    // and point.
    ExpectShown({
        {L"$$0.00", 12.5, L"壹拾贰点伍零"},
        {L"$$0.##", -12.5, L"负壹拾贰点伍"},
        {L"$$0.##", -0.001, L"零"},
        {L"$$0.00", 2.675, L"贰点陆柒"},
        {L"$$0", 2.5, L"叁"},
        {L"$$第0.00页", 3, L"第叁点零零页"},
        {L"$$第0.#页", 1e12, L"第1000000000000页"},
        {L"$$$#,##0.00", -1234.5, L"壹贰叁肆伍零"},
        {L"rgb(255,0,0)0$$$.0", 7, L"[_color#=rgb(255,0,0)]柒零"},
    });
}

TEST(NumericFormat, WritesItselfBack)
{
    // These are already in the form the writer chooses, so they must come back unchanged.
    for (const std::wstring text :
         {L"#,##0.00", L"000,000.000##", L"#,###0", L"$(#,##0.00)", L"(#,##0.00$)", L"(#,##0)", L"e+0.00%", L"0.0 -$",
          L"第0页", L"Page 0", L"0.0 kg", L"0.00;;#", L"0;rgb(255,0,0)0;#", L"$$", L"$$0.00", L"$$$0", L"{-1=a,2=b}"})
        EXPECT_EQ(NumericFormatToText(ParseNumericFormat(text)), text);

    // Writing back puts required decimals before optional ones, drops an empty last section, sorts
    // the map by key, keeps the last of two equal keys and leaves out an entry without an equals
    // sign.
    const std::pair<const wchar_t*, const wchar_t*> tidied[] = {
        {L"", L"0.#########"}, {L"###,###,##0", L"#,##0"}, {L"0.#0;", L"0.0#"}, {L"{2=b, 1=x,1=a,z}", L"{1=a,2=b}"}};
    for (const auto& [text, canonical] : tidied)
        EXPECT_EQ(NumericFormatToText(ParseNumericFormat(text)), canonical);
}

TEST(NumericFormat, UsesTheSeparatorsOfTheLocale)
{
    const CNumericFormat format = ParseNumericFormat(L"$#,##0.00");
    EXPECT_EQ(FormatNumber(format, 1234.5, ReadLocaleSeparators(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))),
              L"$1,234.50");
    EXPECT_EQ(FormatNumber(format, 1234.5, ReadLocaleSeparators(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN))),
              L"€1.234,50");
    // Without separators the format uses the user's locale. Only the currency sign is looked up
    // here, so the expected digits hold where that locale writes 1,234.50.
    EXPECT_EQ(FormatNumber(format, 1234.5), GetLocaleText(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY) + L"1,234.50");
}

TEST(DisplayFormats, SurviveRandomTextsAndExtremeValues)
{
    // The pieces come from both number and date formats, since each text goes to both parsers.
    const std::wstring_view pieces[] = {L"0", L"#",    L".",          L",", L";",  L"$",           L"$$", L"%",
                                        L"(", L")",    L"+",          L"-", L" ",  L"e",           L"{",  L"}",
                                        L"=", L"rgb(", L"rgb(1,2,3)", L"9", L"元", L"d",           L"M",  L"y",
                                        L"H", L"mmm",  L"t",          L"/", L":",  L"000000000000"};
    // Among these are the smallest double above zero, both ends of the OLE date range and the
    // first whole number past a 32-bit int.
    const double values[] = {0,    -0.0,      1e308,           -1e308,       5e-324,    0.005,      -2.675,     1e12,
                             1e64, -657434.9, 2958465.9999999, 2147483648.0, kInfinity, -kInfinity, kNotANumber};
    std::mt19937 random(4);
    for (int run = QVTest::Iterations(2'000, 100'000); run > 0; --run)
    {
        std::wstring text;
        for (auto count = random() % 14; count > 0; --count)
            text += pieces[random() % std::size(pieces)];

        const CNumericFormat number = ParseNumericFormat(text);
        const CNumericFormat rewritten = ParseNumericFormat(NumericFormatToText(number));
        const CDateTimeFormat date = ParseDateTimeFormat(text);
        for (const double value : values)
        {
            // The result is not compared. Formatting with the rewritten format only has to return.
            FormatNumber(rewritten, value);
            // Whatever the format, a value that is not finite must give an empty text.
            ASSERT_TRUE(FormatNumber(number, value).empty() || std::isfinite(value)) << ToUtf8(text);
            // The search covers the full length of the string, so it also finds a terminator that
            // was left inside the result.
            ASSERT_EQ(FormatDateTime(date, value).find(L'\0'), std::wstring::npos) << ToUtf8(text);
        }
    }
}
