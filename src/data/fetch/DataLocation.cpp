// Finds the file or URL that an address stands for.
#include "data/fetch/DataLocation.h"

#include <algorithm>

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
    if (mayBeAbsolute && address.starts_with(kAuthorityMark))
        return std::wstring(scheme);
    if (BeginsWithHostName(address))
        return std::wstring(scheme).append(kAuthorityMark);
    return address.starts_with(L'/') ? RootOfPage(pageUrl, scheme) : FolderOfPage(pageUrl);
}

// "C:\data.xml", "C:/data.xml" or "\\server\share\data.xml": a file wherever the control stands.
bool IsLocalPath(std::wstring_view address)
{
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
constexpr std::wstring_view kAddressEnd = L" \t\r\n'\"<>";

// Where a host's part of an address ends: at its path, query or fragment, a backslash included.
constexpr std::wstring_view kAuthorityEnd = L"/\\?#";

// The user information of the address whose authority begins at `start`, or nothing.
std::optional<TextRange> UserInfoAt(std::wstring_view text, size_t start)
{
    const size_t addressEnd = std::min(text.find_first_of(kAddressEnd, start), text.size());
    const std::wstring_view address = text.substr(start, addressEnd - start);
    const std::wstring_view authority = address.substr(0, address.find_first_of(kAuthorityEnd));
    if (const size_t at = authority.rfind(L'@'); at != authority.npos)
        return TextRange{start, at};

    // "user:pa/ss@host": "user:pa" is no host with a port.
    const size_t colon = authority.find(L':');
    if (authority.starts_with(L'[') || colon == authority.npos)
        return std::nullopt;
    const std::wstring_view port = authority.substr(colon + 1);
    const bool isPort = std::all_of(port.begin(), port.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    const size_t at = address.find(L'@', authority.size());
    if (isPort || at == address.npos)
        return std::nullopt;
    return TextRange{start, at};
}

// Whether a scheme, which begins with a letter, stands right before the colon.
bool FollowsScheme(std::wstring_view text, size_t colon)
{
    size_t first = colon;
    while (first > 0 && IsSchemeChar(text[first - 1]))
        --first;
    return first < colon &&
           ((text[first] >= L'a' && text[first] <= L'z') || (text[first] >= L'A' && text[first] <= L'Z'));
}

// "user:password@host/d.xml", which no scheme begins, after any blanks.
std::optional<TextRange> LeadingUserInfo(std::wstring_view address)
{
    const size_t start = std::min(address.find_first_not_of(L" \t\r\n"), address.size());
    const std::wstring_view authority = address.substr(start, address.find_first_of(kAuthorityEnd, start) - start);
    const size_t at = authority.rfind(L'@');
    const size_t colon = authority.find(L':');
    if (at == authority.npos || colon == 0 || colon > at ||
        !std::all_of(authority.begin(), authority.begin() + colon, IsSchemeChar))
        return std::nullopt;
    return TextRange{start, at};
}

void MaskPassword(std::wstring& masked, std::wstring_view text, const TextRange& userInfo)
{
    const std::wstring_view user = text.substr(userInfo.Start, userInfo.Length);
    const size_t colon = user.find(L':');
    if (colon != user.npos && colon + 1 < user.size())
        masked.replace(userInfo.Start + colon + 1, user.size() - colon - 1, kMask);
}

// "orders.xml:stream", with an extension before the colon, in an address that is no URL.
std::optional<TextRange> FindFileStream(std::wstring_view address)
{
    if (address.find(L"://") != address.npos || address.find(L":\\\\") != address.npos)
        return std::nullopt;
    const size_t nameStart = address.find_last_of(L"/\\") + 1;
    const size_t colon = address.find(L':', nameStart);
    if (colon == address.npos || colon == nameStart || !IsSchemeChar(address[colon - 1]) || address[colon - 1] == L'.')
        return std::nullopt;
    if (address.substr(nameStart, colon - nameStart).find(L'.') == address.npos)
        return std::nullopt;
    return TextRange{colon, address.size() - colon};
}
}

std::vector<TextRange> FindUserInfos(std::wstring_view text)
{
    std::vector<TextRange> found;
    for (size_t colon = text.find(L':'); colon != text.npos; colon = text.find(L':', colon + 1))
    {
        const std::wstring_view after = text.substr(colon + 1);
        if (!(after.starts_with(L"//") || after.starts_with(L"\\\\")) || !FollowsScheme(text, colon))
            continue;
        if (const std::optional<TextRange> userInfo = UserInfoAt(text, colon + 3))
        {
            found.push_back(*userInfo);
            colon = userInfo->Start + userInfo->Length;
        }
    }
    return found;
}

std::vector<TextRange> FindLiteralAddressParts(std::wstring_view address)
{
    std::vector<TextRange> parts = FindUserInfos(address);
    if (parts.empty())
    {
        if (const std::optional<TextRange> leading = LeadingUserInfo(address))
            parts.push_back(*leading);
    }

    // A bracketed host follows the scheme's slashes or the user information.
    for (size_t open = address.find(L'['); open != address.npos; open = address.find(L'[', open + 1))
    {
        const std::wstring_view before = address.substr(0, open);
        const size_t close = address.find(L']', open);
        if (close == address.npos)
            break;
        if (before.ends_with(L"//") || before.ends_with(L"\\\\") || before.ends_with(L'@'))
            parts.push_back({open, close + 1 - open});
    }
    if (const std::optional<TextRange> stream = FindFileStream(address))
        parts.push_back(*stream);

    std::ranges::sort(parts, {}, &TextRange::Start);
    // Parts that overlap are one.
    std::vector<TextRange> merged;
    for (const TextRange& part : parts)
    {
        if (!merged.empty() && part.Start < merged.back().Start + merged.back().Length)
            merged.back().Length =
                std::max(merged.back().Start + merged.back().Length, part.Start + part.Length) - merged.back().Start;
        else
            merged.push_back(part);
    }
    return merged;
}

std::wstring MaskUrlPassword(std::wstring_view text)
{
    std::vector<TextRange> userInfos = FindUserInfos(text);
    if (userInfos.empty())
    {
        if (const std::optional<TextRange> leading = LeadingUserInfo(text))
            userInfos.push_back(*leading);
    }

    // From the end, so that the places of the earlier ones hold.
    std::wstring masked(text);
    for (auto userInfo = userInfos.rbegin(); userInfo != userInfos.rend(); ++userInfo)
        MaskPassword(masked, text, *userInfo);
    return masked;
}

bool IsUrlAddress(std::wstring_view address)
{
    return StartsWithNoCase(address, kHttp) || StartsWithNoCase(address, kHttps) || StartsWithNoCase(address, kFile);
}

std::optional<DataLocation> ResolveDataLocation(IOleObject* host, std::wstring_view address, std::wstring_view method)
{
    // A blank typed before or after an address belongs to no name.
    address = TrimDataWhiteSpace(address);
    if (address.empty())
        return std::nullopt;
    DataLocation location = host && !IsLocalPath(address)
                                ? ResolveRelativeUrl(GetHostingPageUrl(*host), address, method)
                                : DataLocation{std::wstring(address), std::wstring(method), !IsUrlAddress(address)};

    // A file is read as a file, with the same checks, whichever way its name was written.
    if (!location.IsLocal && StartsWithNoCase(location.Address, kFile))
    {
        std::wstring path(MAX_PATH, L'\0');
        DWORD length = static_cast<DWORD>(path.size());
        if (SUCCEEDED(PathCreateFromUrlW(location.Address.c_str(), path.data(), &length, 0)))
            location.Address = path.substr(0, length);
        location.IsLocal = true;
    }
    return location;
}

DataLocation ResolveRelativeUrl(std::wstring_view pageUrl, std::wstring_view address, std::wstring_view method)
{
    if (pageUrl.size() < kShortestPageUrl)
        pageUrl = {};
    const std::wstring_view scheme = SchemeOfPage(pageUrl);

    DataLocation location;
    location.Method = TakeMethodPrefix(address).value_or(method);
    location.Address = BaseOf(address, pageUrl, scheme).append(address);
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
}
