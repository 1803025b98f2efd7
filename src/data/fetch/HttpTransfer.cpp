// One request over WinHTTP, within the limits of the designer.
#include "data/fetch/HttpTransfer.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <optional>

#include <shlwapi.h>
#include <winhttp.h>

#include "data/extract/DataText.h"
#include "data/fetch/DataLimits.h"
#include "data/fetch/DataLocation.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
constexpr DWORD kFirstRedirect = 300;
constexpr DWORD kLastRedirect = 399;
constexpr DWORD kTemporaryRedirect = 307;
constexpr DWORD kMillisecondsPerSecond = 1000;

// Some WinHTTPs pass on the socket's own error.
bool IsTimeout(DWORD error)
{
    return error == ERROR_WINHTTP_TIMEOUT || error == WSAETIMEDOUT;
}

std::wstring SecondsText(DWORD milliseconds)
{
    return std::to_wstring((milliseconds + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond);
}

}

[[noreturn]] void ThrowTimedOut(UINT stringId, DWORD milliseconds)
{
    throw CQVException(stringId, SecondsText(milliseconds));
}

namespace
{

struct UrlParts
{
    std::wstring Host;
    INTERNET_PORT Port = 0;
    bool Secure = false;
    std::wstring PathAndQuery;
    std::wstring User;
    std::wstring Password;
};

std::wstring Unescaped(std::wstring text)
{
    if (!text.empty())
        UrlUnescapeW(text.data(), nullptr, nullptr, URL_UNESCAPE_INPLACE);
    return text.substr(0, wcslen(text.c_str()));
}

// Not every WinHttpCrackUrl reads a host in brackets ("[::1]"): such a host is taken out of the address, which holds
// no user information any more, before, and given back after.
constexpr std::wstring_view kStandInHost = L"bracketed-host";

std::optional<std::wstring> TakeBracketedHost(std::wstring& url)
{
    const size_t schemeEnd = url.find(L"://");
    if (schemeEnd == url.npos)
        return std::nullopt;
    const size_t start = schemeEnd + 3;
    const size_t authorityEnd = std::min(url.find_first_of(L"/?#", start), url.size());
    const size_t open = start;
    const size_t close = url.find(L']', open);
    if (open >= url.size() || url[open] != L'[' || close == url.npos || close > authorityEnd)
        return std::nullopt;
    std::wstring host = url.substr(open + 1, close - open - 1);
    url.replace(open, close + 1 - open, kStandInHost);
    return host;
}

// The user information is read as every text that quotes the address reads it, and WinHTTP is given the rest.
UrlParts CrackUrl(std::wstring url)
{
    const std::optional<UrlAuthority> authority = ReadUrlAuthority(url, url.find(L':'));
    if (!authority || !authority->Parses)
        throw CQVException(IDS_HTTP_OPEN_FAILED);
    std::wstring userInfo;
    if (authority->At)
    {
        userInfo = url.substr(authority->Start, *authority->At - authority->Start);
        url.erase(authority->Start, *authority->At + 1 - authority->Start);
    }
    const std::optional<std::wstring> bracketedHost = TakeBracketedHost(url);
    URL_COMPONENTS components{.dwStructSize = sizeof(URL_COMPONENTS)};
    components.dwHostNameLength = components.dwUrlPathLength = components.dwExtraInfoLength = DWORD(-1);
    if (!WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &components) ||
        (components.nScheme != INTERNET_SCHEME_HTTP && components.nScheme != INTERNET_SCHEME_HTTPS))
        throw CQVException(IDS_HTTP_OPEN_FAILED);

