// Test windows, the message pump and the loading of libraries under test.
#include "kit/Desktop.h"

#include <array>

#include "platform/Text.h"
#include "platform/com/HResult.h"

namespace QVTest
{
namespace
{
void OpenTopLevel(Window& window, int width, int height)
{
    constexpr int kMargin = 20;
    window.Create(nullptr, {kMargin, kMargin, kMargin + width, kMargin + height}, L"Test",
                  WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    SetForegroundWindow(window);
    PumpMessages();
}

template <typename Function>
Function* FindEntryPoint(const wchar_t* fileName, const char* name)
{
    const HMODULE library =
        LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC entryPoint = library ? GetProcAddress(library, name) : nullptr;
    if (!entryPoint)
        ThrowLastError();
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(entryPoint));
}
}

void PumpMessages()
{
    // The limit ends the loop for a window that keeps asking to be painted.
    constexpr int kMostMessages = 10000;
    MSG message;
    for (int count = 0; count < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition)
{
    constexpr DWORD kPatienceMs = 5000, kPauseMs = 10;
    for (const ULONGLONG deadline = GetTickCount64() + kPatienceMs; PumpMessages(), !condition(); Sleep(kPauseMs))
    {
        if (GetTickCount64() > deadline)
            return false;
    }
    return true;
}

std::vector<WindowRef> FindChildren(HWND parent, std::wstring_view className)
{
    std::vector<WindowRef> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        std::array<wchar_t, MAX_PATH> name{};
        GetClassNameW(child, name.data(), MAX_PATH);
        if (EqualsNoCase(name.data(), className))
            found.emplace_back(child);
        std::ranges::copy(FindChildren(child, className), std::back_inserter(found));
    }
    return found;
}

WindowRef FindChild(HWND parent, std::wstring_view className)
{
    for (const WindowRef child : FindChildren(parent, className))
    {
        if (IsWindowVisible(child))
            return child;
    }
    return nullptr;
}

TestWindow::TestWindow(int width, int height)
{
    OpenTopLevel(*this, width, height);
}

TestHost::TestHost(int width, int height)
{
    OpenTopLevel(*this, width, height);
}

ComPtr<IUnknown> CreateFromLibrary(const wchar_t* fileName, REFCLSID classId)
{
    ComPtr<IClassFactory> factory;
    ThrowIfFailed(FindEntryPoint<decltype(DllGetClassObject)>(fileName, "DllGetClassObject")(
        classId, IID_PPV_ARGS(factory.GetAddressOf())));
    ComPtr<IUnknown> object;
    ThrowIfFailed(factory->CreateInstance(nullptr, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

HRESULT CallLibrary(const wchar_t* fileName, const char* entryPoint)
{
    return FindEntryPoint<HRESULT()>(fileName, entryPoint)();
}
}
