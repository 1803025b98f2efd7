// Guesses the type of a field from the texts of its values.
#pragma once

#include <optional>
#include <string_view>

#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// The type that suits this value and all earlier ones of its field, which together had the type `previous`.
QVFieldType InferFieldType(std::wstring_view value, std::optional<QVFieldType> previous = std::nullopt);

bool IsBooleanText(std::wstring_view value);
}
