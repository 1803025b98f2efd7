// One request and its response.
#include "data/fetch/HttpRequest.h"

#include "data/dialogs/TransferProgressDlg.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
constexpr DWORD kStatusOk = 200;
constexpr DWORD kStatusMethodNotAllowed = 405;
}

void CXMLHTTPRequestXMLHelper::Send(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body)
{
    m_response = RunTransfer(method, url, body);
}

bool CXMLHTTPRequestXMLHelper::MethodWasRefused() const
{
    return m_response.Status == kStatusMethodNotAllowed;
}

void CXMLHTTPRequestXMLHelper::RequireOk() const
{
    if (m_response.Status != kStatusOk)
        throw CQVException(IDS_HTTP_BAD_STATUS);
}
}
