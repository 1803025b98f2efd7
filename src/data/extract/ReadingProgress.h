// Lets a long reading of data keep the designer's windows answering, and the user cancel it.
#pragma once

#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
// The user stopped the transfer or the reading of data, or the host went away, and needs no telling.
struct TransferCancelled : CQVException
{
    TransferCancelled() : CQVException(IDS_TRANSFER_CANCELLED) {}
};

// What waits for the data to be read, and is told now and then that the reading goes on.
class ReadingWatcher
{
public:
    // May throw TransferCancelled.
    virtual void OnProgress() = 0;

protected:
    ~ReadingWatcher() = default;
};

// Called often while data is read, on the thread of the windows; most calls return at once. Throws
// TransferCancelled where the watcher does.
void NoteReadingProgress();

// While it lives, the progress of reading on this thread goes to the watcher.
class [[nodiscard]] WatchReading
{
public:
    explicit WatchReading(ReadingWatcher& watcher);
    WatchReading(const WatchReading&) = delete;
    WatchReading& operator=(const WatchReading&) = delete;
    ~WatchReading();

private:
    ReadingWatcher* m_previous;
};
}
