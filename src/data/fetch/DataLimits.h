// How much report data the designer takes in: from a server, out of a compressed body or from a file.
#pragma once

#include <cstddef>

#include "Namespaces.h"

namespace ZERudov
{
// No report needs more data than this to find its fields, and a source that sends more, or a small compressed body
// that inflates to more, would otherwise take the machine's memory.
constexpr size_t kLargestDataSize = 256 * 1024 * 1024;

// kLargestDataSize, unless a test has lowered it so that it can pass it quickly.
size_t LargestDataSize();
void SetLargestDataSize(size_t bytes);

// Throws CQVException, naming the limit, when `size` is beyond it.
void RequireWithinDataLimit(size_t size);
}
