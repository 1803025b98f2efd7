// The lookups in a vocabulary table.
#include "support/vocabulary/EnumText.h"

#include <algorithm>
#include <functional>

#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
std::optional<int> FindValue(std::wstring_view text, std::span<const EnumTextEntry> table, auto textOf)
{
    for (const EnumTextEntry& entry : table)
    {
        if (EqualsNoCase(std::invoke(textOf, entry), text))
            return entry.Value;
    }
    return std::nullopt;
}

std::optional<std::wstring> FindText(EnumValue value, std::span<const EnumTextEntry> table, auto textOf)
{
    const auto entry = std::ranges::find(table, value.Number, &EnumTextEntry::Value);
    if (entry == table.end())
        return std::nullopt;
    return std::invoke(textOf, *entry);
}
}

void AppendEnumEntries(EnumTextTable& table, std::span<const EnumTextEntry> entries)
{
    table.insert(table.end(), entries.begin(), entries.end());
}

std::wstring LoadEnumEntryText(const EnumTextEntry& entry)
{
    return LoadResString(entry.TextId);
}

std::optional<int> FindEnumValueByName(std::wstring_view name, std::span<const EnumTextEntry> table)
{
    return FindValue(name, table, &EnumTextEntry::Name);
}

std::optional<int> FindEnumValueByText(std::wstring_view text, std::span<const EnumTextEntry> table)
{
    return FindValue(text, table, LoadEnumEntryText);
}

std::optional<std::wstring> FindEnumNameByValue(EnumValue value, std::span<const EnumTextEntry> table)
{
    return FindText(value, table, &EnumTextEntry::Name);
}

std::optional<std::wstring> FindEnumTextByValue(EnumValue value, std::span<const EnumTextEntry> table)
{
    return FindText(value, table, LoadEnumEntryText);
}
}
