// One request and its response, as the decoding of report data sees them.
#pragma once

#include "data/fetch/HttpTransfer.h"
#include "data/fetch/ResponseDecoding.h"

namespace ZERudov
{
// Every failure is thrown as a CQVException.
class CXMLHTTPRequestXMLHelper final : public CBaseHTTPRequestXMLHelper
{
public:
    // Returns when the server has answered, the transfer's time has run out or the user has cancelled it; the
    // designer's windows are painted meanwhile. The body is the request's, and may be empty.
    void Send(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body = {});

    bool MethodWasRefused() const;
    void RequireOk() const;

    std::wstring GetAllResponseHeaders() override { return m_response.Headers; }
    std::wstring GetResponseHeader(std::wstring_view name) override { return FindHeader(m_response.Headers, name); }
    // The body was counted against LargestDataSize as it arrived.
    std::span<const std::uint8_t> LockBody() override { return m_response.Body.Bytes(); }
    void UnlockBody() override { m_response.Body.Clear(); }

private:
    HttpResponse m_response;
};
}