    const auto text = [](const wchar_t* start, DWORD length) { return std::wstring(start ? start : L"", length); };
    UrlParts parts;
    parts.Host = text(components.lpszHostName, components.dwHostNameLength);
    if (bracketedHost)
        parts.Host = *bracketedHost;
    // "::ffff:127.0.0.1" is the address 127.0.0.1, which a server that listens on IPv4 alone also answers.
    constexpr std::wstring_view kMappedIpv4 = L"::ffff:";
    if (StartsWithNoCase(parts.Host, kMappedIpv4) && parts.Host.find(L'.') != std::wstring::npos)
        parts.Host.erase(0, kMappedIpv4.size());
    parts.Port = components.nPort;
    parts.Secure = components.nScheme == INTERNET_SCHEME_HTTPS;
    parts.PathAndQuery = text(components.lpszUrlPath, components.dwUrlPathLength) +
                         text(components.lpszExtraInfo, components.dwExtraInfoLength);
    if (const size_t fragment = parts.PathAndQuery.find(L'#'); fragment != std::wstring::npos)
        parts.PathAndQuery.erase(fragment);
    if (parts.PathAndQuery.empty())
        parts.PathAndQuery = L"/";
    const size_t colon = userInfo.find(L':');
    parts.User = Unescaped(userInfo.substr(0, colon));
    parts.Password = colon == userInfo.npos ? std::wstring() : Unescaped(userInfo.substr(colon + 1));
    return parts;
}

std::wstring QueryHeader(HINTERNET request, DWORD what)
{
    DWORD size = 0;
    WinHttpQueryHeaders(request, what, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &size, WINHTTP_NO_HEADER_INDEX);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return {};
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (!WinHttpQueryHeaders(request, what, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &size, WINHTTP_NO_HEADER_INDEX))
        return {};
    value.resize(size / sizeof(wchar_t));
    return value;
}

DWORD QueryStatus(HINTERNET request)
{
    DWORD status = 0;
    DWORD size = sizeof(status);
    WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                        &status, &size, WINHTTP_NO_HEADER_INDEX);
    return status;
}

// The address that a redirect names, which may be relative to the one that was asked.
std::wstring ResolveAgainst(const std::wstring& base, const std::wstring& location)
{
    constexpr size_t kLongestUrl = 2084;
    std::wstring combined(kLongestUrl, L'\0');
    DWORD length = static_cast<DWORD>(combined.size());
    if (FAILED(UrlCombineW(base.c_str(), location.c_str(), combined.data(), &length, 0)))
        throw CQVException(IDS_HTTP_BAD_STATUS);
    combined.resize(length);
    return combined;
}
}

std::wstring FindHeader(std::wstring_view headers, std::wstring_view name)
{
    for (size_t start = 0; start < headers.size();)
    {
        const size_t end = std::min(headers.find(L'\n', start), headers.size());
        const std::wstring_view line = headers.substr(start, end - start);
        start = end + 1;
        const size_t colon = line.find(L':');
        if (colon != line.npos && EqualsNoCase(line.substr(0, colon), name))
            return std::wstring(TrimDataWhiteSpace(line.substr(colon + 1)));
    }
    return {};
}

HttpTransfer::~HttpTransfer()
{
    for (void* handle : m_open)
        WinHttpCloseHandle(handle);
}

void HttpTransfer::Abort()
{
    const std::lock_guard lock(m_mutex);
    m_aborted = true;
    // Closing the handles ends what waits on them.
    for (void* handle : m_open)
        WinHttpCloseHandle(handle);
    m_open.clear();
}

void HttpTransfer::RequireNotAborted() const
{
    if (m_aborted)
        throw TransferCancelled();
}

HttpResponse HttpTransfer::Run(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body)
{
    std::wstring currentUrl = NormalizeUrlSlashes(url);
    std::wstring currentMethod(method);
    for (int redirects = 0;; ++redirects)
    {
        HttpResponse response = Exchange(currentMethod, currentUrl, body);
        const std::wstring location = FindHeader(response.Headers, L"Location");
        if (response.Status < kFirstRedirect || response.Status > kLastRedirect || location.empty())
            return response;
        if (redirects == CurrentTransferLimits().Redirects)
            throw CQVException(IDS_TOO_MANY_REDIRECTS, std::to_wstring(CurrentTransferLimits().Redirects));

        // As browsers do: 301, 302 and 303 ask for the new address, only 307 and 308 repeat the request as it was.
        if (response.Status < kTemporaryRedirect)
        {
            currentMethod = L"GET";
            body = {};
        }
        currentUrl = ResolveAgainst(currentUrl, location);
    }
}

void* HttpTransfer::Keep(void* handle)
{
    const std::lock_guard lock(m_mutex);
    if (handle && m_aborted)
        WinHttpCloseHandle(handle);
    RequireNotAborted();
    if (!handle)
        throw CQVException(IDS_HTTP_OPEN_FAILED);
    m_open.push_back(handle);
    return handle;
}

