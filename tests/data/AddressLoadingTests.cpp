// Pictures and ANSI texts by their address.
#include <gtest/gtest.h>

#include "data/fetch/AddressLoading.h"
#include "kit/Engine.h"
#include "kit/Image.h"
#include "support/draw/Geometry.h"

namespace QVTest
{
namespace
{
using namespace ZERudov;
using namespace std::literals;

TEST(AddressLoading, OnlyBytesMakeAPictureAndOnlyAPictureLoads)
{
    const EngineReport report = EngineReport::Create();
    const TemplateFile file;
    EnginePicture picture;
    // The file is still empty here. An empty address and an empty file both give E_FAIL and leave
    // the picture unset, whereas bytes that are no image create one that fails to load.
    EXPECT_EQ(LoadPictureFromAddress(report, picture, L"", nullptr), E_FAIL);
    EXPECT_EQ(LoadPictureFromAddress(report, picture, file.Path(), nullptr), E_FAIL);
    EXPECT_FALSE(picture);

    // The temporary file lasts until the end of the full expression, so it is still there during
    // the call.
    EXPECT_HRESULT_FAILED(LoadPictureFromAddress(report, picture, TemplateFile("no picture").Path(), nullptr));
    EXPECT_TRUE(picture);

    Canvas(7, 5).Snapshot().SavePng(file.Path());
    ASSERT_EQ(LoadPictureFromAddress(report, picture, file.Path(), nullptr), S_OK);
    EXPECT_EQ(picture.Size(), (SIZE{7, 5}));
}

TEST(AddressLoading, AnAnsiTextEndsAtItsFirstNul)
{
    // The sv literal keeps the NUL and what follows it. The two bytes are one character in the
    // Chinese ANSI code page, which the expected text relies on.
    EXPECT_EQ(LoadUrlOrFileAnsiText(TemplateFile("\xB0\xA1!\0rest"sv).Path()), L"啊!");
    EXPECT_EQ(LoadUrlOrFileAnsiText(L"C:\\no such file.rtf"), std::nullopt);
}
}
}
