// What the readers of data documents share: their idea of white space and their failure message.
#pragma once

#include <string>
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

// The beginning of a text: at most `longest` characters and no half of one, then "…" when that is not all of it.
std::wstring QuoteBeginning(std::wstring_view text, size_t longest);

// Shows a string-table text with its "%s" filled in, as an error. The source names where the data came from; it is
// quoted masked and cut short, also where the detail quotes it.
void ShowFormattedError(UINT stringId, std::wstring_view source, std::wstring_view detail);
void ShowFormattedError(UINT stringId, std::wstring_view source);

// The same for a document that cannot be read: names its source and quotes its beginning, and then says where it is
// broken when that is known.
void ShowBadDocumentError(UINT stringId, std::wstring_view source, std::wstring_view document,
                          std::wstring_view place = {});
}
