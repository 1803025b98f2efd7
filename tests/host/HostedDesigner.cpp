// Creating the control, and finding the sample.
#include "host/HostedDesigner.h"

#include "platform/com/HResult.h"

namespace QVTest
{
std::wstring SourcePath(const wchar_t* relativePath)
{
    // Turns the forward slashes of the argument into backslashes.
    return (std::filesystem::path(QV_SOURCE_DIR) / relativePath).make_preferred();
}

ComPtr<IQVDesigner> NewDesigner()
{
    // The class is created straight from the library's file, so the control need not be
    // registered.
    return TryQuery<IQVDesigner>(CreateFromLibrary(kDesignerLibrary, CLSID_QVDesigner).Get());
}

EngineReport OpenSample(IQVDesigner& designer)
{
    const EngineReport report = EngineReport::Create();
    // A failed load is reported with the engine's message, but the test goes on.
    EXPECT_TRUE(report.LoadFromFile(SourcePath(L"samples/orders.qvf"))) << report.LastError();
    ThrowIfFailed(designer.put_Report(report.Dispatch().Get()));
    return report;
}
}
