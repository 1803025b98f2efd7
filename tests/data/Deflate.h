// Compresses as a data server would.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <zlib.h>

namespace QVTest
{
using Bytes = std::vector<std::uint8_t>;

inline Bytes ZlibStream(std::string_view text)
{
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    Bytes bytes(size);
    compress(bytes.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    bytes.resize(size);
    return bytes;
}

// The zlib stream without its two bytes of header and four of checksum.
inline Bytes RawDeflate(std::string_view text)
{
    const Bytes stream = ZlibStream(text);
    return {stream.begin() + 2, stream.end() - 4};
}
}
