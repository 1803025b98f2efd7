// Where a long run was when it failed, crashed or hung.
#include "soak/Soak.h"

#include <cstdio>

#include "platform/Boundary.h"
#include "platform/Text.h"
#include "platform/Win32.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"

namespace QVTest
{
namespace
{
// Read by ReportCrash on whichever thread crashed, hence atomic. It is null again once the log is
// destroyed.
std::atomic<const StepLog*> g_current;
std::map<std::string, int> g_shown;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception)
{
    if (const StepLog* const log = g_current.load())
    {
        std::fprintf(stderr, "Exception 0x%08lx in %s\n",
                     static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode), log->Where().c_str());
        std::fflush(stderr);
    }
    // Goes on to the system's own crash handling after the report.
    return EXCEPTION_CONTINUE_SEARCH;
}
}

std::wstring LastErrorText()
{
    QVPlatform::ComPtr<IErrorInfo> info;
    QVPlatform::Bstr text;
    // GetErrorInfo also clears the thread's error object, so a second call gives an empty text.
    if (GetErrorInfo(0, info.GetAddressOf()) == S_OK && info && SUCCEEDED(info->GetDescription(text.Put())))
        return text.Text();
    return {};
}

CountShownFailures::CountShownFailures()
    : m_presenter(
          QVPlatform::SetFailurePresenter([](const std::wstring& message) { ++g_shown[QVPlatform::ToUtf8(message)]; }))
{
    g_shown.clear();
}

CountShownFailures::~CountShownFailures()
{
    QVPlatform::SetFailurePresenter(m_presenter);
}

const std::map<std::string, int>& CountShownFailures::Counts()
{
    return g_shown;
}

StepLog::StepLog(std::string run, unsigned seed, std::chrono::seconds limit)
    : m_run(std::move(run)), m_seed(seed), m_limit(limit), m_watcher([this] { Watch(); })
{
    g_current = this;
    m_previousFilter = SetUnhandledExceptionFilter(ReportCrash);
}

// The filter and g_current go first, so that a later crash doesn't reach a log being destroyed.
// m_stopping is set under the lock: otherwise the watcher could test it just before and miss the
// wake-up, and join would wait for as long as m_limit.
StepLog::~StepLog()
{
    SetUnhandledExceptionFilter(m_previousFilter);
    g_current = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_watcher.join();
}

void StepLog::Begin(int step, std::string what)
{
    {
        const std::lock_guard lock(m_mutex);
        m_what = std::move(what);
        m_progress = true;
    }
    m_step = step;
    m_wake.notify_all();
}

std::string StepLog::Where() const
{
    const std::lock_guard lock(m_mutex);
    return m_run + ", seed " + std::to_string(m_seed) + " (QV_SEED=" + std::to_string(m_seed) + " replays it), step " +
           std::to_string(m_step) + ": " + m_what;
}

void StepLog::Watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping)
    {
        // Cleared under the lock, which only wait_for releases, so no Begin is lost in between.
        // Each Begin starts the limit anew.
        m_progress = false;
        if (m_wake.wait_for(lock, m_limit, [this] { return m_stopping || m_progress; }))
            continue;
        // Where locks the same mutex, which this thread still holds.
        lock.unlock();
        std::fprintf(stderr, "No progress for %lld s in %s\n", static_cast<long long>(m_limit.count()),
                     Where().c_str());
        std::fflush(stderr);
        // Ends the process without running destructors, which a hung thread could block.
        TerminateProcess(GetCurrentProcess(), 3);
    }
}
}
