// Reads the tokens of a JSON text in place.
#include "data/extract/JsonScanner.h"

#include "data/extract/DataText.h"

namespace ZERudov
{
namespace
{
// Works as a cursor: m_position moves over a text that is viewed, never copied. The Pass methods
// check a token against the grammar, move past it and return it as written; Accept, Expect and the
// Scan methods build on them. A result is a view into the text, or into one of two member buffers
// when a string holds escapes. PassString and PassNumber stop right behind their token, so their
// callers skip the white space that follows. Every breach of the grammar ends in Refuse, which
// throws with the position.
constexpr size_t kCodeUnitDigits = 4;

constexpr bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// 0 unless the text begins with four hexadecimal digits.
wchar_t ParseCodeUnit(std::wstring_view text)
{
    constexpr std::wstring_view kDigits = L"0123456789abcdef";
    if (text.size() < kCodeUnitDigits)
        return 0;

    size_t unit = 0;
    for (const wchar_t c : text.substr(0, kCodeUnitDigits))
    {
        // Upper case is folded to lower, so the index found is the digit's value. "00E9" runs
        // through 0, 0, 14 and 14 * 16 + 9 = 233.
        const size_t digit = kDigits.find(c >= L'A' && c <= L'F' ? c - L'A' + L'a' : c);
        if (digit == kDigits.npos)
            return 0;
        unit = unit * kDigits.size() + digit;
    }
    return static_cast<wchar_t>(unit);
}

wchar_t EscapedCharacter(wchar_t letter)
{
    // The two strings pair up by index. The quote, the backslash and the slash are not listed and
    // stand for themselves.
    constexpr std::wstring_view kLetters = L"nrtbf";
    constexpr std::wstring_view kCharacters = L"\n\r\t\b\f";
    const size_t index = kLetters.find(letter);
    return index == kLetters.npos ? letter : kCharacters[index];
}

// Every backslash of `written` has a character after it.
void Unescape(std::wstring_view written, std::wstring& value)
{
    value.clear();
    for (size_t i = 0; i < written.size(); ++i)
    {
        // The increment in the second test steps from the backslash to its letter, so an escaped
        // backslash is not taken for the start of another escape.
        if (written[i] != L'\\')
            value += written[i];
        else if (written[++i] != L'u')
            value += EscapedCharacter(written[i]);
        else if (const wchar_t unit = ParseCodeUnit(written.substr(i + 1)))
        {
            value += unit;
            i += kCodeUnitDigits;
        }
        else
            value += L"\\u";
    }
}
}

JsonScanner::JsonScanner(std::wstring_view text) : m_text(text)
{
    SkipWhiteSpace();
}

// Throws at the end of the text instead of returning false, because Current does.
bool JsonScanner::Accept(wchar_t c)
{
    if (Current() != c)
        return false;
    ++m_position;
    SkipWhiteSpace();
    return true;
}

void JsonScanner::Expect(wchar_t c)
{
    if (!Accept(c))
        Refuse();
}

bool JsonScanner::NextOrClose(wchar_t closing)
{
    if (Accept(L','))
    {
        // Refuses a comma before the closing character, as in "[1,]".
        if (Current() == closing)
            Refuse();
        return true;
    }
    Expect(closing);
    return false;
}

void JsonScanner::ExpectEnd() const
{
    if (m_position < m_text.size())
        Refuse();
}

std::wstring_view JsonScanner::ScanMemberName()
{
    if (Current() != L'"')
        Refuse();
    const std::wstring_view written = PassString();
    SkipWhiteSpace();
    Expect(L':');
    if (written.find(L'\\') == written.npos)
        return written;
    // PassContainer reads inner names through here too, so this buffer can be rewritten while an
    // object is passed as a value.
    Unescape(written, m_unescapedName);
    return m_unescapedName;
}

std::wstring_view JsonScanner::ScanJsonValue()
{
    const wchar_t first = Current();
    if (first != L'"' && first != L'{' && first != L'[')
    {
        const std::wstring_view value = PassBareValue();
        // Null and "" both come out empty; only the null data pointer tells the first from the
        // second.
        return value == L"null" ? std::wstring_view() : value;
    }

    const std::wstring_view written = first == L'"' ? PassString() : PassContainer();
    SkipWhiteSpace();
    // An object or array keeps its escapes, since resolving them would break the quoting inside
    // it.
    if (first != L'"' || written.find(L'\\') == written.npos)
        return written;
    Unescape(written, m_unescaped);
    return m_unescaped;
}

wchar_t JsonScanner::Current() const
{
    if (m_position >= m_text.size())
        Refuse();
    return m_text[m_position];
}

void JsonScanner::Refuse() const
{
    throw JsonFormatError(std::min(m_position, m_text.size()));
}

void JsonScanner::SkipWhiteSpace()
{
    while (m_position < m_text.size() && IsDataWhiteSpace(m_text[m_position]))
        ++m_position;
}

// No control character stands in a string as it is, and a backslash takes one of the grammar's escapes.
std::wstring_view JsonScanner::PassString()
{
    constexpr wchar_t kFirstPrintable = 0x20;
    constexpr std::wstring_view kEscapes = L"\"\\/bfnrtu";
    const size_t start = ++m_position;
    for (wchar_t c = Current(); c != L'"'; c = Current())
    {
        if (c < kFirstPrintable)
            Refuse();
        if (c != L'\\')
        {
            ++m_position;
            continue;
        }
        // The backslash and its letter are passed together, so that \" does not end the string.
        ++m_position;
        const wchar_t escape = Current();
        if (kEscapes.find(escape) == kEscapes.npos)
            Refuse();
        ++m_position;
        for (size_t digit = 0; escape == L'u' && digit < kCodeUnitDigits; ++digit, ++m_position)
        {
            if (!IsHexDigit(Current()))
                Refuse();
        }
    }
    // The length is taken before the cursor steps over the closing quote. For "ab" at position 0,
    // start is 1, the loop stops at 3, the length is 2 and the cursor ends at 4.
    return m_text.substr(start, m_position++ - start);
}

// "-", then "0" or digits without a leading zero, then a fraction and an exponent, each of one digit at least.
void JsonScanner::PassNumber()
{
    const auto isDigit = [&] {
        // Tests the bounds itself, as Current would throw where a number rightly ends the text.
        return m_position < m_text.size() && m_text[m_position] >= L'0' && m_text[m_position] <= L'9';
    };
    const auto passDigits = [&] {
        if (!isDigit())
            Refuse();
        while (isDigit())
            ++m_position;
    };
    if (Current() == L'-')
        ++m_position;
    // After a leading zero no further digit is passed, so "012" stops at the 1, which
    // PassBareValue then refuses.
    if (Current() == L'0')
        ++m_position;
    else
        passDigits();
    if (m_position < m_text.size() && m_text[m_position] == L'.')
    {
        ++m_position;
        passDigits();
    }
    if (m_position < m_text.size() && (m_text[m_position] == L'e' || m_text[m_position] == L'E'))
    {
        ++m_position;
        if (Current() == L'+' || Current() == L'-')
            ++m_position;
        passDigits();
    }
}

// A number, true, false or null, which white space or what closes or separates must follow.
std::wstring_view JsonScanner::PassBareValue()
{
    const size_t start = m_position;
    const wchar_t first = Current();
    if (first == L'-' || (first >= L'0' && first <= L'9'))
        PassNumber();
    else
    {
        const std::wstring_view rest = m_text.substr(start);
        const std::wstring_view literal = rest.starts_with(L"true")    ? L"true"
                                          : rest.starts_with(L"false") ? L"false"
                                          : rest.starts_with(L"null")  ? L"null"
                                                                       : L"";
        if (literal.empty())
            Refuse();
        m_position += literal.size();
    }
    const std::wstring_view value = m_text.substr(start, m_position - start);
    constexpr std::wstring_view kFollowers = L",}] \t\r\n";
    // The literals were matched by prefix only, so this is what refuses "nullx". The end of the
    // text is accepted.
    if (m_position < m_text.size() && kFollowers.find(m_text[m_position]) == kFollowers.npos)
        Refuse();
    SkipWhiteSpace();
    return value;
}

// Keeps a stack of what is open instead of descending, so that no depth of nesting can exhaust the stack.
std::wstring_view JsonScanner::PassContainer()
{
    const size_t start = m_position;
    std::wstring closings; // of what is open, the innermost last
    for (;;)
    {
        // A value: what it opens, or a scalar.
        bool opened = false;
        if (const wchar_t c = Current(); c == L'{' || c == L'[')
        {
            const wchar_t closing = c == L'{' ? L'}' : L']';
            ++m_position;
            SkipWhiteSpace();
            // An empty container is a complete value at once: nothing is pushed, and the step
            // after a value follows.
            if (!Accept(closing))
            {
                closings += closing;
                opened = true;
                if (closing == L'}')
                    ScanMemberName();
            }
        }
        else if (c == L'"')
        {
            PassString();
            SkipWhiteSpace();
        }
        else
            PassBareValue();
        if (opened)
            continue;

        // After a value: the next one, or the end of what holds it.
        while (!closings.empty() && !NextOrClose(closings.back()))
            closings.pop_back();
        // For [1,{"a":2}] the stack grows to "]", then "]}"; after the 2 both closings are taken
        // in one run of the loop above, and it is empty. Accept has skipped white space behind the
        // last one, hence the trimming.
        if (closings.empty())
            return TrimDataWhiteSpace(m_text.substr(start, m_position - start));
        // The comma is already taken, so within an object the next member's name and colon must be
        // passed before its value.
        if (closings.back() == L'}')
            ScanMemberName();
    }
}
}
