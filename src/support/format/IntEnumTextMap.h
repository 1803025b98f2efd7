// The display format that gives each whole number a text of its own: "{1=Male,2=Female}".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ZERudov
{
using CIntEnumTextMap = std::map<int, std::wstring>;

// Whether the text stands in braces.
bool IsIntEnumTextMap(std::wstring_view text);

// Empty for a text without braces. Pieces without "=" are ignored, and the last piece for a key holds.
CIntEnumTextMap ParseIntEnumTextMap(std::wstring_view text);
std::wstring IntEnumTextMapToText(const CIntEnumTextMap& map);

// The key's text, or the key in decimal when it has none.
std::wstring LookupIntEnumText(const CIntEnumTextMap& map, int key);
}
