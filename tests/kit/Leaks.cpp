// Counts what is alive before and after a piece of work.
#include "kit/Leaks.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/CheckedHeap.h"
#include "platform/Win32.h"

namespace QVTest
{
// Counts the GDI objects, windows and heap blocks that are alive, by asking the system afresh at
// each call instead of keeping a tally. ExpectNoLeaks runs a body twice and compares the counts of
// GDI objects and heap blocks from around the second run. The counts of windows and of the blocks
// in the process's heaps take no part in that check.
int CountGdiObjects()
{
    // Wine's GetGuiResources always answers 0, but its handles can be probed by their index.
    constexpr UINT_PTR kFirstIndex = 32, kLastIndex = 65534;
    int count = 0;
    for (UINT_PTR index = kFirstIndex; index <= kLastIndex; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int CountWindows()
{
    // EnumChildWindows visits the children's children as well.
    const WNDENUMPROC countWithChildren = [](HWND window, LPARAM counter) {
        // The counter is the address of the caller's total. A window with one child that has a
        // child of its own adds 1 here and 2 below.
        ++*reinterpret_cast<int*>(counter);
        EnumChildWindows(
            window,
            [](HWND, LPARAM inner) {
                ++*reinterpret_cast<int*>(inner);
                return TRUE;
            },
            counter);
        return TRUE;
    };
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), countWithChildren, reinterpret_cast<LPARAM>(&count));
    return count;
}

HeapBlocks CountHeapBlocks()
{
    // Given no room, the first call just answers how many heaps there are.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    HeapBlocks count{};
    for (const HANDLE heap : heaps)
    {
        if (!HeapLock(heap))
            continue;
        // Zeroed, because a null lpData tells HeapWalk to begin at the first block.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
        {
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY))
                continue;
            switch (QVPlatform::UseOfHeapBlock(entry.lpData, entry.cbData))
            {
            case QVPlatform::HeapBlockUse::Live: ++count.OfNew; break;
            case QVPlatform::HeapBlockUse::Other: ++count.Others; break;
            case QVPlatform::HeapBlockUse::HeldBack: break;
            }
        }
        HeapUnlock(heap);
    }
    return count;
}

void ExpectNoLeaks(const std::function<void()>& body)
{
    body();
    const int objectsBefore = CountGdiObjects();
    const size_t blocksBefore = QVPlatform::LiveHeapBlocks();
    body();
    // Read before the checks, so that a failure message cannot add to it.
    const size_t blocksAfter = QVPlatform::LiveHeapBlocks();
    EXPECT_LE(blocksAfter, blocksBefore) << "Heap blocks were not given back.";
    EXPECT_LE(CountGdiObjects(), objectsBefore) << "GDI objects were not given back.";
}
}
