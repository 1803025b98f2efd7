// A column of a query's result, from which a field or a parameter is generated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
struct DataSchemeColumn
{
    std::wstring Name;
    QVFieldType Type;

    bool operator==(const DataSchemeColumn&) const = default;
};

using DataSchemeColumns = std::vector<DataSchemeColumn>;

// The name itself, or for a column without one "Exp" and its position, counted from 1.
inline std::wstring MakeColumnName(std::wstring_view name, int position)
{
    return name.empty() ? FormatText(L"Exp%02d", position) : std::wstring(name);
}
}
