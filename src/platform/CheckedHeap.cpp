// The allocator of the checked build.
#include "platform/CheckedHeap.h"

#include "platform/Faults.h"

#ifdef QV_CHECKED

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace QVPlatform
{
namespace
{
constexpr uint64_t kLiveMark = 0xA110CA7EDB10C0DE;
constexpr uint64_t kFreedMark = 0xF4EEDB10CF4EEDB1;
constexpr unsigned char kFreshByte = 0xCD;
// Eight of these are no valid address, so following a pointer out of a freed block crashes at once.
constexpr unsigned char kFreedByte = 0xDD;
// Larger blocks are filled only this far, and not held back.
constexpr size_t kLargestChecked = 16 * 1024;
constexpr size_t kHeldBlocks = 4096;

// Stands in front of each block; another copy of the mark follows the block.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header
{
    size_t Size;
    uint64_t Mark;

    unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
};

std::atomic<size_t> g_liveBlocks;
std::array<std::atomic<Header*>, kHeldBlocks> g_held;
std::atomic<size_t> g_nextHeld;

[[noreturn]] void Stop(const char* fault)
{
    std::fprintf(stderr, "checked heap: %s\n", fault);
    std::fflush(nullptr);
    __builtin_trap();
}

void VerifyPoison(Header& block)
{
    // All bytes are equal when the block equals itself moved by one.
    const unsigned char* data = block.Data();
    if (block.Size > 0 && (data[0] != kFreedByte || std::memcmp(data, data + 1, block.Size - 1) != 0))
        Stop("a block was written to after it was deleted");
}

void Retire(Header* block)
{
    if (block)
        VerifyPoison(*block);
    std::free(block);
}

void* Allocate(size_t size)
{
    if (HeapFaults().Fails())
        throw std::bad_alloc();
    constexpr size_t kOverhead = sizeof(Header) + sizeof kLiveMark;
    auto* block = static_cast<Header*>(size <= SIZE_MAX - kOverhead ? std::malloc(size + kOverhead) : nullptr);
    if (!block)
        throw std::bad_alloc();
    *block = {size, kLiveMark};
    std::memset(block->Data(), kFreshByte, std::min(size, kLargestChecked));
    std::memcpy(block->Data() + size, &kLiveMark, sizeof kLiveMark);
    ++g_liveBlocks;
    return block->Data();
}

void Free(void* data)
{
    if (!data)
        return;
    Header* block = static_cast<Header*>(data) - 1;
    if (block->Mark != kLiveMark)
        Stop(block->Mark == kFreedMark ? "a block was deleted twice"
                                       : "not a block from new, or written before its start");
    if (std::memcmp(block->Data() + block->Size, &kLiveMark, sizeof kLiveMark) != 0)
        Stop("a block was written past its end");

    --g_liveBlocks;
    block->Mark = kFreedMark;
    std::memset(data, kFreedByte, std::min(block->Size, kLargestChecked));
    if (block->Size > kLargestChecked)
        std::free(block);
    else
        Retire(g_held[g_nextHeld++ % kHeldBlocks].exchange(block));
}
}

size_t LiveHeapBlocks()
{
    return g_liveBlocks;
}

HeapBlockUse UseOfHeapBlock(const void* start, size_t size)
{
    if (size < sizeof(Header))
        return HeapBlockUse::Other;
    const uint64_t mark = static_cast<const Header*>(start)->Mark;
    return mark == kLiveMark ? HeapBlockUse::Live : mark == kFreedMark ? HeapBlockUse::HeldBack : HeapBlockUse::Other;
}

void VerifyFreedBlocks()
{
    for (std::atomic<Header*>& held : g_held)
        Retire(held.exchange(nullptr));
}
}

// The library's array and non-throwing forms call these.
void* operator new(size_t size)
{
    return QVPlatform::Allocate(size);
}

void operator delete(void* data) noexcept
{
    QVPlatform::Free(data);
}

void operator delete(void* data, size_t) noexcept
{
    QVPlatform::Free(data);
}

#else

size_t QVPlatform::LiveHeapBlocks()
{
    return 0;
}

QVPlatform::HeapBlockUse QVPlatform::UseOfHeapBlock(const void*, size_t)
{
    return HeapBlockUse::Other;
}

void QVPlatform::VerifyFreedBlocks() {}

#endif
