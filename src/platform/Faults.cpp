// The fault switches of the checked build.
#include "platform/Faults.h"

#ifdef QV_CHECKED

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>

#include "platform/Win32.h"

namespace QVPlatform
{
namespace
{
FaultSwitch g_ownHeap;
FaultSwitch g_ownFiles;
// Both pointers start at this module's own switches and are set up at compile time, so an
// allocation during static initialisation already finds a valid switch.
std::atomic<FaultSwitch*> g_heap = &g_ownHeap;
std::atomic<FaultSwitch*> g_files = &g_ownFiles;

int ExceptionsInFlight()
{
    return std::uncaught_exceptions();
}
}

void FaultSwitch::Arm(int64_t nth, FaultMode mode, bool whileUnwinding)
{
    // Zero turns counting off while the other fields change; m_nth is written last because it
    // turns the switch on.
    m_nth = 0;
    m_calls = 0;
    m_mode = mode;
    m_whileUnwinding = whileUnwinding;
    m_met = false;
    m_exceptionsInFlight = ExceptionsInFlight;
    m_thread = GetCurrentThreadId();
    m_nth = nth;
}

void FaultSwitch::Disarm()
{
    // Met() and Calls() keep their values, so they can still be read after disarming.
    m_nth = 0;
}

bool FaultSwitch::Fails()
{
    // Other threads (a test's watchdog, the system's) are not the operation under test.
    if (m_nth <= 0 || m_paused > 0 || GetCurrentThreadId() != m_thread)
        return false;
    // Looks at this module's runtime and at that of the module that armed the switch. The function
    // pointer is set by then, because an unarmed switch has already returned above.
    if (!m_whileUnwinding && (std::uncaught_exceptions() > 0 || m_exceptionsInFlight() > 0))
        return false;
    ++m_calls;
    // With m_nth at 3, Transient fails call 3 alone, while Persistent fails calls 3, 4, 5 and so
    // on.
    const bool fails = m_mode == FaultMode::Persistent ? m_calls >= m_nth : m_calls == m_nth;
    m_met = m_met || fails;
    return fails;
}

FaultSwitch& HeapFaults()
{
    return *g_heap;
}

FaultSwitch& FileFaults()
{
    return *g_files;
}

void ShareFaults(FaultSwitch& heap, FaultSwitch& files)
{
    // The switches are kept by address, so they must outlive their use by this module.
    g_heap = &heap;
    g_files = &files;
    // Each module has a runtime of its own. A fault that reaches a noexcept path stops here, where a debugger shows
    // the stack, rather than in abort.
    std::set_terminate([] {
        std::fputs("terminated under a fault switch\n", stderr);
        PrintStack();
        __builtin_trap();
    });
}

void PrintStack()
{
    constexpr USHORT kDeepest = 48;
    std::array<void*, kDeepest> frames{};
    // Skips one frame, that of PrintStack itself.
    const USHORT count = RtlCaptureStackBackTrace(1, kDeepest, frames.data(), nullptr);
    for (USHORT frame = 0; frame < count; ++frame)
    {
        HMODULE module = nullptr;
        std::array<wchar_t, MAX_PATH> name{L'?'};
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(frames[frame]), &module);
        GetModuleFileNameW(module, name.data(), MAX_PATH);
        std::fprintf(
            stderr, "  %ls +0x%llx\n", name.data(),
            static_cast<unsigned long long>(static_cast<char*>(frames[frame]) - reinterpret_cast<char*>(module)));
    }
    std::fflush(nullptr);
}

bool FileCallFails()
{
    if (!FileFaults().Fails())
        return false;
    // Set only for a failed call, so that a caller asking GetLastError finds a reason as after a
    // real failure.
    SetLastError(ERROR_DISK_FULL);
    return true;
}
}

#endif