void HttpTransfer::CloseAll()
{
    const std::lock_guard lock(m_mutex);
    // The last opened first: a request before its connection, a connection before its session.
    for (auto handle = m_open.rbegin(); handle != m_open.rend(); ++handle)
        WinHttpCloseHandle(*handle);
    m_open.clear();
}

HttpResponse HttpTransfer::Exchange(const std::wstring& method, const std::wstring& url,
                                    std::span<const std::uint8_t> body)
{
    const TransferLimits& limits = CurrentTransferLimits();
    const UrlParts parts = CrackUrl(url);
    const ScopeExit close([&] { CloseAll(); });

    void* const session = Keep(
        WinHttpOpen(L"qvdes6", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    const int connect = static_cast<int>(limits.ConnectMilliseconds);
    const int answer = static_cast<int>(limits.AnswerMilliseconds);
    WinHttpSetTimeouts(session, connect, connect, answer, answer);
    void* const connection = Keep(WinHttpConnect(session, parts.Host.c_str(), parts.Port, 0));
    void* const request =
        Keep(WinHttpOpenRequest(connection, method.c_str(), parts.PathAndQuery.c_str(), nullptr, WINHTTP_NO_REFERER,
                                WINHTTP_DEFAULT_ACCEPT_TYPES, parts.Secure ? WINHTTP_FLAG_SECURE : 0));
    // Each redirect is counted and checked here.
    DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof(policy));
    // Not every WinHTTP takes the time for the headers from the receiving time that the session was given.
    DWORD answerMilliseconds = limits.AnswerMilliseconds;
    WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &answerMilliseconds, sizeof(answerMilliseconds));

    SendAndReceive(request, body);
    HttpResponse response{.Status = QueryStatus(request)};
    // The user information of the address answers a server that asks who is there.
    if (response.Status == HTTP_STATUS_DENIED && !parts.User.empty())
    {
        DWORD schemes = 0;
        DWORD first = 0;
        DWORD target = 0;
        if (WinHttpQueryAuthSchemes(request, &schemes, &first, &target) &&
            WinHttpSetCredentials(request, target, first, parts.User.c_str(), parts.Password.c_str(), nullptr))
        {
            SendAndReceive(request, body);
            response.Status = QueryStatus(request);
        }
    }
    response.Headers = QueryHeader(request, WINHTTP_QUERY_RAW_HEADERS_CRLF);
    if (response.Status < kFirstRedirect || response.Status > kLastRedirect)
        ReadBody(request, response);
    return response;
}

void HttpTransfer::SendAndReceive(void* request, std::span<const std::uint8_t> body)
{
    const DWORD size = static_cast<DWORD>(body.size());
    const bool sent = WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                         const_cast<std::uint8_t*>(body.data()), size, size, 0);
    if (!sent)
        ThrowFailure(IDS_CONNECT_TIMED_OUT, CurrentTransferLimits().ConnectMilliseconds);
    if (!WinHttpReceiveResponse(request, nullptr))
        ThrowFailure(IDS_ANSWER_TIMED_OUT, CurrentTransferLimits().AnswerMilliseconds);
}

void HttpTransfer::ThrowFailure(UINT timeoutId, DWORD milliseconds) const
{
    const DWORD error = GetLastError();
    RequireNotAborted();
    if (IsTimeout(error))
        ThrowTimedOut(timeoutId, milliseconds);
    throw CQVException(IDS_HTTP_SEND_FAILED);
}

// What has arrived, as it arrives, so that a body beyond the limit is refused as soon as it passes it, having held
// the limit and a piece at most, whether or not the server named its length.
void HttpTransfer::ReadBody(void* request, HttpResponse& response)
{
    std::array<std::uint8_t, 64 * 1024> piece;
    for (;;)
    {
        DWORD available = 0;
        DWORD read = 0;
        const bool arrived =
            WinHttpQueryDataAvailable(request, &available) &&
            (available == 0 || WinHttpReadData(request, piece.data(), std::min<DWORD>(available, piece.size()), &read));
        if (!arrived)
            ThrowFailure(IDS_ANSWER_TIMED_OUT, CurrentTransferLimits().AnswerMilliseconds);
        RequireNotAborted();
        if (read == 0)
            return;
        response.Body.Append(std::span(piece).first(read));
    }
}
}
