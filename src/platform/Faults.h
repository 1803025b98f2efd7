// Failures that the checked build makes on request: the Nth allocation of new, or the Nth call that touches a template
// file, fails as a real one would. Tests use them to see that every operation survives failure from below. The release
// build has no switches, and its checks are constants.
#pragma once

#include <cstdint>

namespace QVPlatform
{
enum class FaultMode
{
    Transient,  // only the Nth call fails
    Persistent, // the Nth call and every one after it fail
};

// Counts the calls of one thread from the moment it is armed. Allocations must be able to ask it, so it allocates
// nothing itself.
class FaultSwitch
{
public:
    // The next call is the first. Nothing is counted while an exception is in flight unless `whileUnwinding` says so:
    // a destructor that allocates then cannot fail without ending the process, and a second failure is not the one
    // under test; an operation whose unwinding must need no memory is tried with it.
    void Arm(int64_t nth, FaultMode mode, bool whileUnwinding = false);
    void Disarm();
    // Counts a call; true when it must fail.
    bool Fails();
    // Whether a call failed since the switch was armed.
    bool Met() const { return m_met; }
    // The calls counted since the switch was armed.
    int64_t Calls() const { return m_calls; }

private:
    friend class FaultsPaused;
    friend class FaultsResumed;

    // Of the module that armed the switch, whose operation calls into the others: an exception on its way there is
    // in flight for them too.
    int (*m_exceptionsInFlight)() = nullptr;
    unsigned long m_thread = 0;
    int m_paused = 0;
    int64_t m_nth = 0;
    int64_t m_calls = 0;
    FaultMode m_mode = FaultMode::Transient;
    bool m_whileUnwinding = false;
    bool m_met = false;
};

#ifdef QV_CHECKED
// The switches of this module: the new of the checked heap, and the engine's file access.
FaultSwitch& HeapFaults();
FaultSwitch& FileFaults();
// Makes this module obey another module's switches, so that one count runs over every module of the process.
void ShareFaults(FaultSwitch& heap, FaultSwitch& files);

// Prints the modules and offsets of the calls under way, for addr2line: a fault that ends the process says where.
void PrintStack();

// A file call that the switch fails answers as the system does for a full disk.
bool FileCallFails();

// Within this scope the heap's switch counts nothing, for code that must not fail and that a library makes allocate.
class FaultsPaused
{
public:
    FaultsPaused() { ++HeapFaults().m_paused; }
    FaultsPaused(const FaultsPaused&) = delete;
    FaultsPaused& operator=(const FaultsPaused&) = delete;
    ~FaultsPaused() { --HeapFaults().m_paused; }
};

// Within a paused scope, the heap's switch counts again: for what stands for the user's own act, such as the click
// of a test's script that the harness runs paused inside a modal loop.
class FaultsResumed
{
public:
    FaultsResumed() : m_paused(HeapFaults().m_paused) { HeapFaults().m_paused = 0; }
    FaultsResumed(const FaultsResumed&) = delete;
    FaultsResumed& operator=(const FaultsResumed&) = delete;
    ~FaultsResumed() { HeapFaults().m_paused = m_paused; }

private:
    int m_paused;
};
#else
class FaultsPaused
{
public:
    FaultsPaused() {}
};

class FaultsResumed
{
public:
    FaultsResumed() {}
};

constexpr bool FileCallFails()
{
    return false;
}
#endif
}
