// Reads the tokens of a JSON text in place, without building a tree, and refuses what the JSON grammar refuses.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Namespaces.h"

namespace ZERudov
{
struct JsonFormatError : std::exception
{
    explicit JsonFormatError(size_t position) : Position(position) {}
    const char* what() const noexcept override { return "the JSON data has not the agreed shape"; }

    size_t Position; // where in the text the grammar is broken
};

// Always stands on a character that is no white space. Throws JsonFormatError where the grammar is broken, also
// where the text ends too early.
class JsonScanner
{
public:
    explicit JsonScanner(std::wstring_view text);

    // Moves past the character when it is the one at hand.
    bool Accept(wchar_t c);
    void Expect(wchar_t c);

    // After a member or an element: true for a comma, which another must follow, false for `closing`, which it takes.
    bool NextOrClose(wchar_t closing);

    // Nothing but white space is left.
    void ExpectEnd() const;

    // A member's name without its quotes and escapes, and the colon after it. Valid until the next call.
    std::wstring_view ScanMemberName();

    // A string without its quotes and escapes, nothing for null, and any other value as it is written, an object
    // or an array included. The result is valid until the next call.
    std::wstring_view ScanJsonValue();

private:
    wchar_t Current() const;
    [[noreturn]] void Refuse() const;
    void SkipWhiteSpace();
    std::wstring_view PassString();
    void PassNumber();
    std::wstring_view PassContainer();
    std::wstring_view PassBareValue();

    std::wstring_view m_text;
    size_t m_position = 0;
    std::wstring m_unescaped;
    std::wstring m_unescapedName;
};
}
