// Finds the file or URL that an address stands for, which in a web page may be relative to that page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Namespaces.h"

struct IOleObject;

namespace ZERudov
{
struct DataLocation
{
    std::wstring Address;
    std::wstring Method;
    bool IsLocal = false;
};

// Whether the address begins with "http:", "https:" or "file:".
bool IsUrlAddress(std::wstring_view address);

// Nothing for an empty address. `host` is the control's OLE object, or null; `method` holds unless the address
// names its own ("GET::orders.xml"), which it can do only with a host. A drive or network path is always a file.
std::optional<DataLocation> ResolveDataLocation(IOleObject* host, std::wstring_view address, std::wstring_view method);

// `pageUrl` is empty when the host is no web page; an address without a scheme is then a file's name.
DataLocation ResolveRelativeUrl(std::wstring_view pageUrl, std::wstring_view address, std::wstring_view method);

struct TextRange
{
    size_t Start;
    size_t Length;
};

// Where the user information stands in a URL, "user:password" in "http://user:password@host/"; nothing when
// the address has none.
std::optional<TextRange> FindUrlUserInfo(std::wstring_view address);

// The address with six asterisks for the password of its user information, as messages show it.
std::wstring MaskUrlPassword(std::wstring_view address);
}
