// Inflates the compressed body of a response with zlib.
#include "data/fetch/Inflate.h"

#include <array>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/ScopeExit.h"

namespace ZERudov
{
namespace
{
// Appends all that the input yields. Z_OK when the stream has ended, Z_BUF_ERROR when it was cut short, else zlib's
// error.
int Feed(z_stream& stream, std::span<const std::uint8_t> input, DataBuffer& output)
{
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    std::array<std::uint8_t, 16 * 1024> chunk;
    int status = Z_OK;
    while (status == Z_OK)
    {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // The buffer refuses what would pass the limit, before it has held more.
        output.Append(std::span(chunk).first(chunk.size() - stream.avail_out));
    }
    return status == Z_STREAM_END ? Z_OK : status;
}

// `windowBits` as inflateInit2 takes them: positive for a zlib stream, negative for raw deflate data.
int Inflate(int windowBits, std::span<const std::uint8_t> input, DataBuffer& output)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return Z_MEM_ERROR;
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Feed(stream, input, output);
}
}

DataBuffer InflateResponse(std::span<const std::uint8_t> bytes)
{
    DataBuffer output;
    // A zlib or a gzip header, whichever the stream has.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    int status = Inflate(kZlibOrGzip, bytes, output);
    if (status == Z_DATA_ERROR)
    {
        // No zlib header: raw deflate data.
        output.Clear();
        status = Inflate(-MAX_WBITS, bytes, output);
    }
    // A stream cut short may have lost any part of the document, its end or more.
    if (status != Z_OK)
        output.Clear();
    return output;
}
}
