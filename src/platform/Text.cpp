// Conversions, comparisons and formatting of texts.
#include "platform/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace QVPlatform
{
namespace
{
// Changes a to z only. Other letters, such as é, stay as they are, so comparisons do not depend on
// the locale.
wchar_t UpperAscii(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}
}

std::wstring ToWide(std::string_view bytes, UINT codePage)
{
    const int size = static_cast<int>(bytes.size());
    // The first call only measures. The size is passed explicitly, so no terminator is counted,
    // and empty input gives an empty text.
    std::wstring text(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

std::string ToBytes(std::wstring_view text, UINT codePage)
{
    const int length = static_cast<int>(text.size());
    std::string bytes(WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    const int size = static_cast<int>(bytes.size());
    WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        // The first differing pair decides: "Ab" against "aC" passes the first letter and answers
        // -1 for B against C.
        if (const int difference = UpperAscii(a[i]) - UpperAscii(b[i]))
            return difference;
    }
    // When one text begins with the other, the shorter comes first: "ab" against "abc" gives 0 - 1
    // = -1.
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    // substr stops at the end of a short text, which then fails the length check. An empty prefix
    // always matches.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::wstring ToUpperAscii(std::wstring_view text)
{
    std::wstring upper(text);
    std::ranges::transform(upper, upper.begin(), UpperAscii);
    return upper;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with)
{
    std::wstring result;
    // An empty `what` would be found at 0 forever, so it leaves the text unchanged. Inserted text
    // is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t found; !what.empty() && (found = text.find(what)) != text.npos;)
    {
        result.append(text.substr(0, found)).append(with);
        text.remove_prefix(found + what.size());
    }
    return result.append(text);
}

std::wstring Detail::FormatTextV(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // A negative answer from the measuring call becomes an empty text rather than a huge size.
    std::wstring text(std::max(_vscwprintf(format, arguments), 0), L'\0');
    va_end(arguments);

    // The first pass used up the argument list, so it is started again for the writing pass.
    va_start(arguments, format);
    _vsnwprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}
}
