// The engine as a script host meets it: registered, in another process, through IDispatch alone.
#include <gtest/gtest.h>

#include "engine/Samples.h"
#include "kit/Hosting.h"
#include "platform/Text.h"

using namespace QVTest;

TEST(EngineScript, BuildsSavesAndReadsBackAReport)
{
    const RegisteredLibrary engine(L"qvegn6.dll", CLSID_QVReport);

    const std::vector<std::byte> png = SampleBytes(PictureType::Png);
    const TemplateFile picture({reinterpret_cast<const char*>(png.data()), png.size()});
    const TemplateFile file("{}");
    const std::wstring script = (std::filesystem::path(QV_SOURCE_DIR) / "tests/engine/host.vbs").make_preferred();
    ASSERT_TRUE(RunToEnd(FormatText(L"cscript //nologo \"%s\" \"%s\" \"%s\"", script, file.Path(), picture.Path())));

    // The script host's exit code says nothing about script errors.
    EXPECT_EQ(ReportFromText(file.Content()).Get<std::wstring>(L"Description"), L"finished");
}
