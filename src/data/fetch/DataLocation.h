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

// The part of a URL after its scheme that names the server, read as the fetcher reads it and as browsers do: after
// "http:", "https:", "ftp:" or "file:" any run of slashes and backslashes, after another scheme "//" or "\\"; then up
// to the first "/", "\", "?" or "#". Its user information runs to its last "@".
struct UrlAuthority
{
    size_t Start = 0;         // after the scheme's slashes
    size_t End = 0;           // where the path begins
    std::optional<size_t> At; // the "@" that ends the user information
    // Whether a host, with a port of digits if any, follows the user information.
    bool Parses = false;
};

// Nothing when no scheme ends at `colon` with the slashes that it needs. `embedded`: the URL stands in a longer text,
// which a blank, a quote or an angle bracket ends; a whole address runs to its end.
std::optional<UrlAuthority> ReadUrlAuthority(std::wstring_view text, size_t colon, bool embedded = false);

// The address as it is fetched: its scheme's slashes as "//", and the backslashes of its path, before any query, as
// "/". An address without a scheme stays as it is.
std::wstring NormalizeUrlSlashes(std::wstring_view url);

// Where user information ("user:password" in "http://user:password@host/") stands in a text: for each URL in it, and
// for a network path ("\\user:password@host\share") or a "user:password@host/" at its beginning. Where an address
// does not parse, everything between its scheme or "\\" and the last "@" before its host. In order.
// `embedded` as for ReadUrlAuthority: the text is a message or a statement rather than one address.
std::vector<TextRange> FindUserInfos(std::wstring_view text, bool embedded);

// The parts of an address that are never references to report parameters, though they hold colons: its user
// information, a host in brackets ("[::1]") and the stream of a file ("orders.xml:stream"). In order.
std::vector<TextRange> FindLiteralAddressParts(std::wstring_view address);

// The text with six asterisks for the password of every user information in it, and for all of one that does not
// parse. `embedded` as for FindUserInfos.
std::wstring MaskUrlPassword(std::wstring_view text, bool embedded = true);

// An address as every text quotes it: masked, then cut to 200 characters and "…".
std::wstring QuoteAddress(std::wstring_view address);
}
