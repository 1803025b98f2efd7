// Trimming, splitting and classifying texts.
#include "support/util/Strings.h"

#include <algorithm>

namespace ZERudov
{
namespace
{
template <typename Char>
std::basic_string<Char> Trim(std::basic_string_view<Char> text, const Char* characters)
{
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos)
        return {};
    return std::basic_string<Char>(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

// None for a byte that cannot start a UTF-8 sequence.
std::optional<int> ContinuationCount(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if (lead < 0xC0 || lead > 0xF4)
        return std::nullopt;
    return lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
}
}

std::string TrimSpaces(std::string_view text)
{
    return Trim(text, " ");
}

std::wstring TrimSpacesW(std::wstring_view text)
{
    return Trim(text, L" ");
}

std::wstring TrimWhiteSpace(std::wstring_view text)
{
    return Trim(text, L" \t\n\v\f\r\u00A0\u3000");
}

std::vector<std::wstring> SplitByDelimiters(std::wstring_view text, std::wstring_view delimiters)
{
    std::vector<std::wstring> parts;
    for (size_t start = 0; (start = text.find_first_not_of(delimiters, start)) != text.npos;)
    {
        const size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return parts;
}

std::optional<KeyValue> SplitKeyValue(std::wstring_view text)
{
    const size_t equals = text.find(L'=');
    if (equals == text.npos)
        return std::nullopt;
    return KeyValue{TrimSpacesW(text.substr(0, equals)), TrimSpacesW(text.substr(equals + 1))};
}

void ParseNameValuePairs(std::wstring_view connectionString, const NameValueBindingMap& bindings)
{
    for (const std::wstring& part : SplitByDelimiters(connectionString, L";\r\n"))
    {
        const std::optional<KeyValue> pair = SplitKeyValue(part);
        if (pair && bindings.contains(pair->Key))
            *bindings.at(pair->Key) = pair->Value;
    }
}

std::wstring JoinNameValuePairs(const NameValueBindingMap& bindings)
{
    std::wstring text;
    for (const auto& [key, value] : bindings)
    {
        if (!value->empty())
            text += key + L'=' + *value + L";\r\n";
    }
    return text;
}

bool IsUtf8Text(std::string_view bytes)
{
    int expected = 0;
    for (const unsigned char byte : bytes)
    {
        if (expected > 0)
        {
            if ((byte & 0xC0) != 0x80)
                return false;
            --expected;
        }
        else if (const std::optional<int> count = ContinuationCount(byte))
            expected = *count;
        else
            return false;
    }
    return true;
}
}
