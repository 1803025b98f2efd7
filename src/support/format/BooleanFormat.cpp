// Reads boolean formats and boolean values from text.
#include "support/format/BooleanFormat.h"

#include "resources/strings/Common.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
std::wstring GetDefaultTrueText()
{
    return LoadResString(IDS_YES);
}

std::wstring GetDefaultFalseText()
{
    return LoadResString(IDS_NO);
}

CBooleanFormat ParseBooleanFormat(std::wstring_view text)
{
    CBooleanFormat format;
    if (text.empty())
        return format;

    const size_t colon = text.find(L':');
    format.Source = text;
    format.TrueText = text.substr(0, colon);
    format.FalseText = colon != std::wstring_view::npos ? text.substr(colon + 1) : L"";
    return format;
}

bool ParseBooleanText(std::wstring_view text)
{
    // A language module without the word for yes must not make the empty text true.
    return !text.empty() && (text == L"1" || EqualsNoCase(text, L"T") || EqualsNoCase(text, L"true") ||
                             EqualsNoCase(text, GetDefaultTrueText()));
}
}
