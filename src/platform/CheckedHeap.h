// The checked build replaces new and delete: it fills fresh memory, guards each block's ends, and poisons freed
// blocks and holds them back, so that a misuse stops the process. Each module has a heap of its own.
#pragma once

#include <cstddef>

namespace QVPlatform
{
// The blocks that this module has allocated with new and not yet deleted; always 0 in the release build.
size_t LiveHeapBlocks();

// Stops the process if a block that is held back has been written to since it was deleted.
void VerifyFreedBlocks();
}
