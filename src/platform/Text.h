// Conversions, comparisons and formatting of texts. Nothing here depends on the C runtime's locale.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Win32.h"

namespace QVPlatform
{
std::wstring ToWide(std::string_view bytes, UINT codePage);
std::string ToBytes(std::wstring_view text, UINT codePage);

inline std::wstring FromUtf8(std::string_view bytes)
{
    return ToWide(bytes, CP_UTF8);
}

inline std::string ToUtf8(std::wstring_view text)
{
    return ToBytes(text, CP_UTF8);
}

// "No case" means that A to Z equal a to z; that is how names compare throughout the designer.
int CompareNoCase(std::wstring_view a, std::wstring_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
std::wstring ToUpperAscii(std::wstring_view text);

struct LessNoCase
{
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareNoCase(a, b) < 0; }
};

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with);

namespace Detail
{
std::wstring FormatTextV(const wchar_t* format, ...);

inline const wchar_t* FormatArgument(const std::wstring& text)
{
    return text.c_str();
}

template <typename T>
    requires std::is_scalar_v<T>
T FormatArgument(T value)
{
    return value;
}
}

// Formats as wsprintf does ("%s" takes a wide text, also a std::wstring), into a string of whatever length it takes.
template <typename... Arguments>
std::wstring FormatText(const std::wstring& format, const Arguments&... arguments)
{
    return Detail::FormatTextV(format.c_str(), Detail::FormatArgument(arguments)...);
}
}
