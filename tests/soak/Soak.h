// What the long random runs share: they say where they were when they fail, crash or stop making progress.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Win32.h"

namespace QVTest
{
// The description in the thread's error information, left by a COM method that failed; empty when there is none.
std::wstring LastErrorText();

// While it lives, a failure that the control would show in a box is counted by its message instead, so that a long
// run goes on and says at its end what it met.
class CountShownFailures
{
public:
    CountShownFailures();
    CountShownFailures(const CountShownFailures&) = delete;
    CountShownFailures& operator=(const CountShownFailures&) = delete;
    ~CountShownFailures();

    static const std::map<std::string, int>& Counts();

private:
    void (*m_presenter)(const std::wstring&);
};

// Names the seed and the step that is under way. A crash prints them, and a step that takes longer than the limit
// ends the process with them, since a hang would otherwise be seen only as a time-out.
class StepLog
{
public:
    StepLog(std::string run, unsigned seed, std::chrono::seconds limit = std::chrono::seconds(120));
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;
    ~StepLog();

    void Begin(int step, std::string what);
    int Step() const { return m_step; }
    // For a failure message: the run, the seed, the step and what it did.
    std::string Where() const;

private:
    void Watch();

    std::string m_run;
    unsigned m_seed;
    std::chrono::seconds m_limit;
    std::atomic<int> m_step = -1;
    std::string m_what;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_progress = false;
    std::thread m_watcher;
    LPTOP_LEVEL_EXCEPTION_FILTER m_previousFilter = nullptr;
};
}
