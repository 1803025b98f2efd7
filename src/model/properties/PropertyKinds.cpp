// Values as texts, and texts as values.
#include "model/properties/PropertyKinds.h"

#include <charconv>

#include "resources/strings/Common.h"
#include "resources/strings/Inspector.h"
#include "resources/strings/Messages.h"
#include "support/draw/UiGlobals.h"
#include "support/util/Numbers.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"
#include "support/vocabulary/ColorNames.h"

namespace QVProperty
{
namespace
{
// Turns the value a descriptor holds into text and typed text back into that value.
// SetValueFromText changes only the held value; an object sees it when StoreToObject runs. Where a
// text depends on nativeUI, it comes from the string resources when the flag is set and from fixed
// strings otherwise. Integers and floats are both parsed here, and a refusal throws before the
// assignment, so the held value survives it.
template <typename Number>
Number ParseOrRefuse(std::wstring_view text)
{
    const std::optional<Number> value = ParseLeadingNumber<Number>(text);
    if (!value)
        throw CQVException(IDS_INVALID_NUMBER, TrimWhiteSpace(text));
    return *value;
}

// In whole and half points.
std::wstring FontSizeText(const LOGFONTW& font)
{
    constexpr double kPointsPerInch = 72;
    // A negative lfHeight is a character height in pixels, hence the minus. At 96 dpi, -14 gives
    // 105 tenths and the text "10.5"; -13 gives 97.5, cut to 97, and the text "10".
    const auto tenths = static_cast<int>(-font.lfHeight * kPointsPerInch / GetScreenDpiY() * 10);
    const int remainder = tenths % 10;
    // Tenths 0 to 2 are dropped, 3 to 6 become ".5", and 7 to 9 round up to the next point.
    return std::to_wstring(tenths / 10 + (remainder >= 7 ? 1 : 0)) + (remainder >= 3 && remainder < 7 ? L".5" : L"");
}
}

std::wstring CBooleanProperty::TextOf(bool value, bool nativeUI)
{
    if (nativeUI)
        return LoadResString(value ? IDS_YES : IDS_NO);
    return value ? L"true" : L"false";
}

std::wstring CEnumProperty::TextOf(const EnumTextEntry& entry, bool nativeUI)
{
    return nativeUI ? LoadEnumEntryText(entry) : entry.Name;
}

std::wstring CEnumProperty::GetValueText(bool nativeUI) const
{
    // If two entries share a value, the first one names it.
    const auto entry = std::ranges::find(Entries, Value, &EnumTextEntry::Value);
    return entry == Entries.end() ? std::wstring() : TextOf(*entry, nativeUI);
}

void CIntegerProperty::SetValueFromText(std::wstring_view text)
{
    Value = ParseOrRefuse<int>(text);
}

std::wstring CFloatProperty::TextOf(double value)
{
    // The largest double has max_exponent10 + 1 digits before the point. The literal covers the
    // sign, that extra digit, the point and two decimals, so the conversion cannot run out of
    // room.
    std::string text(std::numeric_limits<double>::max_exponent10 + sizeof "-0.00", '\0');
    const char* const end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2).ptr;
    // Only the characters written are passed on, as the rest of the buffer is still zeros.
    return FromUtf8({text.data(), end});
}

double CFloatProperty::Parse(std::wstring_view text)
{
    return ParseOrRefuse<double>(text);
}

void CColorProperty::SetValueFromText(std::wstring_view text)
{
    Value = TextToColor(text);
}

bool LogFont::operator==(const LogFont& other) const
{
    // Fields left out of the key, such as lfWidth or lfQuality, never make two fonts differ. The
    // view ends the face name at its terminator, so leftovers behind it do not count, and flags of
    // 1 and 255 compare equal.
    const auto key = [](const LogFont& font) {
        return std::tuple(std::wstring_view(font.lfFaceName), font.lfCharSet, font.lfHeight, font.lfItalic != 0,
                          font.lfStrikeOut != 0, font.lfUnderline != 0, font.lfWeight);
    };
    return key(*this) == key(other);
}

std::wstring CFontProperty::GetValueText(bool nativeUI) const
{
    // The brackets make the right side a std::wstring first; without them, the face name plus a
    // character would be pointer arithmetic.
    std::wstring text = Value.lfFaceName + (L'(' + FontSizeText(Value) + L')');
    const auto append = [&](bool present, UINT localId, const wchar_t* english) {
        if (present)
            text += L',' + (nativeUI ? LoadResString(localId) : english);
    };
    // Only a weight of exactly FW_BOLD is named, so fonts of weight 400 and 600 show the same text
    // although they compare as different.
    append(Value.lfWeight == FW_BOLD, IDS_FONT_BOLD, L"Bold");
    append(Value.lfItalic, IDS_FONT_ITALIC, L"Italic");
    append(Value.lfStrikeOut, IDS_FONT_STRIKEOUT, L"StrikeOut");
    append(Value.lfUnderline, IDS_FONT_UNDERLINE, L"Underline");
    return text;
}

void CStringPropertyBase::SetValueFromText(std::wstring_view text)
{
    Value = TrimWhiteSpace(text);
}

bool CStringPropertyBase::IsDefaultValue(CDSObject& object) const
{
    // The first test looks at the held text and not at the object, so the value has to be loaded
    // beforehand.
    return Value.empty() || CPropertyBase::IsDefaultValue(object);
}

void CStringProperty::SetValueFromText(std::wstring_view text)
{
    // Line breaks are kept as a bare "\n": "a\r\nb " becomes "a\nb".
    Value = TrimWhiteSpace(ReplaceAll(text, L"\r", L""));
}

std::wstring CPictureProperty::GetValueText(bool) const
{
    // An empty picture is treated as None without being asked for its type. There is no default
    // label, so a type without a case reaches the last return.
    switch (Value ? Value.Type() : PictureType::None)
    {
    case PictureType::None:
    case PictureType::Emf: return {};
    case PictureType::Bmp:
    case PictureType::Gif:
    case PictureType::Jpeg:
    case PictureType::Png:
    case PictureType::Tiff: return LoadResString(IDS_PICTURE_KIND_BITMAP);
    case PictureType::Icon: return LoadResString(IDS_PICTURE_KIND_ICON);
    case PictureType::Wmf: return LoadResString(IDS_PICTURE_KIND_METAFILE);
    }
    return LoadResString(IDS_PICTURE_KIND_UNKNOWN);
}
}
