// Turns the body of a response into text.
#include "data/fetch/ResponseDecoding.h"

#include <algorithm>
#include <cstring>
#include <functional>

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

// A server may compress what it sends whatever the request offered, and an object may be stored compressed.
bool IsCompressedInTransfer(CBaseHTTPRequestXMLHelper& response)
{
    const std::wstring encoding = response.GetResponseHeader(kContentEncodingHeader);
    return EqualsNoCase(encoding, L"gzip") || EqualsNoCase(encoding, L"x-gzip") || EqualsNoCase(encoding, L"deflate");
}

DataBuffer Inflated(std::span<const std::uint8_t> bytes)
{
    DataBuffer inflated = InflateResponse(bytes);
    if (inflated.Size() == 0)
        throw CQVException(IDS_INFLATE_FAILED);
    return inflated;
}

// Told how far the body has been decoded, from its start; what lies before is not read again.
using DecodedUpTo = std::function<void(size_t offset)>;

// The body is decoded a piece at a time into a text that is set aside once, and each piece goes as soon as it is
// decoded, so that the document is held once: the body and its text together hold little more than the text.
constexpr size_t kPieceBytes = 1024 * 1024;

// Where a piece that begins a character at `start` ends, so that the pieces decode as the whole would: before the
// first byte of a character, at most kPieceBytes on.
size_t PieceEnd(std::string_view bytes, size_t start, UINT codePage)
{
    const size_t most = start + kPieceBytes;
    if (most >= bytes.size())
        return bytes.size();
    if (codePage == CP_UTF8)
    {
        // A continuation byte goes with the character before it; a run of nothing else is of bytes that stand alone.
        const auto continues = [&](size_t at) { return (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80; };
        size_t cut = most;
        while (cut > start && continues(cut))
            --cut;
        return cut > start ? cut : most;
    }
    // In a code page of two-byte characters their lead bytes show where each begins.
    size_t cut = start;
    while (cut < most)
        cut += IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[cut])) ? 2 : 1;
    return std::min(cut, bytes.size());
}

// `bytes` begin at `offset` in the body.
std::wstring ToWideInPieces(std::string_view bytes, size_t offset, UINT codePage, const DecodedUpTo& decodedUpTo)
{
    std::wstring text;
    text.reserve(bytes.size()); // a byte gives a character at most
    for (size_t start = 0; start < bytes.size();)
    {
        const size_t end = PieceEnd(bytes, start, codePage);
        text += ToWide(bytes.substr(start, end - start), codePage);
        decodedUpTo(offset + end);
        start = end;
    }
    return text;
}

std::wstring FromUtf16InPieces(std::string_view bytes, size_t offset, const DecodedUpTo& decodedUpTo)
{
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    for (size_t start = 0; start < text.size(); start += kPieceBytes)
    {
        const size_t length = std::min(kPieceBytes, text.size() - start);
        std::memcpy(text.data() + start, bytes.data() + start * sizeof(wchar_t), length * sizeof(wchar_t));
        decodedUpTo(offset + (start + length) * sizeof(wchar_t));
    }
    return text;
}

std::wstring DecodePlain(std::span<const std::uint8_t> body, const DecodedUpTo& decodedUpTo)
{
    const std::string_view bytes(reinterpret_cast<const char*>(body.data()), body.size());
    if (bytes.starts_with(kUtf16Mark))
        return FromUtf16InPieces(bytes.substr(kUtf16Mark.size()), kUtf16Mark.size(), decodedUpTo);
    if (bytes.starts_with(kUtf16BigEndianMark))
        throw CQVException(IDS_UTF16_BIG_ENDIAN);
    if (bytes.starts_with(kUtf8Mark))
        return ToWideInPieces(bytes.substr(kUtf8Mark.size()), kUtf8Mark.size(), CP_UTF8, decodedUpTo);
    return ToWideInPieces(bytes, 0, IsUtf8Text(bytes) ? CP_UTF8 : CP_ACP, decodedUpTo);
}

// What the data server compressed, in the encoding that its header names.
std::wstring DecodeZipped(DataBuffer& inflated, std::wstring_view encoding)
{
    const std::string_view bytes(reinterpret_cast<const char*>(inflated.Bytes().data()), inflated.Size());
    const DecodedUpTo decodedUpTo = [&](size_t offset) { inflated.ReleaseBefore(offset); };
    if (encoding == L"utf-16" || encoding == L"utf16")
        return FromUtf16InPieces(bytes, 0, decodedUpTo);
    return ToWideInPieces(bytes, 0, encoding == L"utf-8" || encoding == L"utf8" ? CP_UTF8 : CP_ACP, decodedUpTo);
}

std::wstring WithoutByteOrderMark(std::wstring text)
{
    if (text.starts_with(L'\uFEFF'))
        text.erase(0, 1);
    return text;
}
}

std::wstring DecodeHttpResponse(IqvTextDataAdaptorBase& adaptor, CBaseHTTPRequestXMLHelper& response)
{
    std::wstring text;
    adaptor.OnResponse(response, text);
    try
    {
        const bool zipped = !response.GetResponseHeader(kCompressionHeader).empty();
        std::span<const std::uint8_t> body = response.LockBody();
        const ScopeExit unlock([&] { response.UnlockBody(); });
        DecodedUpTo decodedUpTo = [&](size_t offset) { response.ReleaseBodyBefore(offset); };
        // The document is held once: each form of it goes as soon as the next is made, and the last goes a piece at
        // a time as it is decoded.
        DataBuffer inflated;
        if (IsCompressedInTransfer(response))
        {
            inflated = Inflated(body);
            response.UnlockBody();
            body = inflated.Bytes();
            decodedUpTo = [&](size_t offset) { inflated.ReleaseBefore(offset); };
        }
        if (zipped)
        {
            DataBuffer unzipped = LooksLikeBase64(body) ? Inflated(DecodeBase64Leniently(body)) : Inflated(body);
            inflated.Clear();
            response.UnlockBody();
            text = DecodeZipped(unzipped, response.GetResponseHeader(kEncodingHeader));
        }
        else
        {
            text = DecodePlain(body, decodedUpTo);
        }
    }
    catch (const std::bad_alloc&)
    {
        throw CQVException(IDS_OUT_OF_MEMORY);
    }
    return WithoutByteOrderMark(std::move(text));
}

std::wstring DecodeDataBytes(DataBuffer& bytes)
try
{
    return WithoutByteOrderMark(DecodePlain(bytes.Bytes(), [&](size_t offset) { bytes.ReleaseBefore(offset); }));
}
catch (const std::bad_alloc&)
{
    throw CQVException(IDS_OUT_OF_MEMORY);
}
}
