// The loop over fault positions.
#include "kit/Faults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "kit/Iterations.h"
#include "kit/Leaks.h"
#include "platform/CheckedHeap.h"
#include "platform/Win32.h"

namespace QVTest
{
#ifdef QV_CHECKED
namespace
{
using QVPlatform::FaultSwitch;

using ShareFaults = void (*)(FaultSwitch*, FaultSwitch*);

// The engine library counts with this program's switches, so that N runs over both modules.
void ShareWithEngine()
{
    static const bool shared = [] {
        const HMODULE engine = GetModuleHandleW(L"qvegn6.dll");
        const auto share =
            engine ? reinterpret_cast<ShareFaults>(reinterpret_cast<void*>(GetProcAddress(engine, "QVShareFaults")))
                   : nullptr;
        if (share)
            share(&QVPlatform::HeapFaults(), &QVPlatform::FileFaults());
        return share != nullptr;
    }();
    if (!shared)
        throw std::runtime_error("The engine library has no fault switches: is it the checked build?");
}

FaultSwitch& SwitchOf(FaultSource source)
{
    return source == FaultSource::Heap ? QVPlatform::HeapFaults() : QVPlatform::FileFaults();
}

int64_t g_position = 0;

// A fault that reaches a noexcept path ends the process: it says where, and stops so that a debugger can show the
// stack.
[[noreturn]] void StopAtTermination()
{
    std::fprintf(stderr, "terminated at fault position %lld\n", static_cast<long long>(g_position));
    QVPlatform::PrintStack();
    __builtin_trap();
}

// So does a failed check of the standard library, which aborts.
void StopAtAbort(int)
{
    StopAtTermination();
}

// Runs the operation once with the switch armed at that position; answers whether the operation succeeded.
bool RunArmed(FaultSwitch& faults, int64_t nth, FaultMode mode, const FaultedOperation& run)
{
    g_position = nth;
    const std::terminate_handler previous = std::set_terminate(StopAtTermination);
    const auto previousAbort = std::signal(SIGABRT, StopAtAbort);
    // What an earlier call left would stand in for the run's own error information.
    SetErrorInfo(0, nullptr);
    faults.Arm(nth, mode, run.CountsWhileUnwinding);
    bool succeeded = false;
    try
    {
        succeeded = run.Operation();
    }
    catch (...)
    {
    }
    faults.Disarm();
    std::signal(SIGABRT, previousAbort);
    std::set_terminate(previous);
    return succeeded;
}
}

FaultRuns RunWithFaults(FaultSource source, FaultMode mode, const FaultedOperation& run, int shortForm)
{
    ShareWithEngine();
    FaultSwitch& faults = SwitchOf(source);

    // A run without a fault fills the caches and counts the calls.
    run.Prepare();
    EXPECT_TRUE(RunArmed(faults, std::numeric_limits<int64_t>::max(), FaultMode::Transient, run))
        << "The operation fails without a fault.";
    const int64_t calls = faults.Calls();
    run.Check(true);

    // The short form tries the middle of each of its parts of the range, and ends with the range: that the operation
    // runs to its end once no fault is met, the run without a fault has shown. Both forms begin with the first two
    // positions, whose failures fill the caches of the failure paths: the count of blocks starts after them.
    const bool full = Iterations(0, 1) != 0 && !run.SampledInFullRun;
    const int64_t stride = full ? 1 : std::max<int64_t>(1, calls / shortForm);
    const int64_t middle = 1 + (stride - 1) / 2;
    constexpr int64_t kCacheFilling = 2;
    const auto next = [&](int64_t nth) {
        if (nth < kCacheFilling)
            return nth + 1;
        return nth < middle ? middle : middle + ((nth - middle) / stride + 1) * stride;
    };
    FaultRuns runs;
    size_t blocksAtStart = 0;
    int checksRecorded = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    for (int64_t nth = 1;; nth = next(nth))
    {
        SCOPED_TRACE(testing::Message() << (mode == FaultMode::Transient ? "transient" : "persistent") << " fault "
                                        << nth << " of " << calls << " calls");
        run.Prepare();
        const size_t blocks = run.CountBlocks ? CountHeapBlocks().OfNew : 0;
        // The first failure may fill the caches of the failure's own path. What the test framework recorded of a
        // failed check holds blocks too: the count starts again after it, so that one fault is told once.
        const int recorded = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        if (nth <= kCacheFilling || recorded != std::exchange(checksRecorded, recorded))
            blocksAtStart = nth <= kCacheFilling ? std::max(blocksAtStart, blocks) : blocks;
        else
            EXPECT_LE(blocks, blocksAtStart) << "A run before this one kept heap blocks; "
                                             << QVPlatform::LiveHeapBlocks() << " of them are this program's.";
        const bool succeeded = RunArmed(faults, nth, mode, run);
        const bool met = faults.Met();
        run.Check(succeeded);
        runs.Tried += met;
        runs.Failed += !succeeded;
        if (!met || testing::Test::HasFatalFailure() || nth > 4 * calls + 100 || (!full && next(nth) > calls))
            break;
    }
    // A loop that met no fault has tried nothing: a switch that counts nothing would pass every check.
    EXPECT_GT(runs.Tried, 0) << "No fault position was met in " << calls << " calls.";
    return runs;
}
#else
FaultRuns RunWithFaults(FaultSource, FaultMode, const FaultedOperation&, int)
{
    throw std::logic_error("Only the checked build has fault switches.");
}
#endif
}
