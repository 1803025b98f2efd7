// Counts what is alive before and after a piece of work.
#include "kit/Leaks.h"

#include <gtest/gtest.h>

#include "platform/CheckedHeap.h"
#include "platform/Win32.h"

namespace QVTest
{
int CountGdiObjects()
{
    // Wine's GetGuiResources always answers 0, but its handles can be probed by their index.
    constexpr UINT_PTR kFirstIndex = 32, kLastIndex = 65534;
    int count = 0;
    for (UINT_PTR index = kFirstIndex; index <= kLastIndex; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

void ExpectNoLeaks(const std::function<void()>& body)
{
    body();
    const int objectsBefore = CountGdiObjects();
    const size_t blocksBefore = QVPlatform::LiveHeapBlocks();
    body();
    const size_t blocksAfter = QVPlatform::LiveHeapBlocks();
    EXPECT_LE(blocksAfter, blocksBefore) << "Heap blocks were not given back.";
    EXPECT_LE(CountGdiObjects(), objectsBefore) << "GDI objects were not given back.";
}
}
