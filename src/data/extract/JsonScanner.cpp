// Reads the tokens of a JSON text in place.
#include "data/extract/JsonScanner.h"

#include "data/extract/DataText.h"

namespace ZERudov
{
namespace
{
constexpr size_t kCodeUnitDigits = 4;

// 0 unless the text begins with four hexadecimal digits.
wchar_t ParseCodeUnit(std::wstring_view text)
{
    constexpr std::wstring_view kDigits = L"0123456789abcdef";
    if (text.size() < kCodeUnitDigits)
        return 0;

    size_t unit = 0;
    for (const wchar_t c : text.substr(0, kCodeUnitDigits))
    {
        const size_t digit = kDigits.find(c >= L'A' && c <= L'F' ? c - L'A' + L'a' : c);
        if (digit == kDigits.npos)
            return 0;
        unit = unit * kDigits.size() + digit;
    }
    return static_cast<wchar_t>(unit);
}

wchar_t EscapedCharacter(wchar_t letter)
{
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
        throw JsonFormatError();
}

void JsonScanner::AcceptSeparator(wchar_t closing)
{
    if (Accept(L',') && Current() == closing)
        throw JsonFormatError();
}

std::wstring_view JsonScanner::ScanMemberName()
{
    if (Current() != L'"')
        throw JsonFormatError();
    const std::wstring_view written = PassString();
    SkipWhiteSpace();
    Expect(L':');
    if (written.find(L'\\') == written.npos)
        return written;
    Unescape(written, m_unescapedName);
    return m_unescapedName;
}

std::wstring_view JsonScanner::ScanJsonValue()
{
    const wchar_t first = Current();
    if (first != L'"' && first != L'{' && first != L'[')
    {
        const std::wstring_view value = PassBareValue();
        return value == L"null" ? std::wstring_view() : value;
    }

    const std::wstring_view written = first == L'"' ? PassString() : PassContainer();
    SkipWhiteSpace();
    if (first != L'"' || written.find(L'\\') == written.npos)
        return written;
    Unescape(written, m_unescaped);
    return m_unescaped;
}

wchar_t JsonScanner::Current() const
{
    if (m_position >= m_text.size())
        throw JsonFormatError();
    return m_text[m_position];
}

void JsonScanner::SkipWhiteSpace()
{
    while (m_position < m_text.size() && IsDataWhiteSpace(m_text[m_position]))
        ++m_position;
}

std::wstring_view JsonScanner::PassString()
{
    const size_t start = ++m_position;
    for (wchar_t c = Current(); c != L'"'; c = Current())
        m_position += c == L'\\' ? 2 : 1;
    return m_text.substr(start, m_position++ - start);
}

// Counts brackets instead of descending, so that no depth of nesting can exhaust the stack.
std::wstring_view JsonScanner::PassContainer()
{
    const size_t start = m_position;
    size_t depth = 0;
    do
    {
        const wchar_t c = Current();
        if (c == L'"')
        {
            PassString();
            continue;
        }
        if (c == L'{' || c == L'[')
            ++depth;
        else if (c == L'}' || c == L']')
            --depth;
        ++m_position;
    } while (depth > 0);
    return m_text.substr(start, m_position - start);
}

std::wstring_view JsonScanner::PassBareValue()
{
    const size_t start = m_position;
    for (wchar_t c = Current(); c != L',' && c != L'}'; c = Current())
        ++m_position;
    return TrimDataWhiteSpace(m_text.substr(start, m_position - start));
}
}
