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

ComPtr<IErrorInfo> MakeErrorInfo(std::wstring description)
{
    ComPtr<ICreateErrorInfo> creator;
    if (description.empty() || FAILED(CreateErrorInfo(&creator)))
        return nullptr;
    creator->SetDescription(description.data());
    return TryQuery<IErrorInfo>(creator.Get());
}
}

std::wstring DescribeCurrentException()
{
    const HResultError failure = CurrentFailure();
    return failure.Message().empty() ? SystemMessage(failure.Code()) : failure.Message();
}

HRESULT ReportCurrentException() noexcept
{
    try
    {
        const HResultError failure = CurrentFailure();
        SetErrorInfo(0, MakeErrorInfo(failure.Message()).Get());
        return failure.Code();
    }
    catch (...)
    {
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
        // Only memory can be missing here, and the system's words for that fit on the stack.
        std::array<wchar_t, 256> text{};
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                       nullptr, static_cast<DWORD>(E_OUTOFMEMORY), 0, text.data(), text.size(), nullptr);
        MessageBoxW(GetActiveWindow(), text.data(), nullptr, MB_ICONERROR);
    }
    g_presenting = false;
}

FailurePresenter SetFailurePresenter(FailurePresenter presenter)
{
    return std::exchange(g_presenter, presenter ? presenter : ShowPlainMessage);
}
}
