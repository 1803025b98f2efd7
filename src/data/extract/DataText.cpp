// The failure messages of data documents.
#include "data/extract/DataText.h"

#include <algorithm>

#include "data/fetch/DataLocation.h"
#include "support/util/MessageBoxes.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
// A system's text may quote the address, which then is quoted as the source is, even where it has no scheme.
void ShowFormattedError(UINT stringId, std::wstring_view source, std::wstring_view detail)
{
    const std::wstring quotedSource = QuoteAddress(source);
    const std::wstring maskedDetail =
        MaskUrlPassword(source.empty() ? std::wstring(detail) : ReplaceAll(detail, source, quotedSource));
    ShowMessage(FormatResString(stringId, quotedSource, maskedDetail), MB_ICONERROR);
}

void ShowFormattedError(UINT stringId, std::wstring_view source)
{
    ShowMessage(FormatResString(stringId, QuoteAddress(source)), MB_ICONERROR);
}

std::wstring QuoteBeginning(std::wstring_view text, size_t longest)
{
    size_t length = std::min(text.size(), longest);
    // A character of two code units is quoted whole or not at all.
    if (length > 0 && length < text.size() && IS_HIGH_SURROGATE(text[length - 1]))
        --length;
    std::wstring quote(text.substr(0, length));
    if (length < text.size())
        quote += L'\u2026';
    return quote;
}

// Enough of the beginning to recognise the data by, in a message that fits on any screen: a few lines of a few words.
std::wstring QuoteOfDocument(std::wstring_view document)
{
    constexpr size_t kLongestQuote = 200;
    constexpr size_t kMostLines = 10;

    size_t lastLineEnd = document.npos;
    for (size_t line = 0, from = 0; line < kMostLines; ++line, from = lastLineEnd + 1)
    {
        if ((lastLineEnd = document.find(L'\n', from)) == document.npos)
            break;
    }
    return QuoteBeginning(document, std::min(kLongestQuote, lastLineEnd));
}

void ShowBadDocumentError(UINT stringId, std::wstring_view source, std::wstring_view document, std::wstring_view place)
{
    std::wstring detail = QuoteOfDocument(document);
    if (!place.empty())
        detail.append(L"\r\n").append(place);
    ShowFormattedError(stringId, source, detail);
}
}
