// Finds the file or URL that an address stands for.
#include "data/fetch/DataLocation.h"

#include <algorithm>
#include <initializer_list>

#include <shlwapi.h>

#include "data/extract/DataText.h"
#include "data/fetch/HostingPage.h"
#include "platform/Text.h"

namespace ZERudov
{
namespace
{
constexpr std::wstring_view kHttp = L"http:";
constexpr std::wstring_view kHttps = L"https:";
constexpr std::wstring_view kFile = L"file:";
constexpr std::wstring_view kFileRoot = L"file:///";
// Only its length counts: it cuts a page's address after the drive, whatever the letter.
constexpr std::wstring_view kFileDrive = L"file:///C:";
constexpr std::wstring_view kAuthorityMark = L"//";
constexpr size_t kShortestPageUrl = 9;

std::wstring_view SchemeOfPage(std::wstring_view pageUrl)
{
    for (const std::wstring_view scheme : {kHttps, kFile})
    {
        if (StartsWithNoCase(pageUrl, scheme))
            return scheme;
    }
    return kHttp;
}

std::optional<std::wstring_view> TakeMethodPrefix(std::wstring_view& address)
{
    constexpr std::wstring_view kSeparator = L"::";
    constexpr size_t kShortestMethod = 3;
    constexpr size_t kLongestMethod = 9;
    constexpr size_t kShortestAddress = 10;

    // The search starts at the shortest method's length, and npos is greater than kLongestMethod,
    // so a text without the separator leaves by the same test. "POST::orders.xml" gives "POST" and
    // leaves "orders.xml" in `address`.
    const size_t length = address.find(kSeparator, kShortestMethod);
    if (address.size() < kShortestAddress || length > kLongestMethod)
        return std::nullopt;
    const std::wstring_view method = address.substr(0, length);
    address.remove_prefix(length + kSeparator.size());
    return method;
}

// As in "example.com/orders.xml": a single point comes before the first slash.
bool BeginsWithHostName(std::wstring_view address)
{
    constexpr size_t kFirstExamined = 2;
    const size_t slash = address.find(L'/', kFirstExamined);
    // A slash that ends the address has no path behind it, and a bare "orders.xml" has no slash;
    // neither is taken for a host.
    if (slash == address.npos || slash + 1 == address.size())
        return false;

    for (size_t i = kFirstExamined; i < slash; ++i)
    {
        if (address[i] == L'.' && address[i - 1] != L'.' && address[i + 1] != L'.')
            return true;
    }
    return false;
}

std::wstring RootOfPage(std::wstring_view pageUrl, std::wstring_view scheme)
{
    const size_t end = scheme == kFile ? kFileDrive.size() : pageUrl.find(L'/', scheme.size() + kAuthorityMark.size());
    return std::wstring(pageUrl.substr(0, end));
}

std::wstring FolderOfPage(std::wstring_view pageUrl)
{
    const std::wstring_view path = pageUrl.substr(0, pageUrl.find(L'?'));
    const size_t slash = path.rfind(L'/');
    return std::wstring(slash == 0 ? path : path.substr(0, slash)) + L'/';
}

// What has to come before the address to make it absolute. Without a page nothing does: the address is a file's
// name unless it has a scheme of its own.
std::wstring BaseOf(std::wstring_view address, std::wstring_view pageUrl, std::wstring_view scheme)
{
    const bool mayBeAbsolute = address.size() > kHttp.size();
    if (pageUrl.empty() || (mayBeAbsolute && IsUrlAddress(address)))
        return {};
    // Has to come before the tests below, which "//a.b/d.xml" would pass as well, and which would
    // then put too much before it.
    if (mayBeAbsolute && address.starts_with(kAuthorityMark))
        return std::wstring(scheme);
    if (BeginsWithHostName(address))
        return std::wstring(scheme).append(kAuthorityMark);
    return address.starts_with(L'/') ? RootOfPage(pageUrl, scheme) : FolderOfPage(pageUrl);
}

// "C:\data.xml", "C:/data.xml" or "\\server\share\data.xml": a file wherever the control stands.
bool IsLocalPath(std::wstring_view address)
{
    // substr throws for a start beyond the end, so an empty address starts at 0.
    const std::wstring_view afterDrive = address.substr(std::min<size_t>(1, address.size()));
    return afterDrive.starts_with(L":\\") || afterDrive.starts_with(L":/") || address.starts_with(L"\\\\");
}

bool IsSchemeChar(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' ||
           c == L'.';
}

constexpr std::wstring_view kMask = L"******";

// What ends an address that stands inside a longer text.
constexpr std::wstring_view kEmbeddedEnd = L" \t\r\n'\"<>";

// Where a host's part of an address ends: at its path, query or fragment, a backslash included.
constexpr std::wstring_view kAuthorityEnd = L"/\\?#";

constexpr std::wstring_view kNetworkPathMark = L"\\\\";

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsDigits(std::wstring_view text)
{
    // True for an empty text, so "host:" counts as a host with a port.
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// The scheme that ends at the colon, which begins with a letter; empty when none does.
std::wstring_view SchemeBefore(std::wstring_view text, size_t colon)
{
    // Goes back over the characters a scheme may hold, then forward to the first letter: from
    // "=2http:" it takes "http".
    size_t first = colon;
    while (first > 0 && IsSchemeChar(text[first - 1]))
        --first;
    while (first < colon && !IsAsciiLetter(text[first]))
        ++first;
    return text.substr(first, colon - first);
}

// The schemes after which browsers take any number of slashes, of either kind.
bool TakesAnySlashes(std::wstring_view scheme)
{
    return std::ranges::any_of(std::initializer_list<std::wstring_view>{L"http", L"https", L"ftp", L"ws", L"wss"},
                               [&](std::wstring_view special) { return EqualsNoCase(scheme, special); });
}

// "host", "host:80", "[::1]" or "[::1]:80".
bool IsHostAndPort(std::wstring_view text)
{
    size_t portColon = text.find(L':');
    if (text.starts_with(L'['))
    {
        const size_t close = text.find(L']');
        if (close == text.npos)
            return false;
        // The colons inside the brackets are no port's: in "[::1]:80" the port's colon is the one
        // at 5, right behind the bracket, and anything else there is refused.
        portColon = close + 1 == text.size() ? text.npos : close + 1;
        if (portColon != text.npos && text[portColon] != L':')
            return false;
    }
    const std::wstring_view host = text.substr(0, portColon);
    return !host.empty() && host.find(L'@') == host.npos &&
           (portColon == text.npos || IsDigits(text.substr(portColon + 1)));
}

// A user name and password as found in a text; the range stops before the "@".
struct UserInfo
{
    TextRange Range;
    bool Parses; // its password can be told from its user name
};

// "\\user:password@host\share\d.xml" at `start`.
std::optional<UserInfo> NetworkPathUserInfo(std::wstring_view text, size_t start, bool embedded)
{
    const size_t hostStart = start + kNetworkPathMark.size();
    const size_t end = embedded ? std::min(text.find_first_of(kEmbeddedEnd, hostStart), text.size()) : text.size();
    const std::wstring_view server =
        text.substr(hostStart, std::min(text.find_first_of(L"\\/", hostStart), end) - hostStart);
    const size_t at = server.rfind(L'@');
    if (at == server.npos)
        return std::nullopt;
    return UserInfo{{hostStart, at}, IsHostAndPort(server.substr(at + 1))};
}

// "user:password@host/d.xml", which no scheme begins, after any blanks.
std::optional<UserInfo> LeadingUserInfo(std::wstring_view address)
{
    const size_t start = std::min(address.find_first_not_of(L" \t\r\n"), address.size());
    const std::wstring_view authority = address.substr(start, address.find_first_of(kAuthorityEnd, start) - start);
    const size_t at = authority.rfind(L'@');
    const size_t colon = authority.find(L':');
    // A colon has to come before the "@", after at least one character, and what precedes it may
    // hold only scheme characters. "me@host/d.xml", without a password, is therefore not taken.
    if (at == authority.npos || colon == 0 || colon > at ||
        !std::all_of(authority.begin(), authority.begin() + colon, IsSchemeChar))
        return std::nullopt;
    return UserInfo{{start, at}, true};
}

// Gathers three forms: network paths, URLs and, only when neither gave anything, a bare leading
// "user:password@host". `embedded` says that the address stands inside a longer text.
std::vector<UserInfo> FindUserInfoParts(std::wstring_view text, bool embedded)
{
    std::vector<UserInfo> found;
    const size_t lead = std::min(text.find_first_not_of(L" \t\r\n"), text.size());
    for (size_t mark = text.find(kNetworkPathMark); mark != text.npos; mark = text.find(kNetworkPathMark, mark + 1))
    {
        // The "\\" of "http:\\host" begins no network path: it has to be the first thing after any
        // blanks or, when embedded, follow a blank, a quote or an angle bracket.
        const bool begins = mark == lead || (embedded && mark > 0 && kEmbeddedEnd.find(text[mark - 1]) != text.npos);
        if (!begins)
            continue;
        if (const std::optional<UserInfo> userInfo = NetworkPathUserInfo(text, mark, embedded))
            found.push_back(*userInfo);
    }
    for (size_t colon = text.find(L':'); colon != text.npos; colon = text.find(L':', colon + 1))
    {
        const std::optional<UrlAuthority> authority = ReadUrlAuthority(text, colon, embedded);
        if (!authority || !authority->At)
            continue;
        found.push_back({{authority->Start, *authority->At - authority->Start}, authority->Parses});
        // Goes on behind the user information, so that a colon in a password is not read as the
        // end of another scheme.
        colon = *authority->At;
    }
    if (found.empty())
    {
        if (const std::optional<UserInfo> leading = LeadingUserInfo(text))
            found.push_back(*leading);
    }
    std::ranges::sort(found, {}, [](const UserInfo& userInfo) { return userInfo.Range.Start; });
    return found;
}

// "orders.xml:stream", with an extension before the colon, in an address that is no URL.
std::optional<TextRange> FindFileStream(std::wstring_view address)
{
    if (address.find(L"://") != address.npos || address.find(L":\\\\") != address.npos)
        return std::nullopt;
    // Without a slash, npos + 1 is 0 and the whole address is the name. A drive's colon lies
    // before the last slash and is passed over: "C:\a\orders.xml:s" gives the range at 15 with
    // length 2.
    const size_t nameStart = address.find_last_of(L"/\\") + 1;
    const size_t colon = address.find(L':', nameStart);
    if (colon == address.npos || colon == nameStart || !IsSchemeChar(address[colon - 1]) || address[colon - 1] == L'.')
        return std::nullopt;
    // The point keeps "C:orders.xml" and "host:80" from being taken for a stream.
    if (address.substr(nameStart, colon - nameStart).find(L'.') == address.npos)
        return std::nullopt;
    return TextRange{colon, address.size() - colon};
}
}

std::optional<UrlAuthority> ReadUrlAuthority(std::wstring_view text, size_t colon, bool embedded)
{
    // Callers may pass the npos of a failed find.
    if (colon >= text.size())
        return std::nullopt;
    const std::wstring_view scheme = SchemeBefore(text, colon);
    if (scheme.empty())
        return std::nullopt;
    size_t start = colon + 1;
    if (TakesAnySlashes(scheme))
        start = std::min(text.find_first_not_of(L"/\\", start), text.size());
    else if (text.substr(start).starts_with(L"//") || text.substr(start).starts_with(kNetworkPathMark))
        start += kNetworkPathMark.size();
    // No slashes were skipped, so no authority follows, as in "user:password@host".
    if (start == colon + 1)
        return std::nullopt;

    const size_t end = embedded ? std::min(text.find_first_of(kEmbeddedEnd, start), text.size()) : text.size();
    const std::wstring_view address = text.substr(0, end);
    UrlAuthority authority{.Start = start, .End = std::min(address.find_first_of(kAuthorityEnd, start), end)};
    const std::wstring_view hostPart = address.substr(start, authority.End - start);
    if (const size_t at = hostPart.rfind(L'@'); at != hostPart.npos)
    {
        authority.At = start + at;
        authority.Parses = IsHostAndPort(hostPart.substr(at + 1));
        return authority;
    }
    authority.Parses = IsHostAndPort(hostPart);
    if (authority.Parses || hostPart.empty())
        return authority;

    // "user:pa/ss@host": a password may hold a raw "/", "?" or "#". Its host is the first that follows an "@".
    for (size_t at = address.find(L'@', authority.End); at != address.npos; at = address.find(L'@', at + 1))
    {
        const size_t hostEnd = std::min(address.find_first_of(kAuthorityEnd, at + 1), end);
        if (IsHostAndPort(address.substr(at + 1, hostEnd - at - 1)))
        {
            authority.At = at;
            authority.End = hostEnd;
            break;
        }
    }
    return authority;
}

std::wstring NormalizeUrlSlashes(std::wstring_view url)
{
    const size_t colon = url.find(L':');
    const std::optional<UrlAuthority> authority = ReadUrlAuthority(url, colon);
    if (!authority)
        return std::wstring(url);
    std::wstring result = std::wstring(url.substr(0, colon + 1)) + L"//";
    const size_t authorityStart = result.size();
    result += url.substr(authority->Start);
    // The query keeps its backslashes.
    std::replace(result.begin() + static_cast<ptrdiff_t>(authorityStart),
                 result.begin() + static_cast<ptrdiff_t>(std::min(result.find(L'?', authorityStart), result.size())),
                 L'\\', L'/');
    return result;
}

std::vector<TextRange> FindUserInfos(std::wstring_view text, bool embedded)
{
    std::vector<TextRange> ranges;
    for (const UserInfo& userInfo : FindUserInfoParts(text, embedded))
        ranges.push_back(userInfo.Range);
    return ranges;
}

std::vector<TextRange> FindLiteralAddressParts(std::wstring_view address)
{
    std::vector<TextRange> parts = FindUserInfos(address, false);

    // A bracketed host follows the scheme's slashes or the user information.
    for (size_t open = address.find(L'['); open != address.npos; open = address.find(L'[', open + 1))
    {
        const std::wstring_view before = address.substr(0, open);
        const size_t close = address.find(L']', open);
        // Without a closing bracket after this one, no later opening bracket has one either.
        if (close == address.npos)
            break;
        if (before.ends_with(L'/') || before.ends_with(L'\\') || before.ends_with(L'@'))
            parts.push_back({open, close + 1 - open});
    }
    if (const std::optional<TextRange> stream = FindFileStream(address))
        parts.push_back(*stream);

    std::ranges::sort(parts, {}, &TextRange::Start);
    // Parts that overlap are one.
    std::vector<TextRange> merged;
    for (const TextRange& part : parts)
    {
        // Ranges at 0 with length 5 and at 3 with length 4 become one at 0 with length 7; ranges
        // that only touch stay apart. This relies on the sorting above.
        if (!merged.empty() && part.Start < merged.back().Start + merged.back().Length)
            merged.back().Length =
                std::max(merged.back().Start + merged.back().Length, part.Start + part.Length) - merged.back().Start;
        else
            merged.push_back(part);
    }
    return merged;
}

std::wstring MaskUrlPassword(std::wstring_view text, bool embedded)
{
    const std::vector<UserInfo> userInfos = FindUserInfoParts(text, embedded);
    // From the end, so that the places of the earlier ones hold.
    std::wstring masked(text);
    for (auto userInfo = userInfos.rbegin(); userInfo != userInfos.rend(); ++userInfo)
    {
        const TextRange& range = userInfo->Range;
        const std::wstring_view user = text.substr(range.Start, range.Length);
        const size_t colon = user.find(L':');
        // When the password cannot be told from the name, both are masked; otherwise only what
        // follows the first colon: "user:pw" becomes "user:******". A name alone, or one with an
        // empty password, stays. The mask has six stars whatever the length.
        if (!userInfo->Parses && !user.empty())
            masked.replace(range.Start, range.Length, kMask);
        else if (colon != user.npos && colon + 1 < user.size())
            masked.replace(range.Start + colon + 1, user.size() - colon - 1, kMask);
    }
    return masked;
}

bool IsUrlAddress(std::wstring_view address)
{
    // The colon is part of each prefix, so "httpd.xml" is no URL. ResolveDataLocation takes an
    // address with another scheme for a file's name when there is no host.
    return StartsWithNoCase(address, kHttp) || StartsWithNoCase(address, kHttps) || StartsWithNoCase(address, kFile);
}

std::optional<DataLocation> ResolveDataLocation(IOleObject* host, std::wstring_view address, std::wstring_view method)
{
    // A blank typed before or after an address belongs to no name.
    address = TrimDataWhiteSpace(address);
    if (address.empty())
        return std::nullopt;
    // A method prefix such as "POST::" is looked for only on the way through ResolveRelativeUrl;
    // otherwise the caller's method stands.
    DataLocation location = host && !IsLocalPath(address)
                                ? ResolveRelativeUrl(GetHostingPageUrl(*host), address, method)
                                : DataLocation{std::wstring(address), std::wstring(method), !IsUrlAddress(address)};

    // A file is read as a file, with the same checks, whichever way its name was written.
    if (!location.IsLocal && StartsWithNoCase(location.Address, kFile))
    {
        // No file system takes a user and a password in a path: they would only become part of the server's name.
        std::wstring url = location.Address;
        if (const std::optional<UrlAuthority> authority = ReadUrlAuthority(url, url.find(L':'));
            authority && authority->At)
            url.erase(authority->Start, *authority->At + 1 - authority->Start);
        std::wstring path(MAX_PATH, L'\0');
        // Goes in as the room in characters and comes back as the length of the path. If the
        // conversion fails, the address keeps its URL form but still counts as local.
        DWORD length = static_cast<DWORD>(path.size());
        if (SUCCEEDED(PathCreateFromUrlW(url.c_str(), path.data(), &length, 0)))
            location.Address = path.substr(0, length);
        location.IsLocal = true;
    }
    return location;
}

DataLocation ResolveRelativeUrl(std::wstring_view pageUrl, std::wstring_view address, std::wstring_view method)
{
    // Too short to name a page, so it counts as no page, and the scheme falls back to "http:".
    if (pageUrl.size() < kShortestPageUrl)
        pageUrl = {};
    const std::wstring_view scheme = SchemeOfPage(pageUrl);

    DataLocation location;
    location.Method = TakeMethodPrefix(address).value_or(method);
    location.Address = BaseOf(address, pageUrl, scheme).append(address);
    // Needs a page that is itself a file; a "file:" address on a web page is turned into a path by
    // ResolveDataLocation.
    if (scheme == kFile && StartsWithNoCase(location.Address, kFile))
    {
        // "file:///C:/d.xml" names a drive path, "file://server/share/d.xml" a network path.
        location.IsLocal = true;
        location.Address.erase(0, StartsWithNoCase(location.Address, kFileRoot) ? kFileRoot.size() : kFile.size());
    }
    else
        location.IsLocal = !IsUrlAddress(location.Address);
    return location;
}

std::wstring QuoteAddress(std::wstring_view address)
{
    constexpr size_t kLongestQuote = 200;
    // Masked before it is cut: a cut made first could remove the "@" by which the password is
    // found.
    return QuoteBeginning(MaskUrlPassword(address, false), kLongestQuote);
}
}
