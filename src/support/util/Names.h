// Which characters make an identifier or a file name, and the pieces of a path.
#pragma once

#include <string>
#include <string_view>

#include "Namespaces.h"

namespace ZERudov
{
// A letter from A to Z, '_', or any character from U+0100 up.
bool IsIdentifierStartChar(wchar_t c);
bool IsIdentifierChar(wchar_t c);
bool IsIdentifier(std::wstring_view text);

// A name as expressions and scripts write it: in square brackets unless it is an identifier.
[[nodiscard]] std::wstring BracketNameIfNeeded(std::wstring_view name);

bool IsPathChar(wchar_t c);
bool IsFileNameChar(wchar_t c);

// What follows and what precedes the last backslash. A path without one is all file name.
std::wstring GetPathFileName(std::wstring_view path);
std::wstring GetPathDirectory(std::wstring_view path);
bool HasFileExtension(std::wstring_view path);
}
