// The engine as a script host meets it: registered, in another process, through IDispatch alone.
#include <gtest/gtest.h>

#include <shlwapi.h>

#include "engine/Samples.h"
#include "kit/Desktop.h"
#include "platform/Handles.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"

using namespace QVTest;

namespace
{
// The library that serves reports to other processes; empty when there is none.
std::wstring RegisteredEngine()
{
    wchar_t id[64]{};
    StringFromGUID2(CLSID_QVReport, id, std::size(id));
    wchar_t path[MAX_PATH]{};
    DWORD size = sizeof path;
    SHGetValueW(HKEY_CLASSES_ROOT, FormatText(L"CLSID\\%s\\InprocServer32", +id).c_str(), nullptr, nullptr, path,
                &size);
    return path;
}

bool RunToEnd(std::wstring commandLine)
{
    constexpr DWORD kPatience = 60'000;
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    return WaitForSingleObject(process.get(), kPatience) == WAIT_OBJECT_0;
}
}

TEST(EngineScript, BuildsSavesAndReadsBackAReport)
{
    const ScopeExit restore([previous = RegisteredEngine()] {
        CallLibrary(L"qvegn6.dll", "DllUnregisterServer");
        if (!previous.empty())
            RunToEnd(FormatText(L"regsvr32 /s \"%s\"", previous));
    });
    ASSERT_HRESULT_SUCCEEDED(CallLibrary(L"qvegn6.dll", "DllRegisterServer"));

    const std::vector<std::byte> png = SampleBytes(PictureType::Png);
    const TemplateFile picture({reinterpret_cast<const char*>(png.data()), png.size()});
    const TemplateFile file("{}");
    const std::wstring script = (std::filesystem::path(QV_SOURCE_DIR) / "tests/engine/host.vbs").make_preferred();
    ASSERT_TRUE(RunToEnd(FormatText(L"cscript //nologo \"%s\" \"%s\" \"%s\"", script, file.Path(), picture.Path())));

    // The script host's exit code says nothing about script errors.
    EXPECT_EQ(ReportFromText(file.Content()).Get<std::wstring>(L"Description"), L"finished");
}
