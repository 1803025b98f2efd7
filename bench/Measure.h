// What the benchmarks share. They judge ratios, which carry over from one machine to another as times do not.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/Win32.h"

#include <psapi.h>

namespace QVBench
{
// The row of the index-th of many controls laid out in rows of perRow.
inline int RowOf(int index, int perRow)
{
    return index / perRow;
}

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median of several runs, which neither a lucky run nor one that the rest of the machine disturbed decides.
double Seconds(auto&& work, int runs = 5)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

constexpr double kMegabyte = 1024 * 1024;

// The most that the process has held since it started, so measure the modest things first.
inline double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PeakWorkingSetSize) / kMegabyte;
}

// The bytes that the process's heaps hand out at this moment, whoever asked for them: the C runtime, COM and GDI
// all allocate from them.
inline double HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    double bytes = 0;
    for (const HANDLE heap : heaps)
    {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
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

    // A figure that has a limit of its own, not a baseline.
    void AtMost(const char* name, double measured, double limit)
    {
        const bool kept = measured <= limit;
        std::printf("%-48s %9.0f (limit %g)%s\n", name, measured, limit, kept ? "" : "  OVER");
        m_allKept = m_allKept && kept;
    }

    int ExitCode() const { return m_allKept ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    bool m_allKept = true;
};
}
