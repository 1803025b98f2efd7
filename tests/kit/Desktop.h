// A place on the screen for the windows and controls under test.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/ole/ControlContainer.h"

namespace QVTest
{
using namespace QVPlatform;

// Processes the messages that are waiting, painting included.
void PumpMessages();
// Processes messages until the condition holds, for timers and the like. False after five seconds without.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// All descendants of that window class, parents first.
std::vector<WindowRef> FindChildren(HWND parent, std::wstring_view className);
// The first of them that is visible, or null.
WindowRef FindChild(HWND parent, std::wstring_view className);

// A visible, active, frameless top-level window to put children in.
class TestWindow : public Window
{
public:
    explicit TestWindow(int width = 800, int height = 600);
};

// The same as the container of a control: call AttachControl or CreateControl.
class TestHost : public ControlContainer
{
public:
    explicit TestHost(int width = 1100, int height = 750);
};

// Creates an object straight from a library beside the test program, whatever is registered. The library stays loaded.
ComPtr<IUnknown> CreateFromLibrary(const wchar_t* fileName, REFCLSID classId);
// Calls DllCanUnloadNow, DllRegisterServer or DllUnregisterServer of such a library.
HRESULT CallLibrary(const wchar_t* fileName, const char* entryPoint);
}
