// Reads a picture section from its text and writes it back.
#include "support/format/NumericFormatSection.h"

#include <algorithm>

#include "platform/Text.h"

namespace ZERudov
{
namespace
{
constexpr size_t kNowhere = std::wstring_view::npos;
// The first and the last of these mark the bounds of the literal texts. The blank is not among
// them, so it can be part of a prefix or suffix.
constexpr std::wstring_view kPictureCharacters = L"#$%()+,-.0";
constexpr int kUsualGroupSize = 3;

bool Contains(std::wstring_view text, wchar_t character)
{
    return text.find(character) != kNowhere;
}

int Count(std::wstring_view text, wchar_t character)
{
    return static_cast<int>(std::ranges::count(text, character));
}

// Takes a colour component and the character that must follow it off the front of the text.
std::optional<BYTE> TakeColorComponent(std::wstring_view& text, wchar_t terminator)
{
    const size_t length = text.find_first_not_of(L"0123456789");
    // Refuses a missing number, digits with nothing after them and a wrong terminator. The text is
    // left as it was in these cases.
    if (length == 0 || length == kNowhere || text[length] != terminator)
        return std::nullopt;

    int component = 0;
    for (const wchar_t digit : text.substr(0, length))
    {
        component = component * 10 + (digit - L'0');
        // Testing after each digit also keeps a long run of digits from overflowing the int.
        if (component > MAXBYTE)
            return std::nullopt;
    }
    text.remove_prefix(length + 1);
    return static_cast<BYTE>(component);
}

std::wstring RgbColorToText(COLORREF color)
{
    return FormatText(L"rgb(%d,%d,%d)", GetRValue(color), GetGValue(color), GetBValue(color));
}

// Where the integer digits end: at the point, or else after the last digit placeholder.
size_t FindIntegerEnd(std::wstring_view picture)
{
    // "0.00" answers 1 and "#,##0%" answers 5; a picture with neither point nor digits counts
    // wholly as integer part.
    if (const size_t point = picture.find(L'.'); point != kNowhere)
        return point;
    const size_t lastDigit = picture.find_last_of(L"0#");
    return lastDigit == kNowhere ? picture.size() : lastDigit + 1;
}

void ReadLiteralTexts(CNumericFormatSection& section, std::wstring_view picture)
{
    // In "No. 0 kg" the point already ends the prefix, so it is "No", and the suffix is " kg".
    // With no picture character at all the whole text is the prefix and the suffix stays empty.
    section.Prefix = picture.substr(0, picture.find_first_of(kPictureCharacters));
    if (const size_t last = picture.find_last_of(kPictureCharacters); last != kNowhere)
        section.Suffix = picture.substr(last + 1);
}

void ReadSignAndCurrency(CNumericFormatSection& section, std::wstring_view picture, size_t integerEnd)
{
    const size_t plus = picture.find(L'+');
    const size_t minus = picture.find(L'-');
    const size_t currency = picture.find(L'$');
    // The sign's place is taken from the plus, else the minus, else the currency symbol. It lies
    // behind the number when it does not come before the integer end: in "0-" both are 1, so the
    // sign trails.
    const size_t sign = plus != kNowhere ? plus : (minus != kNowhere ? minus : currency);

    // A minus counts as an explicit request only in a coloured section, where LeadingSign would
    // otherwise leave it out. The colour must therefore be read before this.
    section.ShowSign = plus != kNowhere || (minus != kNowhere && section.Color != 0);
    section.SignFirst = sign == kNowhere || sign < integerEnd;
    section.Parentheses = Contains(picture, L'(');
    section.ShowCurrency = currency != kNowhere;
    if (!section.ShowCurrency)
        return;

    // The symbol is compared with the parenthesis on the sign's side: "$(0)" puts it first, "($0)"
    // does not. Without any sign the neighbour is the symbol itself, and the "<=" makes it count
    // as first.
    const size_t neighbour = section.Parentheses ? picture.find(section.SignFirst ? L'(' : L')') : sign;
    section.CurrencyFirst = neighbour != kNowhere && currency <= neighbour;
}

void ReadDigits(CNumericFormatSection& section, std::wstring_view picture, size_t integerEnd)
{
    // The last comma sets the group: in "#,##0.00" the integer part ends at 5 and the comma is at
    // 1, so 5 - 1 - 1 = 3. A comma behind the integer part leaves nothing to measure, and the
    // usual size applies.
    if (const size_t comma = picture.rfind(L','); comma != kNowhere)
        section.GroupSize = comma < integerEnd ? static_cast<int>(integerEnd - comma - 1) : kUsualGroupSize;

    const std::wstring_view fraction = picture.substr(integerEnd);
    section.MinIntegerDigits = Count(picture.substr(0, integerEnd), L'0');
    section.MinDecimals = Count(fraction, L'0');
    // "0.0##" requires one decimal and allows three. A "#" in the integer part has no influence on
    // these counts.
    section.MaxDecimals = section.MinDecimals + Count(fraction, L'#');
}

std::wstring PictureCoreToText(const CNumericFormatSection& section)
{
    std::wstring core;
    // One place more than the group size is written so that the comma has a digit before it: group
    // size 3 and one required digit give "#,##0".
    for (int position = std::max(section.MinIntegerDigits, section.GroupSize + 1); position > 0; --position)
    {
        core += position <= section.MinIntegerDigits ? L'0' : L'#';
        if (section.EndsGroup(position))
            core += L',';
    }
    if (section.MaxDecimals > 0)
        core += L'.';
    for (int place = 0; place < section.MaxDecimals; ++place)
        core += place < section.MinDecimals ? L'0' : L'#';
    if (section.Percent)
        core += L'%';
    return core;
}
}

std::optional<ParsedRgbColor> ParseRgbColor(std::wstring_view text)
{
    constexpr std::wstring_view kStart = L"rgb(";
    if (!text.starts_with(kStart))
        return std::nullopt;
    text.remove_prefix(kStart.size());

    // Each success moves the text on to the next component. A failure need not stop the others,
    // since the test below requires all three and the text is a copy of the caller's view.
    const auto red = TakeColorComponent(text, L',');
    const auto green = TakeColorComponent(text, L',');
    const auto blue = TakeColorComponent(text, L')');
    if (!red || !green || !blue)
        return std::nullopt;
    return ParsedRgbColor{RGB(*red, *green, *blue), text};
}

std::wstring MakeColorMarker(COLORREF color)
{
    return std::wstring(kColorMarkerStart).append(RgbColorToText(color)).append(kColorMarkerEnd);
}

CNumericFormatSection ParseFormatSection(std::wstring_view text)
{
    CNumericFormatSection section;
    // Read and removed first, because the parenthesis, commas and zeros of "rgb(" would otherwise
    // be taken for parts of the picture.
    if (const auto color = ParseRgbColor(text))
    {
        section.Color = color->Color;
        text = color->Rest;
    }
    // Nothing after the colour leaves the section's defaults in force, not a picture with no
    // digits.
    if (text.empty())
        return section;

    section.Scientific = text.front() == L'e';
    section.Percent = Contains(text, L'%');
    section.Blank = Contains(text, L' ');
    // The "e" that marks a scientific section would otherwise be read as its prefix.
    if (!section.Scientific)
        ReadLiteralTexts(section, text);

    const size_t integerEnd = FindIntegerEnd(text);
    ReadSignAndCurrency(section, text, integerEnd);
    ReadDigits(section, text, integerEnd);
    return section;
}

std::wstring NumericSectionToText(const CNumericFormatSection& section)
{
    std::wstring before;
    std::wstring after;
    // Sign, currency and blank are all put on the same side of the digits, where
    // ReadSignAndCurrency will find them again.
    std::wstring& signSide = section.SignFirst ? before : after;
    if (section.Parentheses)
    {
        before = L"(";
        after = L")";
    }
    else if (section.ShowSign)
        signSide = L"+";
    else if (!section.SignFirst)
        signSide = L"-";

    // The insertion relative to the sign or parenthesis mirrors CurrencyFirst: "$(" or "($" in
    // front, "$)" or ")$" behind.
    if (section.ShowCurrency)
        signSide.insert(section.CurrencyFirst ? 0 : signSide.size(), L"$");
    // A blank in the literal texts already sets the flag, and one more would be read back as part of them.
    if (section.Blank && !Contains(section.Prefix + section.Suffix, L' '))
        signSide.insert(section.SignFirst ? signSide.size() : 0, L" ");
    // The parser looks for the "e" only at the front, so it goes before the sign.
    if (section.Scientific)
        before.insert(0, L"e");

    // The colour has to lead the text, as ParseRgbColor recognises it only there.
    const std::wstring color = section.Color != 0 ? RgbColorToText(section.Color) : L"";
    return color + section.Prefix + before + PictureCoreToText(section) + after + section.Suffix;
}
}
