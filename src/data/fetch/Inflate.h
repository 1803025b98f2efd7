// Inflates the compressed body of a response.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Namespaces.h"

namespace ZERudov
{
// Takes a zlib or gzip stream, or raw deflate data. Data that is damaged or cut short yields nothing.
// Throws CQVException as soon as the output would pass LargestDataSize.
std::string InflateResponse(std::span<const std::uint8_t> bytes);
}
