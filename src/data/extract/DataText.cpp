// The failure messages of data documents.
#include "data/extract/DataText.h"

#include "data/fetch/DataLocation.h"
#include "support/util/MessageBoxes.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
void ShowFormattedError(UINT stringId, std::wstring_view source, std::wstring_view detail)
{
    ShowMessage(FormatResString(stringId, MaskUrlPassword(source), std::wstring(detail)), MB_ICONERROR);
}

void ShowFormattedError(UINT stringId, std::wstring_view source)
{
    ShowMessage(FormatResString(stringId, MaskUrlPassword(source)), MB_ICONERROR);
}

void ShowBadDocumentError(UINT stringId, std::wstring_view source, std::wstring_view document)
{
    constexpr size_t kLongestQuote = 10000;
    std::wstring quote(document.substr(0, kLongestQuote));
    if (document.size() > kLongestQuote)
        quote += L"...";
    ShowFormattedError(stringId, source, quote);
}
}
