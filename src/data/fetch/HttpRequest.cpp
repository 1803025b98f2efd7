// One synchronous request through MSXML's request object.
#include "data/fetch/HttpRequest.h"

#include <array>

#include "data/Msxml.h"
#include "data/fetch/DataLimits.h"
#include "platform/Handles.h"
#include "platform/com/Bstr.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
constexpr LONG kNoStatus = 0;
constexpr LONG kStatusOk = 200;
constexpr LONG kStatusMethodNotAllowed = 405;

ComPtr<IXMLHTTPRequest> TryCreateXmlHttp()
{
    CLSID classId;
    ComPtr<IXMLHTTPRequest> request;
    if (SUCCEEDED(CLSIDFromProgID(L"Msxml2.XMLHTTP", &classId)))
        CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&request));
    return request;
}

void RegisterMsxml()
{
    const UniqueModule library = LoadSystemLibrary(L"msxml3.dll");
    if (const FARPROC registerServer = library ? GetProcAddress(library.get(), "DllRegisterServer") : nullptr)
        registerServer();
}

ComPtr<IXMLHTTPRequest> CreateXmlHttp()
{
    if (auto request = TryCreateXmlHttp())
        return request;
    RegisterMsxml();
    if (auto request = TryCreateXmlHttp())
        return request;
    throw CQVException(IDS_HTTP_CREATE_FAILED);
}
}

CXMLHTTPRequestXMLHelper::CXMLHTTPRequestXMLHelper() : m_request(CreateXmlHttp()) {}

CXMLHTTPRequestXMLHelper::~CXMLHTTPRequestXMLHelper() = default;

void CXMLHTTPRequestXMLHelper::Send(std::wstring_view method, std::wstring_view url, const Variant& body)
{
    const Variant asynchronous(false);
    if (FAILED(m_request->open(Bstr(method).Get(), Bstr(url).Get(), asynchronous, Variant(), Variant())))
        throw CQVException(IDS_HTTP_OPEN_FAILED);
    if (FAILED(m_request->send(body)))
        throw CQVException(IDS_HTTP_SEND_FAILED);
    if (FAILED(m_request->get_status(&m_status)))
        throw CQVException(IDS_HTTP_BAD_STATUS);
    m_isFileUrl = StartsWithNoCase(url, L"file:");
}

bool CXMLHTTPRequestXMLHelper::MethodWasRefused() const
{
    return m_status == kStatusMethodNotAllowed;
}

void CXMLHTTPRequestXMLHelper::RequireOk() const
{
    if (m_status != kStatusOk)
        throw CQVException(IDS_HTTP_BAD_STATUS);
}

void CXMLHTTPRequestXMLHelper::RequireReadable() const
{
    if (!m_isFileUrl || m_status != kNoStatus)
        RequireOk();
}

std::wstring CXMLHTTPRequestXMLHelper::GetAllResponseHeaders()
{
    Bstr headers;
    m_request->getAllResponseHeaders(headers.Put());
    return headers.Text();
}

std::wstring CXMLHTTPRequestXMLHelper::GetResponseHeader(std::wstring_view name)
{
    Bstr value;
    m_request->getResponseHeader(Bstr(name).Get(), value.Put());
    return value.Text();
}

std::span<const std::uint8_t> CXMLHTTPRequestXMLHelper::LockBody()
{
    Variant body;
    const HRESULT result = m_request->get_responseStream(body.Put());
    const ComPtr<IStream> stream = body.AsObject<IStream>();
    if (FAILED(result) || !stream)
        throw CQVException(IDS_HTTP_SEND_FAILED);

    // Piece by piece, so that a body beyond the limit is refused as soon as it passes it.
    std::array<std::uint8_t, 64 * 1024> piece;
    m_body.clear();
    for (ULONG read = 0; SUCCEEDED(stream->Read(piece.data(), piece.size(), &read)) && read > 0; read = 0)
    {
        RequireWithinDataLimit(m_body.size() + read);
        m_body.insert(m_body.end(), piece.begin(), piece.begin() + read);
    }
    return m_body;
}
}
