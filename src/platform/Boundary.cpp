// Turns the exception being handled into a status code with error information, or into a message.
#include "platform/Boundary.h"

#include <array>
#include <atomic>
#include <new>
#include <utility>

#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "platform/com/ComPtr.h"

namespace QVPlatform
{
namespace
{
void ShowPlainMessage(const std::wstring& message)
{
    MessageBoxW(GetActiveWindow(), message.c_str(), nullptr, MB_ICONERROR);
}

FailurePresenter g_presenter = ShowPlainMessage;
std::atomic<bool> g_presenting;

HResultError CurrentFailure()
{
    try
    {
        throw;
    }
    catch (const HResultError& error)
    {
        return error;
    }
    catch (const std::bad_alloc&)
    {
        return HResultError(E_OUTOFMEMORY);
    }
    catch (const std::exception& error)
    {
        return HResultError(E_FAIL, FromUtf8(error.what()));
    }
    catch (...)
    {
        return HResultError(E_UNEXPECTED);
    }
}

std::wstring SystemMessage(HRESULT code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const ScopeExit release([buffer] { LocalFree(buffer); });
    return std::wstring(buffer, length) + FormatText(L"(0x%08X)", code);
}

ComPtr<IErrorInfo> MakeErrorInfo(const wchar_t* description)
{
    ComPtr<ICreateErrorInfo> creator;
    if (!*description || FAILED(CreateErrorInfo(&creator)))
        return nullptr;
    creator->SetDescription(const_cast<wchar_t*>(description));
    return TryQuery<IErrorInfo>(creator.Get());
}

// The system's words for a code, as SystemMessage gives them, in a buffer on the stack: for when memory has run out.
std::array<wchar_t, 256> SystemMessageInPlace(HRESULT code) noexcept
{
    std::array<wchar_t, 256> text{};
    constexpr DWORD kRoomForCode = 16;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                       nullptr, static_cast<DWORD>(code), 0, text.data(), text.size() - kRoomForCode, nullptr);
    _snwprintf(text.data() + length, kRoomForCode - 1, L"(0x%08X)", static_cast<unsigned>(code));
    return text;
}
}

std::wstring DescribeCurrentException()
{
    const HResultError failure = CurrentFailure();
    return failure.Message().empty() ? SystemMessage(failure.Code()) : failure.Message();
}

HRESULT ReportCurrentException() noexcept
{
    // A failure without a sentence of its own, such as memory that ran out, is described by the system's words for
    // its code, so that the caller always learns why.
    try
    {
        const HResultError failure = CurrentFailure();
        SetErrorInfo(0, MakeErrorInfo(failure.Message().empty() ? SystemMessageInPlace(failure.Code()).data()
                                                                : failure.Message().c_str())
                            .Get());
        return failure.Code();
    }
    catch (...)
    {
        SetErrorInfo(0, MakeErrorInfo(SystemMessageInPlace(E_OUTOFMEMORY).data()).Get());
        return E_OUTOFMEMORY;
    }
}

bool IsOutOfMemory() noexcept
{
    try
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        return true;
    }
    catch (const HResultError& error)
    {
        return error.Code() == E_OUTOFMEMORY;
    }
    catch (...)
    {
        return false;
    }
}

void ShowCurrentException() noexcept
{
    // The box runs a message loop, in which a failing paint or timer would stack box upon box.
    if (g_presenting.exchange(true))
        return;
    try
    {
        ReleaseCapture();
        g_presenter(DescribeCurrentException());
    }
    catch (...)
    {
        // The box's message loop runs the host's handlers too, and what one of them lets out comes out of the box.
        // It is the host's, and nothing may leave here: only memory that ran out is worth telling, in words that fit
        // on the stack, by a box whose loop may fail the same way.
        if (IsOutOfMemory())
        {
            try
            {
                MessageBoxW(GetActiveWindow(), SystemMessageInPlace(E_OUTOFMEMORY).data(), nullptr, MB_ICONERROR);
            }
            catch (...)
            {
                // The box was on show when the host's handler failed in its loop.
            }
        }
    }
    g_presenting = false;
}

FailurePresenter SetFailurePresenter(FailurePresenter presenter)
{
    return std::exchange(g_presenter, presenter ? presenter : ShowPlainMessage);
}
}
