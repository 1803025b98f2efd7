// Checks that GDI objects, windows and heap blocks are given back.
#pragma once

#include <cstddef>
#include <functional>

namespace QVTest
{
int CountGdiObjects();
// The windows of this thread, children included.
int CountWindows();
// The blocks in use in every heap of the process, those of the loaded libraries included. Blocks that the new of a
// checked module holds back after their delete are left out.
struct HeapBlocks
{
    size_t OfNew;  // allocated by the new of a checked module: the test program's or a library's
    size_t Others; // from anything else: the system's libraries, SysAllocString, CoTaskMemAlloc and the like
};
HeapBlocks CountHeapBlocks();

// Runs the body once to fill caches, and again to count. It fails the test when that run keeps a GDI object of the
// process or a heap block of the test program (a loaded library has a heap of its own).
void ExpectNoLeaks(const std::function<void()>& body);
}
