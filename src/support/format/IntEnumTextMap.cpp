// Reads and writes the brace list of a value-to-text map.
#include "support/format/IntEnumTextMap.h"

#include <cwchar>

#include "support/util/Strings.h"

namespace ZERudov
{
bool IsIntEnumTextMap(std::wstring_view text)
{
    // Opening and closing brace differ, so a text that passes has at least two characters. The
    // parser relies on this when it cuts both off.
    return text.starts_with(L'{') && text.ends_with(L'}');
}

CIntEnumTextMap ParseIntEnumTextMap(std::wstring_view text)
{
    CIntEnumTextMap map;
    if (!IsIntEnumTextMap(text))
        return map;

    for (const std::wstring& piece : SplitByDelimiters(text.substr(1, text.size() - 2), L","))
    {
        // The number ends at the first "=", and any later one belongs to the text: "1=a=b" maps 1
        // to "a=b". A piece with no number before the "=" gets key 0.
        if (const size_t equals = piece.find(L'='); equals != std::wstring::npos)
            map[std::wcstol(piece.c_str(), nullptr, 10)] = piece.substr(equals + 1);
    }
    return map;
}

std::wstring IntEnumTextMapToText(const CIntEnumTextMap& map)
{
    std::wstring pieces;
    // The map is sorted, so the list comes out in ascending order of keys.
    for (const auto& [key, text] : map)
        pieces += (pieces.empty() ? L"" : L",") + std::to_wstring(key) + L'=' + text;
    return L'{' + pieces + L'}';
}

std::wstring LookupIntEnumText(const CIntEnumTextMap& map, int key)
{
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : std::to_wstring(key);
}
}
