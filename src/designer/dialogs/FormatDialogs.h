// The dialogs that edit a display format or a plain text. Each answers the new text, or none when it is cancelled.
#pragma once

#include <optional>
#include <string>

#include "Namespaces.h"

namespace QVDesign
{
// The default format is answered as an empty text.
std::optional<std::wstring> EditNumericFormat(const std::wstring& format);
std::optional<std::wstring> EditDateTimeFormat(const std::wstring& format);
std::optional<std::wstring> EditBooleanFormat(const std::wstring& format);
// A number format that gives each whole number a text: "{1=one,2=two}". The numeric format dialog opens it.
std::optional<std::wstring> EditIntEnumTexts(const std::wstring& format);

// Also answers none when the text was left as it was, unless `evenUnchanged`.
std::optional<std::wstring> EditTextInDialog(const std::wstring& text, bool evenUnchanged = false);
}
