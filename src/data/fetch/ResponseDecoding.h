// Turns the body of a response into text: plain with any of the usual encodings, or compressed as its headers say.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/extract/DataAdaptor.h"
#include "data/fetch/DataBuffer.h"

namespace ZERudov
{
// A finished response.
class CBaseHTTPRequestXMLHelper
{
public:
    virtual std::wstring GetAllResponseHeaders() = 0;

    // Empty when there is no such header.
    virtual std::wstring GetResponseHeader(std::wstring_view name) = 0;

    // The bytes are valid until UnlockBody.
    virtual std::span<const std::uint8_t> LockBody() = 0;
    virtual void UnlockBody() = 0;
    // While the body is locked, lets the room of its bytes before `offset` go; they are not read again.
    virtual void ReleaseBodyBefore(size_t /*offset*/) {}

protected:
    ~CBaseHTTPRequestXMLHelper() = default;
};

// Throws CQVException.
std::wstring DecodeHttpResponse(IqvTextDataAdaptorBase& adaptor, CBaseHTTPRequestXMLHelper& response);

// The text of a document's bytes, by its byte-order mark, as UTF-8 when they are that, else in the system's code page.
// The room of the bytes goes a piece at a time as they are decoded, so that the document is held once; they are not
// read again. Throws CQVException.
std::wstring DecodeDataBytes(DataBuffer& bytes);
}
