// Trimming and splitting of texts, the key=value lists of connection strings, and the test for UTF-8.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Namespaces.h"

namespace ZERudov
{
// Without the blanks (U+0020 only) at both ends.
[[nodiscard]] std::string TrimSpaces(std::string_view text);
[[nodiscard]] std::wstring TrimSpacesW(std::wstring_view text);
// Without white space of any kind at both ends, the ideographic space included.
[[nodiscard]] std::wstring TrimWhiteSpace(std::wstring_view text);

// The non-empty parts between the characters of the delimiter set.
std::vector<std::wstring> SplitByDelimiters(std::wstring_view text, std::wstring_view delimiters);

struct KeyValue
{
    std::wstring Key;
    std::wstring Value;
};

// Splits at the first "=" and trims both sides, either of which may be empty. None without an "=".
std::optional<KeyValue> SplitKeyValue(std::wstring_view text);

// Binds case-sensitive keys to the fields that hold their values.
using NameValueBindingMap = std::map<std::wstring, std::wstring*>;

// Pairs are separated by ";" or a line break. Those with an unbound key are ignored.
void ParseNameValuePairs(std::wstring_view connectionString, const NameValueBindingMap& bindings);
// One "key=value;" line for each field that is not empty. Nothing is escaped.
std::wstring JoinNameValuePairs(const NameValueBindingMap& bindings);

// Whether every lead byte has its continuation bytes. A sequence cut off by the end passes.
bool IsUtf8Text(std::string_view bytes);
}
