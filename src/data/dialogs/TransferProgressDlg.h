// Keeps the designer answering while data arrives on a thread of its own, and after a moment shows that it is
// coming, with a button that cancels it.
#pragma once

#include "data/fetch/HttpTransfer.h"
#include "support/ui/QVDialog.h"

namespace ZERudov
{
// Runs the request on a thread of its own until it ends, the whole transfer's time limit passes or the user cancels,
// and meanwhile keeps the windows of this thread painted but takes no input for them. Throws what the transfer threw;
// CQVException when the time ran out, TransferCancelled when the user cancelled, the thread was asked to quit or the
// window that was active has been destroyed. A source that keeps sending then
// holds only the thread, which lets go of it as soon as the source stops.
HttpResponse RunTransfer(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body);

class CTransferProgressDlg final : public CQVDialog
{
public:
    CTransferProgressDlg() : CQVDialog(kTemplateId, kCaptionId) {}

    bool Cancelled() const { return m_cancelled; }

private:
    static const int kTemplateId;
    static const UINT kCaptionId;

    void OnInitDialog() override;
    void OnCancel() override { m_cancelled = true; }

    bool m_cancelled = false;
};
}
