// Keeps the designer answering while data arrives on a thread of its own and is read, and after a moment shows that
// it is coming, with a button that cancels it.
#pragma once

#include <chrono>
#include <optional>

#include "data/extract/ReadingProgress.h"
#include "data/fetch/HttpTransfer.h"
#include "support/ui/QVDialog.h"

namespace ZERudov
{
class CTransferProgressDlg final : public CQVDialog
{
public:
    CTransferProgressDlg() : CQVDialog(kTemplateId, kCaptionId) {}

    bool Cancelled() const { return m_cancelled; }
    void SetText(UINT textId) const;

private:
    static const int kTemplateId;
    static const UINT kCaptionId;

    void OnInitDialog() override;
    void OnCancel() override { m_cancelled = true; }

    bool m_cancelled = false;
};

// The designer's wait for data. While it lives the windows of the thread are painted but take no input, as under a
// modal dialog; after a moment the progress window shows. Its Cancel ends the wait, and so do a quit of the thread,
// which is passed on, and the end of the window that was active. One wait spans a whole generation, the transfer and
// the reading; a transfer outside one waits in one of its own.
class DataWait final : public ReadingWatcher
{
public:
    DataWait();
    DataWait(const DataWait&) = delete;
    DataWait& operator=(const DataWait&) = delete;
    ~DataWait();

    // The wait that this thread is in, if any.
    static DataWait* Current();

    // What the progress window says, from the string table.
    void SetStage(UINT textId);

    // Lets the windows do what came for them, and shows the progress window when its moment has come. Answers
    // whether the wait is to end.
    bool Pump();

    // When Pump is next needed to show the progress window; nothing once it shows.
    std::optional<std::chrono::steady_clock::time_point> ProgressDue() const;

    // Pump, throwing TransferCancelled when the wait is to end.
    void OnProgress() override;

private:
    HWND m_owner;
    bool m_enableOwner = false; // it was enabled before the wait
    UINT m_stage;
    std::chrono::steady_clock::time_point m_showProgress;
    std::optional<CTransferProgressDlg> m_progress;
    DataWait* m_outer;
    WatchReading m_watch;
};

// Runs the request on a thread of its own until it ends, the whole transfer's time limit passes or the wait ends.
// Throws what the transfer threw; CQVException when the time ran out, TransferCancelled when the wait ended. A source
// that keeps sending then holds only the thread, which lets go of it as soon as the source stops.
HttpResponse RunTransfer(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body);
}
