// Checks that GDI objects and heap blocks are given back.
#pragma once

#include <functional>

namespace QVTest
{
int CountGdiObjects();

// Runs the body once to fill caches, and again to count. It fails the test when that run keeps a GDI object of the
// process or a heap block of the test program (a loaded library has a heap of its own).
void ExpectNoLeaks(const std::function<void()>& body);
}
