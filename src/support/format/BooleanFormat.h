// The display format of booleans: "true text:false text".
#pragma once

#include <string>
#include <string_view>

namespace ZERudov
{
// Yes and no in the interface language.
std::wstring GetDefaultTrueText();
std::wstring GetDefaultFalseText();

struct CBooleanFormat
{
    const std::wstring& GetText(bool value) const { return value ? TrueText : FalseText; }

    std::wstring Source; // The text that was parsed.
    std::wstring TrueText = GetDefaultTrueText();
    std::wstring FalseText = GetDefaultFalseText();
};

// Splits at the first colon; without one, false shows nothing. The empty text gives the default format.
CBooleanFormat ParseBooleanFormat(std::wstring_view text);

// True for "T", "true", "1" and the interface language's yes, in any letter case.
bool ParseBooleanText(std::wstring_view text);
}
