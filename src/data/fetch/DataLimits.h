// How much report data the designer takes in: from a server, out of a compressed body or from a file.
#pragma once

#include <cstddef>

#include "platform/Win32.h"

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

// How long a source may keep the designer waiting, and how often it may send it elsewhere. A transfer that takes
// longer than a moment shows its progress, with a button that cancels it.
struct TransferLimits
{
    DWORD ConnectMilliseconds = 15'000;   // to find the server and be accepted
    DWORD AnswerMilliseconds = 30'000;    // for each piece of the answer, headers or body, after the request
    DWORD TransferMilliseconds = 120'000; // for the whole transfer, redirects included
    int Redirects = 10;
    DWORD ProgressDelayMilliseconds = 1'500;
};

// The limits above, unless a test has lowered them.
const TransferLimits& CurrentTransferLimits();
void SetTransferLimits(const TransferLimits& limits);
}
