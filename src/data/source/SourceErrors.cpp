// The messages about a database that cannot be reached or queried.
#include "data/source/SourceErrors.h"

#include <algorithm>

#include "data/extract/DataText.h"
#include "resources/strings/Data.h"
#include "support/util/MessageBoxes.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
constexpr std::wstring_view kMask = L"******";

// No real connection string has quoted values this deep within one another; whatever lies deeper is masked unread.
constexpr int kDeepestNesting = 8;

// What a provider skips around a key: every kind of blank, a vertical tab and a no-break space among them.
constexpr std::wstring_view kKeyWhiteSpace =
    L" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    L"\u2028\u2029\u202F\u205F\u3000\uFEFF";

std::wstring_view TrimKeyWhiteSpace(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(kKeyWhiteSpace);
    return first == text.npos ? std::wstring_view()
                              : text.substr(first, text.find_last_not_of(kKeyWhiteSpace) + 1 - first);
}

// `text` ends with the key. The keys are those by which the providers and the adapter take a user or a password.
bool EndsWithSecretKey(std::wstring_view text)
{
    const size_t separator = text.find_last_of(L";\r\n");
    const std::wstring key = ToUpperAscii(TrimKeyWhiteSpace(text.substr(separator == text.npos ? 0 : separator + 1)));
    return key.find(L"USER") != key.npos || key.find(L"PASSWORD") != key.npos || key == L"UID" || key == L"PWD" ||
           key == L"PASSWD";
}

// The character that closes the quoted value at the beginning of the text; 0 when it is not quoted.
wchar_t ClosingQuoteOf(std::wstring_view text)
{
    if (text.starts_with(L'{'))
        return L'}';
    return text.starts_with(L'"') || text.starts_with(L'\'') ? text.front() : L'\0';
}

// Where that value's closing quote stands, or the end of the text. A doubled quote belongs to the value.
size_t FindClosingQuote(std::wstring_view text, wchar_t quote)
{
    size_t position = text.find(quote, 1);
    while (position != text.npos && text.substr(position + 1).starts_with(quote))
        position = text.find(quote, position + 2);
    return std::min(position, text.size());
}

std::wstring Mask(std::wstring_view text, int depth);

std::wstring MaskQuotedContent(std::wstring_view content, wchar_t quote, int depth)
{
    if (depth == kDeepestNesting)
        return std::wstring(kMask);
    const std::wstring once(1, quote);
    const std::wstring twice(2, quote);
    return ReplaceAll(Mask(ReplaceAll(content, twice, once), depth + 1), once, twice);
}

std::wstring Mask(std::wstring_view text, int depth)
{
    std::wstring masked;
    const auto keep = [&](size_t count) {
        masked += text.substr(0, count);
        text.remove_prefix(std::min(count, text.size()));
    };

    for (size_t equals; (equals = text.find(L'=')) != text.npos;)
    {
        const bool isSecret = EndsWithSecretKey(text.substr(0, equals));
        keep(text.find_first_not_of(L" \t", equals + 1));

        const wchar_t quote = ClosingQuoteOf(text);
        const size_t closing = quote ? FindClosingQuote(text, quote) : 0;
        if (isSecret)
        {
            const size_t length = std::min(text.find(L';', closing), text.size());
            masked += length > 0 ? kMask : L"";
            text.remove_prefix(length);
        }
        else if (quote)
        {
            masked += text.front() + MaskQuotedContent(text.substr(1, closing - 1), quote, depth);
            text.remove_prefix(closing);
        }
    }
    return masked.append(text);
}
}

std::wstring MaskCredentials(std::wstring_view connectionString)
{
    return Mask(connectionString, 0);
}

void ShowMaskedConnectError(std::wstring_view connectionString)
{
    ShowMessage(FormatResString(IDS_CANNOT_CONNECT, MaskCredentials(connectionString)), MB_ICONINFORMATION);
}

void ShowQueryError(std::wstring_view query)
{
    ShowMessage(FormatResString(IDS_CANNOT_OPEN_QUERY, std::wstring(query)), MB_ICONERROR);
}
}
