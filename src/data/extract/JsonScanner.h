// Reads the tokens of a JSON text in place, without building a tree.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Namespaces.h"

namespace ZERudov
{
struct JsonFormatError : std::exception
{
    const char* what() const noexcept override { return "the JSON data has not the agreed shape"; }
};

// Always stands on a character that is no white space. Throws JsonFormatError when the text ends too early.
class JsonScanner
{
public:
    explicit JsonScanner(std::wstring_view text);

    // Moves past the character when it is the one at hand.
    bool Accept(wchar_t c);
    void Expect(wchar_t c);

    // A comma after a member or an element, which must be followed by another before `closing`.
    void AcceptSeparator(wchar_t closing);

    // A member's name without its quotes and escapes, and the colon after it. Valid until the next call.
    std::wstring_view ScanMemberName();

    // A string without its quotes and escapes, nothing for null, and any other value as it is written.
    // The result is valid until the next call.
    std::wstring_view ScanJsonValue();

private:
    wchar_t Current() const;
    void SkipWhiteSpace();
    std::wstring_view PassString();
    std::wstring_view PassContainer();
    std::wstring_view PassBareValue();

    std::wstring_view m_text;
    size_t m_position = 0;
    std::wstring m_unescaped;
    std::wstring m_unescapedName;
};
}
