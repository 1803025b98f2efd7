// The smallest useful host: a resizable window with the registered designer control in it.
// Usage: qvhost [TEMPLATE] [--screenshot FILE]
#include <cstdio>
#include <cstdlib>

#include "HostWindow.h"
#include "platform/Boundary.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "platform/window/Screenshot.h"

using namespace QVPlatform;
using namespace QVSample;

namespace
{
// Left, top, right and bottom, so 1280 wide and 860 high. HostWindow::Open calls Center() after
// creating the window with it.
constexpr RECT kFirstBounds{0, 0, 1280, 860};

struct Arguments
{
    std::wstring Template;
    std::wstring Screenshot;
};

class MainWindow final : public HostWindow
{
    // Posts WM_QUIT, which makes GetMessageW return 0 and so ends the loop in Run.
    void OnFinalMessage() override { PostQuitMessage(0); }
};

// "qvhost a.qvf --screenshot b.png" gives Template a.qvf and Screenshot b.png, in either order. A
// second template or an unknown switch throws the usage text; a repeated --screenshot replaces the
// earlier file.
Arguments ParseArguments()
{
    int count = 0;
    wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
    // The words are one allocation, which is released on the throw below as well.
    const ScopeExit release([words] { LocalFree(words); });

    Arguments arguments;
    for (int index = 1; index < count; ++index)
    {
        const std::wstring_view word = words[index];
        // As the last word, --screenshot has no file after it; it fails here, is no template
        // because of its dashes, and ends in the throw.
        if (word == L"--screenshot" && index + 1 < count)
            arguments.Screenshot = words[++index];
        else if (!word.starts_with(L"--") && arguments.Template.empty())
            arguments.Template = word;
        else
            throw HResultError(E_INVALIDARG, L"Usage: qvhost [TEMPLATE] [--screenshot FILE]");
    }
    return arguments;
}

void Deliver(const HostWindow& window, MSG& message)
{
    // A message taken here must not be dispatched a second time.
    if (window.PreTranslateMessage(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Run(const Arguments& arguments)
{
    MainWindow window;
    window.Open(kFirstBounds);
    if (!arguments.Template.empty())
        window.OpenTemplate(arguments.Template);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    if (arguments.Screenshot.empty())
    {
        // GetMessageW returns -1 on failure, so testing for nonzero would loop on an error.
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            Deliver(window, message);
        return;
    }
    // Handles what is pending and stops instead of waiting. WM_PAINT comes out once nothing else
    // is queued, so painting is done before the picture is taken.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        Deliver(window, message);
    SavePng(TakeScreenshot(window.ControlWindow()).get(), arguments.Screenshot);
}
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    OleInitialize(nullptr);
    // Declared outside the try block, so it runs after the window in Run has been destroyed.
    const ScopeExit uninitialize([] { OleUninitialize(); });

    // Lives outside the try block for the handler to read. It is still empty when parsing throws,
    // so a usage error goes to stderr without a message box.
    Arguments arguments;
    try
    {
        arguments = ParseArguments();
        Run(arguments);
        return EXIT_SUCCESS;
    }
    catch (...)
    {
        const std::wstring failure = DescribeCurrentException();
        std::fprintf(stderr, "qvhost: %s\n", ToUtf8(failure).c_str());
        // A message box would hold up a screenshot run until somebody closed it.
        if (arguments.Screenshot.empty() && !arguments.Template.empty())
            MessageBoxW(nullptr, failure.c_str(), kTitle, MB_ICONERROR);
        return EXIT_FAILURE;
    }
}
