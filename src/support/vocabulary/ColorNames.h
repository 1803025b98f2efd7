// Colours as the inspector shows and reads them: a name such as "Navy", or "RGB(001,128,255)".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
// Visits the named colours in the order in which lists show them.
void EnumColorNames(const std::function<void(COLORREF color, const wchar_t* name)>& visit);

std::optional<std::wstring> ColorToName(COLORREF color);
std::wstring FormatRgbText(COLORREF color);

// The colour's name if it has one, else its components.
std::wstring ColorToText(COLORREF color);

// Components are taken modulo 256, and a text that cannot be read is black.
COLORREF TextToColor(std::wstring_view text);

// A value with the top bit set stands for the system colour whose index is its low byte.
COLORREF ResolveSystemColor(COLORREF color);
}
