// Turns the body of a response into text.
#include "data/fetch/ResponseDecoding.h"

#include <cstring>

#include "data/fetch/Base64.h"
#include "data/fetch/Inflate.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace ZERudov
{
namespace
{
constexpr std::wstring_view kCompressionHeader = L"qv_zip_type";
constexpr std::wstring_view kEncodingHeader = L"qv_zip_encode";
constexpr std::wstring_view kContentEncodingHeader = L"Content-Encoding";

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::wstring FromUtf16(std::string_view bytes)
{
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text;
}

std::wstring DecodeCompressed(std::span<const std::uint8_t> body, std::wstring_view encoding)
{
    const std::string bytes =
        LooksLikeBase64(body) ? InflateResponse(DecodeBase64Leniently(body)) : InflateResponse(body);
    if (bytes.empty())
        throw CQVException(IDS_INFLATE_FAILED);

    if (encoding == L"utf-16" || encoding == L"utf16")
        return FromUtf16(bytes);
    return ToWide(bytes, encoding == L"utf-8" || encoding == L"utf8" ? CP_UTF8 : CP_ACP);
}

// A server may compress what it sends whatever the request offered, and an object may be stored compressed.
bool IsCompressedInTransfer(CBaseHTTPRequestXMLHelper& response)
{
    const std::wstring encoding = response.GetResponseHeader(kContentEncodingHeader);
    return EqualsNoCase(encoding, L"gzip") || EqualsNoCase(encoding, L"x-gzip") || EqualsNoCase(encoding, L"deflate");
}

std::wstring DecodePlain(std::span<const std::uint8_t> body)
{
    const std::string_view bytes(reinterpret_cast<const char*>(body.data()), body.size());
    if (bytes.starts_with(kUtf16Mark))
        return FromUtf16(bytes.substr(kUtf16Mark.size()));
    if (bytes.starts_with(kUtf16BigEndianMark))
        throw CQVException(IDS_UTF16_BIG_ENDIAN);
    if (bytes.starts_with(kUtf8Mark))
        return FromUtf8(bytes.substr(kUtf8Mark.size()));
    return ToWide(bytes, IsUtf8Text(bytes) ? CP_UTF8 : CP_ACP);
}
}

std::wstring DecodeHttpResponse(IqvTextDataAdaptorBase& adaptor, CBaseHTTPRequestXMLHelper& response)
{
    std::wstring text;
    adaptor.OnResponse(response, text);
    try
    {
        const bool compressed = !response.GetResponseHeader(kCompressionHeader).empty();
        std::span<const std::uint8_t> body = response.LockBody();
        const ScopeExit unlock([&] { response.UnlockBody(); });
        std::string inflated;
        if (IsCompressedInTransfer(response))
        {
            inflated = InflateResponse(body);
            if (inflated.empty())
                throw CQVException(IDS_INFLATE_FAILED);
            // The document is held once: the compressed body goes before it is decoded.
            response.UnlockBody();
            body = {reinterpret_cast<const std::uint8_t*>(inflated.data()), inflated.size()};
        }
        text = compressed ? DecodeCompressed(body, response.GetResponseHeader(kEncodingHeader)) : DecodePlain(body);
    }
    catch (const std::bad_alloc&)
    {
        throw CQVException(IDS_OUT_OF_MEMORY);
    }

    if (text.starts_with(L'\uFEFF'))
        text.erase(0, 1);
    return text;
}
}
