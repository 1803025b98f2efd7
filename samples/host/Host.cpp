// The smallest useful host: a resizable window with the registered designer control in it.
// Usage: qvhost [TEMPLATE] [--screenshot FILE]
#include <cstdio>
#include <cstdlib>

#include "platform/Boundary.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "platform/com/Automation.h"
#include "platform/ole/ControlContainer.h"
#include "platform/window/Screenshot.h"
#include "resources/qvdes6.h"

using namespace QVPlatform;

namespace
{
constexpr const wchar_t* kTitle = L"报表设计器";
constexpr RECT kFirstBounds{0, 0, 1280, 860};

struct Arguments
{
    std::wstring Template;
    std::wstring Screenshot;
};

class HostWindow final : public ControlContainer
{
    void OnFinalMessage() override { PostQuitMessage(0); }
};

Arguments ParseArguments()
{
    int count = 0;
    wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
    const ScopeExit release([words] { LocalFree(words); });

    Arguments arguments;
    for (int index = 1; index < count; ++index)
    {
        const std::wstring_view word = words[index];
        if (word == L"--screenshot" && index + 1 < count)
            arguments.Screenshot = words[++index];
        else if (!word.starts_with(L"--") && arguments.Template.empty())
            arguments.Template = word;
        else
            throw HResultError(E_INVALIDARG, L"Usage: qvhost [TEMPLATE] [--screenshot FILE]");
    }
    return arguments;
}

void OpenTemplate(const Automation& designer, const std::wstring& path)
{
    const Automation report = designer.Child(L"Report");
    if (!report.Call(L"LoadFromFile", {path}).AsBool())
        throw HResultError(E_FAIL, report.Get(L"LastError").AsText());
    designer.Call(L"Reload");
}

void Deliver(const HostWindow& window, MSG& message)
{
    if (window.PreTranslateMessage(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Run(const Arguments& arguments)
{
    HostWindow window;
    window.Create(nullptr, kFirstBounds, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    window.Center();
    window.CreateControl(CLSID_QVDesigner);
    if (!arguments.Template.empty())
        OpenTemplate(Automation(window.Control().Get()), arguments.Template);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    if (arguments.Screenshot.empty())
    {
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            Deliver(window, message);
        return;
    }
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        Deliver(window, message);
    SavePng(TakeScreenshot(window.ControlWindow()).get(), arguments.Screenshot);
}
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    OleInitialize(nullptr);
    const ScopeExit uninitialize([] { OleUninitialize(); });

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
        if (arguments.Screenshot.empty() && !arguments.Template.empty())
            MessageBoxW(nullptr, failure.c_str(), kTitle, MB_ICONERROR);
        return EXIT_FAILURE;
    }
}
