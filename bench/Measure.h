// What the benchmarks share. They judge ratios, which carry over from one machine to another as times do not.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/Win32.h"

#include <psapi.h>

namespace QVBench
{
// The shortest of several runs, which is the one that the rest of the machine has disturbed least.
double Seconds(auto&& work, int runs = 3)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

constexpr double kMegabyte = 1024 * 1024;

// The most that the process has held since it started, so measure the modest things first.
inline double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PeakWorkingSetSize) / kMegabyte;
}

// Ends the benchmark when the work being measured has gone wrong.
inline void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// Prints one line for each ratio and remembers whether all have kept their limits.
class Scorecard
{
public:
    void Ratio(const char* name, double measured, double baseline, double limit)
    {
        const double ratio = measured / baseline;
        const bool kept = ratio <= limit;
        std::printf("%-48s %9.3f / %9.3f = %6.2f (limit %g)%s\n", name, measured, baseline, ratio, limit,
                    kept ? "" : "  OVER");
        m_allKept = m_allKept && kept;
    }

    int ExitCode() const { return m_allKept ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    bool m_allKept = true;
};
}
