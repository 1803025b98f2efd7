// The dialogs that edit a plain text or a display format. Each answers the new text, or none when it is unchanged.
#pragma once

#include <optional>
#include <string>

#include "support/vocabulary/Enums.h"

namespace QVDesign
{
std::optional<std::wstring> EditTextInDialog(const std::wstring& text);

// Opens the date-time, the Boolean or the number format dialog.
std::optional<std::wstring> EditFormatForDataType(const std::wstring& format, QVFieldType type);
}
