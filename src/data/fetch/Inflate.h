// Inflates the compressed body of a response.
#pragma once

#include "data/fetch/DataBuffer.h"
#include <cstdint>
#include <span>

namespace ZERudov
{
// Takes a zlib or gzip stream, or raw deflate data. Data that is damaged or cut short yields nothing. The output grows
// in place, never copied, so that it is held once. Throws CQVException as soon as it would pass LargestDataSize.
DataBuffer InflateResponse(std::span<const std::uint8_t> bytes);
}
