// The progress of a transfer and of the reading of its data, and the waiting for them.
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

thread_local DataWait* t_currentWait = nullptr;
}

const int CTransferProgressDlg::kTemplateId = IDD_TRANSFER_PROGRESS;
const UINT CTransferProgressDlg::kCaptionId = IDS_DATA_SOURCE_CAPTION;

void CTransferProgressDlg::OnInitDialog()
{
    SetLabels({{IDC_TRANSFER_TEXT, IDS_FETCHING_DATA}});
    Center(GetParent(Handle()));
}

void CTransferProgressDlg::SetText(UINT textId) const
{
    SetItemText(IDC_TRANSFER_TEXT, LoadResString(textId));
}

// The owner is the window that was active, whose input is taken away until the wait ends.
DataWait::DataWait()
    : m_owner(GetActiveWindow()),
      m_stage(IDS_FETCHING_DATA),
      m_showProgress(Clock::now() + std::chrono::milliseconds(CurrentTransferLimits().ProgressDelayMilliseconds)),
      m_outer(t_currentWait),
      m_watch(*this)
{
    m_enableOwner = m_owner && !EnableWindow(m_owner, FALSE);
    t_currentWait = this;
}

DataWait::~DataWait()
{
    t_currentWait = m_outer;
    if (m_progress && IsWindow(m_progress->Handle()))
        m_progress->End(IDCANCEL);
    if (m_enableOwner && IsWindow(m_owner))
        EnableWindow(m_owner, TRUE);
}

DataWait* DataWait::Current()
{
    return t_currentWait;
}

void DataWait::SetStage(UINT textId)
{
    m_stage = textId;
    if (m_progress)
        m_progress->SetText(textId);
}

std::optional<Clock::time_point> DataWait::ProgressDue() const
{
    return m_progress ? std::nullopt : std::optional(m_showProgress);
}

bool DataWait::Pump()
{
    const bool quit = !PumpMessages(m_progress ? m_progress->Handle() : nullptr);
    // A host that has closed its window has no use for the data, nor for a message about it.
    const bool hostClosed = m_owner && !IsWindow(m_owner);
    if (quit || hostClosed || (m_progress && m_progress->Cancelled()))
        return true;
    if (!m_progress && Clock::now() >= m_showProgress)
    {
        m_progress.emplace();
        m_progress->CreateModeless(m_owner);
        m_progress->SetText(m_stage);
        ShowWindow(m_progress->Handle(), SW_SHOWNORMAL);
    }
    return false;
}

void DataWait::OnProgress()
{
    if (Pump())
        throw TransferCancelled();
}

HttpResponse RunTransfer(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body)
{
    const TransferLimits& limits = CurrentTransferLimits();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.TransferMilliseconds);

    const std::shared_ptr<TransferThread> thread = StartTransfer(method, url, body);
    std::optional<DataWait> ownWait;
    DataWait& wait = DataWait::Current() ? *DataWait::Current() : ownWait.emplace();
    std::optional<UINT> stopped; // why the transfer was abandoned
    for (;;)
    {
        const Clock::time_point next = std::min(deadline, wait.ProgressDue().value_or(deadline));
        const HANDLE done = thread->Done.get();
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &done, MillisecondsUntil(next), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0)
            break;
        if (wait.Pump())
            stopped = IDS_TRANSFER_CANCELLED;
        else if (Clock::now() >= deadline)
            stopped = IDS_TRANSFER_TIMED_OUT;
        if (stopped)
            break;
    }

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
