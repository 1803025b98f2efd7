// What the readers of data documents share: their idea of white space and their failure message.
#pragma once

#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
constexpr bool IsDataWhiteSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

constexpr std::wstring_view TrimDataWhiteSpace(std::wstring_view text)
{
    while (!text.empty() && IsDataWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsDataWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Shows a string-table text with its "%s" filled in, as an error. The source names where the data came from; the
// password of a URL is masked in it.
void ShowFormattedError(UINT stringId, std::wstring_view source, std::wstring_view detail);
void ShowFormattedError(UINT stringId, std::wstring_view source);

// The same for a document that cannot be read: names its source and quotes its beginning.
void ShowBadDocumentError(UINT stringId, std::wstring_view source, std::wstring_view document);
}
