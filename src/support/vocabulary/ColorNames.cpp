// The named colours and the conversions between a colour and its text.
#include "support/vocabulary/ColorNames.h"

#include <cwchar>

#include "platform/Text.h"
#include "support/util/Strings.h"
#include "support/vocabulary/EnumText.h"

namespace ZERudov
{
namespace
{
constexpr COLORREF kSystemColorBit = 0x80000000;
constexpr COLORREF kBlack = RGB(0, 0, 0);

constexpr EnumTextEntry kColorNames[] = {
    {kBlack, L"Black"},
    {RGB(128, 0, 0), L"Maroon"},
    {RGB(0, 128, 0), L"Green"},
    {RGB(128, 128, 0), L"Olive"},
    {RGB(0, 0, 128), L"Navy"},
    {RGB(128, 0, 128), L"Purple"},
    {RGB(0, 128, 128), L"Teal"},
    {RGB(160, 160, 160), L"Gray"},
    {RGB(192, 192, 192), L"Silver"},
    {RGB(255, 0, 0), L"Red"},
    {RGB(0, 255, 0), L"Lime"},
    {RGB(255, 255, 0), L"Yellow"},
    {RGB(0, 0, 255), L"Blue"},
    {RGB(255, 0, 255), L"Fuchsia"},
    {RGB(0, 255, 255), L"Aqua"},
    {RGB(193, 193, 193), L"LtGray"},
    {RGB(128, 128, 128), L"DkGray"},
    {RGB(255, 255, 255), L"White"},
};

BYTE ReadComponent(const std::wstring& text)
{
    return static_cast<BYTE>(std::wcstol(text.c_str(), nullptr, 10));
}
}

void EnumColorNames(const std::function<void(COLORREF color, const wchar_t* name)>& visit)
{
    for (const EnumTextEntry& entry : kColorNames)
        visit(static_cast<COLORREF>(entry.Value), entry.Name);
}

std::optional<std::wstring> ColorToName(COLORREF color)
{
    return FindEnumNameByValue(color, kColorNames);
}

std::wstring FormatRgbText(COLORREF color)
{
    return FormatText(L"RGB(%.3d,%.3d,%.3d)", GetRValue(color), GetGValue(color), GetBValue(color));
}

std::wstring ColorToText(COLORREF color)
{
    return ColorToName(color).value_or(FormatRgbText(color));
}

COLORREF TextToColor(std::wstring_view text)
{
    if (const auto named = FindEnumValueByName(text, kColorNames))
        return static_cast<COLORREF>(*named);

    constexpr std::wstring_view kStart = L"RGB(";
    if (!StartsWithNoCase(text, kStart) || !text.ends_with(L')'))
        return kBlack;
    text.remove_prefix(kStart.size());
    text.remove_suffix(1);

    const std::vector<std::wstring> components = SplitByDelimiters(text, L", ");
    if (components.size() != 3)
        return kBlack;
    return RGB(ReadComponent(components[0]), ReadComponent(components[1]), ReadComponent(components[2]));
}

COLORREF ResolveSystemColor(COLORREF color)
{
    return (color & kSystemColorBit) != 0 ? GetSysColor(LOBYTE(color)) : color;
}
}
