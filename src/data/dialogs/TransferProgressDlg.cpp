// The progress of a transfer, and the waiting for it.
#include "data/dialogs/TransferProgressDlg.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include "data/fetch/DataLimits.h"
#include "data/fetch/HttpTransfer.h"
#include "platform/Handles.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
using Clock = std::chrono::steady_clock;

// While it lives, the windows of the thread take no input, as under a modal dialog.
class [[nodiscard]] InputBlocked
{
public:
    InputBlocked() : m_owner(GetActiveWindow())
    {
        if (m_owner && !EnableWindow(m_owner, FALSE))
            return;
        m_owner = nullptr;
    }
    InputBlocked(const InputBlocked&) = delete;
    InputBlocked& operator=(const InputBlocked&) = delete;
    ~InputBlocked()
    {
        if (m_owner)
            EnableWindow(m_owner, TRUE);
    }

    HWND Owner() const { return m_owner; }

private:
    HWND m_owner;
};

DWORD MillisecondsUntil(Clock::time_point moment)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(moment - Clock::now()).count();
    return left > 0 ? static_cast<DWORD>(left) : 0;
}

// What the thread of a transfer owns with its starter, so that either may be the last to let go of it.
struct TransferThread
{
    std::wstring Method;
    std::wstring Url;
    std::vector<std::uint8_t> Body;
    HttpTransfer Transfer;
    HttpResponse Response;
    std::exception_ptr Failure;
    UniqueHandle Done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

// What the thread is given: its share of the transfer, and a reference on this module, taken before the thread starts
// so that the module stays loaded until the thread has left its code, whenever the starter lets go.
struct TransferStart
{
    std::shared_ptr<TransferThread> Thread;
    HMODULE Module = nullptr;
};

DWORD WINAPI RunTransferThread(void* parameter)
{
    HMODULE module = nullptr;
    {
        const std::unique_ptr<TransferStart> start(static_cast<TransferStart*>(parameter));
        module = start->Module;
        TransferThread& thread = *start->Thread;
        try
        {
            thread.Response = thread.Transfer.Run(thread.Method, thread.Url, thread.Body);
        }
        catch (...)
        {
            thread.Failure = std::current_exception();
        }
        SetEvent(thread.Done.get());
    }
    FreeLibraryAndExitThread(module, 0);
}

std::shared_ptr<TransferThread> StartTransfer(std::wstring_view method, std::wstring_view url,
                                              std::span<const std::uint8_t> body)
{
    auto thread = std::make_shared<TransferThread>();
    thread->Method = method;
    thread->Url = url;
    thread->Body.assign(body.begin(), body.end());
    if (!thread->Done)
        throw std::bad_alloc();
    auto start = std::make_unique<TransferStart>(TransferStart{.Thread = thread});
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<const wchar_t*>(&RunTransferThread), &start->Module))
        throw std::bad_alloc();
    const UniqueHandle handle(CreateThread(nullptr, 0, RunTransferThread, start.get(), 0, nullptr));
    if (!handle)
    {
        FreeLibrary(start->Module);
        throw std::bad_alloc();
    }
    start.release();
    return thread;
}

// False when the thread was asked to quit, which is posted again for the loop that called the designer, as every
// modal loop does.
bool PumpMessages(HWND dialog)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        if (message.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (dialog && IsDialogMessageW(dialog, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}
}

const int CTransferProgressDlg::kTemplateId = IDD_TRANSFER_PROGRESS;
const UINT CTransferProgressDlg::kCaptionId = IDS_DATA_SOURCE_CAPTION;

void CTransferProgressDlg::OnInitDialog()
{
    SetLabels({{IDC_TRANSFER_TEXT, IDS_FETCHING_DATA}});
    Center(GetParent(Handle()));
}

HttpResponse RunTransfer(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body)
{
    const TransferLimits& limits = CurrentTransferLimits();
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::milliseconds(limits.TransferMilliseconds);
    const Clock::time_point showProgress = start + std::chrono::milliseconds(limits.ProgressDelayMilliseconds);

    const std::shared_ptr<TransferThread> thread = StartTransfer(method, url, body);
    const InputBlocked blocked;
    std::optional<CTransferProgressDlg> progress;
    std::optional<UINT> stopped; // why the transfer was abandoned
    for (;;)
    {
        const Clock::time_point next = progress ? deadline : std::min(deadline, showProgress);
        const HANDLE done = thread->Done.get();
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &done, MillisecondsUntil(next), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0)
            break;
        const bool quit = !PumpMessages(progress ? progress->Handle() : nullptr);
        // A host that has closed its window has no use for the data, nor for a message about it.
        const bool hostClosed = blocked.Owner() && !IsWindow(blocked.Owner());
        if (quit || hostClosed || (progress && progress->Cancelled()))
            stopped = IDS_TRANSFER_CANCELLED;
        else if (Clock::now() >= deadline)
            stopped = IDS_TRANSFER_TIMED_OUT;
        else if (!progress && Clock::now() >= showProgress)
        {
            progress.emplace();
            progress->CreateModeless(blocked.Owner());
            ShowWindow(progress->Handle(), SW_SHOWNORMAL);
        }
        if (stopped)
            break;
    }
    if (progress)
        progress->End(IDCANCEL);

    if (stopped)
    {
        // The thread ends as soon as the source lets it; what it still reads is dropped.
        thread->Transfer.Abort();
        if (stopped == IDS_TRANSFER_TIMED_OUT)
            ThrowTimedOut(IDS_TRANSFER_TIMED_OUT, limits.TransferMilliseconds);
        throw TransferCancelled();
    }
    if (thread->Failure)
        std::rethrow_exception(thread->Failure);
    return std::move(thread->Response);
}
}
