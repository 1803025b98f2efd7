// The checked build replaces new and delete: it fills fresh memory, guards each block's ends, and poisons freed
// blocks and holds them back, so that a misuse stops the process. Each module has a heap of its own.
#pragma once

#include <cstddef>

namespace QVPlatform
{
// The blocks that this module has allocated with new and not yet deleted; always 0 in the release build.
size_t LiveHeapBlocks();

// What a block of the C runtime's heap holds, seen from its start: a block that the new of a checked module (this one
// or another) has allocated, one that it has deleted and holds back, or anything else. Only the checked build tells.
enum class HeapBlockUse
{
    Other,
    Live,
    HeldBack,
};
HeapBlockUse UseOfHeapBlock(const void* start, size_t size);

// Stops the process if a block that is held back has been written to since it was deleted.
void VerifyFreedBlocks();
}
