// Tells the kinds of number format apart and chooses the section for a value.
#include "support/format/NumericFormat.h"

#include <cmath>
#include <limits>

#include "support/format/ChineseNumbers.h"
#include "support/format/DecimalDigits.h"

namespace ZERudov
{
namespace
{
// Begins with the shorter mark below, so it has to be looked for first.
constexpr std::wstring_view kChineseDigitsMark = L"$$$";
constexpr std::wstring_view kChineseWordsMark = L"$$";
constexpr wchar_t kSectionSeparator = L';';
constexpr int kPercentDecimals = 2;

// Takes the text up to the next separator, and that separator, off the front.
std::wstring_view TakeSection(std::wstring_view& text)
{
    // Without a separator the whole text is the section, and the minimum keeps the removal within
    // the text. From "a;b" this answers "a" and leaves "b".
    const std::wstring_view section = text.substr(0, text.find(kSectionSeparator));
    text.remove_prefix(std::min(section.size() + 1, text.size()));
    return section;
}

CNumericFormat ParseSections(NumericFormatKind kind, std::wstring_view text)
{
    // TakeSection shortens the text as it goes, so the sections must be read in this order. An
    // empty second section stays unset, and the negative values then use the positive one. All
    // that follows the second separator belongs to the zero section.
    CNumericFormat format{.Kind = kind, .Positive = ParseFormatSection(TakeSection(text))};
    if (const std::wstring_view negative = TakeSection(text); !negative.empty())
        format.Negative = ParseFormatSection(negative);
    if (!text.empty())
        format.Zero = ParseFormatSection(text);
    return format;
}

std::wstring SectionsToText(const CNumericFormat& format)
{
    std::wstring text = NumericSectionToText(format.Positive);
    // A zero section without a negative one needs both separators, as in "0;;none", to be read
    // back in its place.
    if (format.Negative || format.Zero)
        text += kSectionSeparator;
    if (format.Negative)
        text += NumericSectionToText(*format.Negative);
    if (format.Zero)
        text += kSectionSeparator + NumericSectionToText(*format.Zero);
    return text;
}

// The magnitude below which the section would show only zeros. A percent section multiplies by 100
// first, which moves the limit two decimals on: with no decimals it is about 0.005, so 0.4% counts
// as zero.
double SmallestShown(const CNumericFormatSection& section)
{
    return HalfOfLastDecimal(section.MaxDecimals + (section.Percent ? kPercentDecimals : 0));
}

std::wstring FormatBySections(const CNumericFormat& format, double value, const LocaleSeparators& separators)
{
    const CNumericFormatSection& negative = format.Negative ? *format.Negative : format.Positive;
    // Each side has its own limit, since the negative and the positive section may show different
    // numbers of decimals. Without a zero section the value keeps its ordinary one.
    const bool asZero = format.Zero && -SmallestShown(negative) < value && value < SmallestShown(format.Positive);
    const CNumericFormatSection& section = asZero ? *format.Zero : (value < 0 ? negative : format.Positive);

    // The zero section gets an exact 0, so no remainder or minus of the small value comes through.
    std::wstring text = FormatSection(section, asZero ? 0.0 : value, separators);
    if (format.Kind == NumericFormatKind::ChineseDigits)
        text = ToChineseDigits(text);
    // The marker must be added after the conversion to Chinese digits, which would drop its
    // letters and convert its numbers. Colour 0 means none, so a section with rgb(0,0,0) gets no
    // marker.
    return section.Color != 0 && !text.empty() ? MakeColorMarker(section.Color) + text : text;
}

std::wstring FormatByMap(const CIntEnumTextMap& map, double value)
{
    // The fraction is cut off, not rounded: 2.9 looks up key 2. The range is tested before the
    // cast, which would be undefined for a value outside int.
    const double key = std::trunc(value);
    if (key >= std::numeric_limits<int>::min() && key <= std::numeric_limits<int>::max())
        return LookupIntEnumText(map, static_cast<int>(key));
    // No key can match out here, so the whole number itself is shown. The digits are of the
    // magnitude, hence the minus by hand.
    return (key < 0 ? L"-" : L"") + RoundToDecimals(key, 0).Integer;
}
}

CNumericFormat ParseNumericFormat(std::wstring_view text)
{
    using enum NumericFormatKind;
    // The mark may stand anywhere in the text and is cut out before the sections are split. The
    // order of the tests matters: "$$$", then "$$" alone, then "$$" before a picture.
    if (const size_t mark = text.find(kChineseDigitsMark); mark != std::wstring_view::npos)
        return ParseSections(ChineseDigits, std::wstring(text).erase(mark, kChineseDigitsMark.size()));
    if (text == kChineseWordsMark)
        return {.Kind = ChineseAmount};
    if (text.starts_with(kChineseWordsMark))
        return ParseSections(ChineseNumber, text.substr(kChineseWordsMark.size()));
    if (IsIntEnumTextMap(text))
        return {.Kind = ValueMap, .ValueMap = ParseIntEnumTextMap(text)};
    return ParseSections(Picture, text);
}

std::wstring NumericFormatToText(const CNumericFormat& format)
{
    switch (format.Kind)
    {
    case NumericFormatKind::ChineseDigits: return std::wstring(kChineseDigitsMark) + SectionsToText(format);
    case NumericFormatKind::ChineseAmount: return std::wstring(kChineseWordsMark);
    case NumericFormatKind::ChineseNumber: return std::wstring(kChineseWordsMark) + SectionsToText(format);
    case NumericFormatKind::ValueMap: return IntEnumTextMapToText(format.ValueMap);
    default: return SectionsToText(format);
    }
}

std::wstring FormatNumber(const CNumericFormat& format, double value, const LocaleSeparators& separators)
{
    // Tested before the kinds divide, because the Chinese functions and the digit routines accept
    // finite values only.
    if (!std::isfinite(value))
        return {};

    switch (format.Kind)
    {
    case NumericFormatKind::ChineseAmount: return FormatChineseAmount(value);
    // Only the positive section is used here, for negative values and zero as well.
    case NumericFormatKind::ChineseNumber: return FormatChineseNumber(value, format.Positive);
    case NumericFormatKind::ValueMap: return FormatByMap(format.ValueMap, value);
    default: return FormatBySections(format, value, separators);
    }
}
}
