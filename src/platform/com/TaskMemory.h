// The owner of a block from the COM task allocator.
#pragma once

#include <memory>

#include "platform/Win32.h"

namespace QVPlatform
{
struct TaskMemoryDeleter
{
    void operator()(void* block) const { CoTaskMemFree(block); }
};

template <typename T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;
}
