// Runs an operation with a fault at each position in turn: its first allocation or file call fails, then its second,
// and so on, until a run meets no fault. The checked build only.
#pragma once

#include <functional>

#include "platform/Faults.h"

namespace QVTest
{
using QVPlatform::FaultMode;

enum class FaultSource
{
    Heap,
    Files,
};

struct FaultRuns
{
    int Tried = 0;  // the fault positions that were tried
    int Failed = 0; // the runs whose operation reported a failure
};

// What the loop runs. The switch is on only during Operation.
struct FaultedOperation
{
    // Brings the state that each run starts from; its heap blocks are the ones a run must give back.
    std::function<void()> Prepare = [] {};
    // Answers whether the operation succeeded; an exception that reaches it is a failure reported to the caller.
    std::function<bool()> Operation;
    // Checks the state after a run, told whether the operation reported success.
    std::function<void(bool succeeded)> Check = [](bool) {};
    // Whether the heap blocks are counted; an operation that is known to keep some says why where it turns this off.
    bool CountBlocks = true;
    // For an operation whose failures must unwind without memory: the switch counts while they unwind too.
    bool CountsWhileUnwinding = false;
    // For a loop over many operations, whose full run takes in more of them instead: it tries the short form's
    // positions there too.
    bool SampledInFullRun = false;
};

// The short form tries about this many positions, spread over the whole range; QV_FULL=1 tries every one. The heap
// blocks of new, in every module, must be no more after each Prepare than after the second.
FaultRuns RunWithFaults(FaultSource source, FaultMode mode, const FaultedOperation& run, int shortForm = 12);
}
