// The sample host's window, as scripts/run opens it, with a template file of its own.
#include <fstream>
#include <sstream>

#include "HostWindow.h"
#include "host/HostedDesigner.h"
#include "kit/Hosting.h"
#include "kit/Modal.h"
#include "platform/com/Automation.h"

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
        EXPECT_EQ(file.Content() != sample, answer == IDYES);
        if (answer != IDCANCEL)
            continue;

        // Without changes it closes without a question.
        designer.Put(L"Dirty", false);
        EXPECT_EQ(window.TitleText(), name + L" - 报表设计器");
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(window));
    }
}
}
}
