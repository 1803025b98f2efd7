// The length of the seeded random runs: short by default, in full when the environment has QV_FULL=1. A run that
// failed is replayed with its seed in QV_SEED.
#pragma once

#include <cstdlib>

namespace QVTest
{
inline int Iterations(int shortRun, int fullRun)
{
    const char* full = std::getenv("QV_FULL");
    return full && *full == '1' ? fullRun : shortRun;
}

inline unsigned Seed(unsigned fallback)
{
    const char* seed = std::getenv("QV_SEED");
    return seed && *seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : fallback;
}
}
