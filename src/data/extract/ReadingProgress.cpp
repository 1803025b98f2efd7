// Lets a long reading of data keep the designer's windows answering.
#include "data/extract/ReadingProgress.h"

#include "platform/Win32.h"

namespace ZERudov
{
namespace
{
// The windows live on one thread, so the reading that they wait for does too.
thread_local ReadingWatcher* t_watcher = nullptr;
thread_local ULONGLONG t_nextNotice = 0;

// Often enough that the windows answer at once, and seldom enough to cost nothing.
constexpr ULONGLONG kNoticeMilliseconds = 50;
}

void NoteReadingProgress()
{
    if (!t_watcher)
        return;
    const ULONGLONG now = GetTickCount64();
    if (now < t_nextNotice)
        return;
    t_nextNotice = now + kNoticeMilliseconds;
    t_watcher->OnProgress();
}

// A reading that is over in a moment lets no message through.
WatchReading::WatchReading(ReadingWatcher& watcher) : m_previous(t_watcher)
{
    t_watcher = &watcher;
    t_nextNotice = GetTickCount64() + kNoticeMilliseconds;
}

WatchReading::~WatchReading()
{
    t_watcher = m_previous;
}
}
