// Character classes of names and paths.
#include "support/util/Names.h"

#include <shlwapi.h>

#include <algorithm>

namespace ZERudov
{
bool IsIdentifierStartChar(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c >= L'\u0100';
}

bool IsIdentifierChar(wchar_t c)
{
    return IsIdentifierStartChar(c) || (c >= L'0' && c <= L'9');
}

bool IsIdentifier(std::wstring_view text)
{
    return !text.empty() && IsIdentifierStartChar(text.front()) && std::ranges::all_of(text, IsIdentifierChar);
}

std::wstring BracketNameIfNeeded(std::wstring_view name)
{
    return IsIdentifier(name) ? std::wstring(name) : L'[' + std::wstring(name) + L']';
}

bool IsPathChar(wchar_t c)
{
    return std::wstring_view(L"\"*,/;<>?[]|").find(c) == std::wstring_view::npos;
}

bool IsFileNameChar(wchar_t c)
{
    return IsPathChar(c) && c != L'\\' && c != L':';
}

std::wstring GetPathFileName(std::wstring_view path)
{
    const size_t separator = path.rfind(L'\\');
    return std::wstring(separator == path.npos ? path : path.substr(separator + 1));
}

std::wstring GetPathDirectory(std::wstring_view path)
{
    const size_t separator = path.rfind(L'\\');
    return separator == path.npos ? std::wstring() : std::wstring(path.substr(0, separator));
}

bool HasFileExtension(std::wstring_view path)
{
    const std::wstring terminated(path);
    return *PathFindExtensionW(terminated.c_str()) != L'\0';
}
}
