// The names and display texts of enumeration values, and the lookups between the three.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZERudov
{
// A value as the engine stores it, given as an enumerator or as a plain number.
struct EnumValue
{
    template <typename Value>
        requires std::is_enum_v<Value> || std::is_integral_v<Value>
    constexpr EnumValue(Value value) : Number(static_cast<int>(value))
    {
    }

    int Number;
};

struct EnumTextEntry
{
    constexpr EnumTextEntry(EnumValue value, const wchar_t* name, unsigned textId = 0)
        : Value(value.Number), Name(name), TextId(textId)
    {
    }

    int Value;
    const wchar_t* Name; // In English; also the keyword that typed text and chart texts use.
    unsigned TextId;     // The display text, in the string table.
};

// The entries of one enumeration or bit set, in the order in which lists show them.
using EnumTextTable = std::vector<EnumTextEntry>;

void AppendEnumEntries(EnumTextTable& table, std::span<const EnumTextEntry> entries);

// The table that a builder of EnumTables.h fills, built on first use: `GetEnumTable<FillPenStyleTable>()`.
template <void (*Fill)(EnumTextTable&)>
const EnumTextTable& GetEnumTable()
{
    static const EnumTextTable table = [] {
        EnumTextTable entries;
        Fill(entries);
        return entries;
    }();
    return table;
}

// Loaded anew each time, so that it follows a change of the interface language.
std::wstring LoadEnumEntryText(const EnumTextEntry& entry);

// Names and texts match whatever the case of A to Z.
std::optional<int> FindEnumValueByName(std::wstring_view name, std::span<const EnumTextEntry> table);
std::optional<int> FindEnumValueByText(std::wstring_view text, std::span<const EnumTextEntry> table);
std::optional<std::wstring> FindEnumNameByValue(EnumValue value, std::span<const EnumTextEntry> table);
std::optional<std::wstring> FindEnumTextByValue(EnumValue value, std::span<const EnumTextEntry> table);
}
