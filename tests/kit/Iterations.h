// The length of the seeded random runs: short by default, in full when the environment has QV_FULL=1.
#pragma once

#include <cstdlib>

namespace QVTest
{
inline int Iterations(int shortRun, int fullRun)
{
    const char* full = std::getenv("QV_FULL");
    return full && *full == '1' ? fullRun : shortRun;
}
}
