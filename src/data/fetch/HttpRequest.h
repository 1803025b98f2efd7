// One synchronous request through MSXML's request object, and its response.
#pragma once

#include "data/fetch/ResponseDecoding.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"

#include <vector>

struct IXMLHTTPRequest;

namespace ZERudov
{
// Every failure is thrown as a CQVException.
class CXMLHTTPRequestXMLHelper final : public CBaseHTTPRequestXMLHelper
{
public:
    CXMLHTTPRequestXMLHelper();
    ~CXMLHTTPRequestXMLHelper();

    // Returns when the server has answered. The body is nothing, a text or an array of bytes.
    void Send(std::wstring_view method, std::wstring_view url, const Variant& body = {});

    bool MethodWasRefused() const;
    void RequireOk() const;

    // Also content with a "file:" URL, which has no status to report.
    void RequireReadable() const;

    std::wstring GetAllResponseHeaders() override;
    std::wstring GetResponseHeader(std::wstring_view name) override;
    // Throws when the body is beyond LargestDataSize.
    std::span<const std::uint8_t> LockBody() override;
    void UnlockBody() override { m_body = {}; }

private:
    ComPtr<IXMLHTTPRequest> m_request;
    std::vector<std::uint8_t> m_body;
    LONG m_status = 0;
    bool m_isFileUrl = false;
};
}
