// Finds the file or URL that an address stands for, which in a web page may be relative to that page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Where user information ("user:password" in "http://user:password@host/") stands in a text, for every address in
// it: a scheme followed by "//" or by "\\", as a browser also takes it, anywhere in the text, so also inside a
// query string or a system's message. A password may hold a raw "/", "?" or "#": when what stands before the first
// of these cannot be a host and a port, the user information runs to the next "@". In order.
std::vector<TextRange> FindUserInfos(std::wstring_view text);

// The parts of an address that are never references to report parameters, though they hold colons: its user
// information, a host in brackets ("[::1]") and the stream of a file ("orders.xml:stream"). In order.
std::vector<TextRange> FindLiteralAddressParts(std::wstring_view address);

// The text with six asterisks for the password of every user information in it, as messages show it. An address
// without a scheme that begins with "user:password@" is masked as well.
std::wstring MaskUrlPassword(std::wstring_view text);
}
