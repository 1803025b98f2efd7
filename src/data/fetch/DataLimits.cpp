// How much report data the designer takes in.
#include "data/fetch/DataLimits.h"

#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
size_t g_largestDataSize = kLargestDataSize;
TransferLimits g_transferLimits;
}

const TransferLimits& CurrentTransferLimits()
{
    // A reference to the shared value: a caller that keeps it sees later changes.
    return g_transferLimits;
}

void SetTransferLimits(const TransferLimits& limits)
{
    g_transferLimits = limits;
}

size_t LargestDataSize()
{
    return g_largestDataSize;
}

void SetLargestDataSize(size_t bytes)
{
    g_largestDataSize = bytes;
}

void RequireWithinDataLimit(size_t size)
{
    constexpr size_t kBytesPerMegabyte = 1024 * 1024;
    // A size equal to the limit passes. The message counts whole megabytes: the default limit
    // reads 256, and one below a megabyte would read 0.
    if (size > g_largestDataSize)
        throw CQVException(IDS_DATA_TOO_LARGE, std::to_wstring(g_largestDataSize / kBytesPerMegabyte));
}
}
