// Finds the file or URL that an address stands for.
#include "data/fetch/DataLocation.h"

#include <algorithm>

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
}

std::optional<TextRange> FindUrlUserInfo(std::wstring_view address)
{
    constexpr std::wstring_view kSchemeEnd = L"://";
    const size_t schemeEnd = address.find(kSchemeEnd);
    if (schemeEnd == 0 || schemeEnd == address.npos ||
        !std::all_of(address.begin(), address.begin() + schemeEnd, IsSchemeChar))
        return std::nullopt;

    const size_t start = schemeEnd + kSchemeEnd.size();
    const size_t end = std::min(address.find_first_of(L"/?#", start), address.size());
    const size_t at = address.substr(start, end - start).rfind(L'@');
    if (at == address.npos)
        return std::nullopt;
    return TextRange{start, at};
}

std::wstring MaskUrlPassword(std::wstring_view address)
{
    std::wstring masked(address);
    const std::optional<TextRange> userInfo = FindUrlUserInfo(address);
    const size_t colon = userInfo ? address.substr(userInfo->Start, userInfo->Length).find(L':') : address.npos;
    if (colon != address.npos && colon + 1 < userInfo->Length)
        masked.replace(userInfo->Start + colon + 1, userInfo->Length - colon - 1, L"******");
    return masked;
}

bool IsUrlAddress(std::wstring_view address)
{
    return StartsWithNoCase(address, kHttp) || StartsWithNoCase(address, kHttps) || StartsWithNoCase(address, kFile);
}

std::optional<DataLocation> ResolveDataLocation(IOleObject* host, std::wstring_view address, std::wstring_view method)
{
    if (address.empty())
        return std::nullopt;
    if (host && !IsLocalPath(address))
        return ResolveRelativeUrl(GetHostingPageUrl(*host), address, method);
    return DataLocation{std::wstring(address), std::wstring(method), !IsUrlAddress(address)};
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
