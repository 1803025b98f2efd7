// The sample host's window, as scripts/run opens it, with a template file of its own.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "HostWindow.h"
#include "host/HostedDesigner.h"
#include "kit/Desktop.h"
#include "kit/Hosting.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "platform/com/Automation.h"
#include "platform/com/Module.h"

namespace QVTest
{
namespace
{
using SampleHost = HostTest;

std::string SampleBytes()
{
    std::ifstream file(std::filesystem::path(SourcePath(L"samples/orders.qvf")), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A save of the unchanged design differs from the sample too, so the test looks for the change itself.
int ReportHeaderCount(const std::string& bytes)
{
    return ReportFromText(bytes).Collection(L"ReportHeaders").Count();
}

TEST_F(SampleHost, ClosingWithChangesAsksAndSavesOnlyWhenTold)
{
    const RegisteredLibrary library(kDesignerLibrary, CLSID_QVDesigner);
    const std::string sample = SampleBytes();
    for (const int answer : {IDCANCEL, IDNO, IDYES})
    {
        SCOPED_TRACE(answer);
        const TemplateFile file(sample);
        QVSample::HostWindow window;
        window.Open({0, 0, 1000, 700});
        window.OpenTemplate(file.Path());
        const std::wstring name = std::filesystem::path(file.Path()).filename().wstring();
        EXPECT_EQ(window.TitleText(), name + L" - 报表设计器");

        const Automation designer(window.Control().Get());
        designer.Call(L"DoAction", {static_cast<int>(qvdaInsertReportHeader)});
        EXPECT_EQ(window.TitleText(), L"*" + name + L" - 报表设计器");

        ExpectMessageBox(L"是否保存对“" + name + L"”的更改", answer);
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(IsWindow(window), answer == IDCANCEL);
        EXPECT_EQ(ReportHeaderCount(file.Content()), ReportHeaderCount(sample) + (answer == IDYES ? 1 : 0));
        if (answer != IDYES)
        {
            EXPECT_EQ(file.Content(), sample);
        }
        if (answer != IDCANCEL)
            continue;

        // Without changes it closes without a question.
        designer.Put(L"Dirty", false);
        EXPECT_EQ(window.TitleText(), name + L" - 报表设计器");
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(window));
    }
}

// What the sample host saves of the sample when nothing has changed.
std::string ResavedSample()
{
    const TemplateFile file(SampleBytes());
    QVSample::HostWindow window;
    window.Open({0, 0, 1000, 700});
    window.OpenTemplate(file.Path());
    const Automation designer(window.Control().Get());
    designer.Put(L"Dirty", true);
    ExpectMessageBox(L"是否保存对“", IDYES);
    SendMessageW(window, WM_CLOSE, 0, 0);
    return file.Content();
}

// A value still being typed in the inspector is a change that closing must ask about, and save.
TEST_F(SampleHost, ClosingAsksForAValueStillBeingTyped)
{
    const RegisteredLibrary library(kDesignerLibrary, CLSID_QVDesigner);
    const std::string sample = SampleBytes();
    const TemplateFile file(sample);
    QVSample::HostWindow window;
    window.Open({0, 0, 1000, 700});
    window.OpenTemplate(file.Path());
    ShowWindow(window, SW_SHOWNORMAL);
    PumpMessages();
    const Automation designer(window.Control().Get());

    // The first row down the inspector that opens a text editor.
    const WindowRef grid = FindChild(window, L"QVPropertyGrid");
    ASSERT_TRUE(grid);
    RECT client{};
    GetClientRect(grid, &client);
    constexpr int kStep = 6;
    WindowRef editor;
    for (int y = kStep; y < client.bottom && !editor; y += kStep)
    {
        Mouse(grid).Click({client.right * 3 / 4, y});
        if (const HWND focus = GetFocus(); focus != grid && IsChild(grid, focus))
            editor = WindowRef(focus);
    }
    ASSERT_TRUE(editor);
    PressKey('A', {VK_CONTROL});
    TypeText(L"5");
    ASSERT_FALSE(designer.Get(L"Dirty").AsBool());

    ExpectMessageBox(L"是否保存对“", IDYES);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    // The one line that the save of the unchanged sample lacks holds the typed value.
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> all;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            all.insert(line);
        return all;
    };
    const std::multiset<std::string> saved = lines(file.Content());
    const std::multiset<std::string> unchanged = lines(ResavedSample());
    std::vector<std::string> changed;
    std::ranges::set_difference(saved, unchanged, std::back_inserter(changed));
    ASSERT_EQ(changed.size(), 1u) << file.Content();
    EXPECT_NE(changed.front().find("5"), std::string::npos) << changed.front();
}

// Without the declaration the system stretches the host's windows on a denser screen, and the designer is blurred.
TEST(SampleHostManifest, DeclaresTheHostAwareOfTheScreensDensity)
{
    const std::filesystem::path host = std::filesystem::path(ThisModulePath()).replace_filename(L"qvhost.exe");
    const ACTCTXW request{.cbSize = sizeof(ACTCTXW),
                          .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID,
                          .lpSource = host.c_str(),
                          .lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID};
    const HANDLE context = CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << GetLastError();
    std::wstring value(16, L'\0');
    SIZE_T written = 0;
    EXPECT_TRUE(QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware",
                                     value.data(), value.size(), &written));
    ReleaseActCtx(context);
    EXPECT_STREQ(value.c_str(), L"true");
}
}
}
