// Pictures: every format, and where each mode puts the ink.
#include <gtest/gtest.h>

#include "engine/Samples.h"
#include "kit/Image.h"
#include "kit/Iterations.h"
#include "platform/Rect.h"
#include "support/vocabulary/Enums.h"

using namespace QVTest;
using namespace ZERudov;

namespace
{
// Renders sample pictures onto grey canvases and judges the result by reading pixels back. The
// samples show four coloured quarters, so a few pixels tell where a picture landed, how it was
// turned and what was left transparent. Rendered draws one picture on a new canvas, Quarters
// reduces an area to four letters, and Edges makes rectangles comparable. Other tests load damaged
// or truncated bytes into a picture that already holds a sample, where refusal must leave the old
// type in place.
constexpr PictureType kTypes[] = {PictureType::Bmp,  PictureType::Gif,  PictureType::Jpeg, PictureType::Png,
                                  PictureType::Icon, PictureType::Tiff, PictureType::Wmf,  PictureType::Emf};
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr PictureLayout kStretched{QVPictureAlignment::TopLeft, QVSizeMode::Stretch};

// One letter for the colour in the middle of each quarter of the rectangle; '-' is the grey background.
std::string Quarters(const Image& image, const RECT& area)
{
    std::string letters;
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        // The factors 1 and 3 over 4 give the middle of each half. For the area 10, 10, 100, 70
        // the columns are 32 and 77 and the rows 25 and 55.
        const COLORREF color = image.At(area.left + (area.right - area.left) * (quarter % 2 * 2 + 1) / 4,
                                        area.top + (area.bottom - area.top) * (quarter / 2 * 2 + 1) / 4);
        // A threshold instead of an exact match tolerates the small shifts of lossy JPEG. Red sets
        // 1, green 2 and blue 4. Grey has to be tested separately: its channels of 128 pass the
        // threshold and would read as w.
        const int bits = (GetRValue(color) > 100) + 2 * (GetGValue(color) > 100) + 4 * (GetBValue(color) > 100);
        letters += color == kGray ? '-' : "krgybmcw"[bits];
    }
    return letters;
}

Image Rendered(const EnginePicture& picture, const RECT& bounds, const PictureLayout& layout)
{
    const Canvas canvas(240, 240, kGray);
    picture.Render(canvas.Dc(), bounds, layout);
    return canvas.Snapshot();
}

std::array<LONG, 4> Edges(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}
}

TEST(Picture, EveryFormatKeepsItsBytesAndShowsInEveryRotation)
{
    // Letters run top left, top right, bottom left, bottom right. Left is a quarter turn
    // anticlockwise, which brings green to the top left. Flip is a half turn, not a reflection.
    const std::pair<QVRotateMode, const char*> rotations[] = {{QVRotateMode::None, "rgbw"},
                                                              {QVRotateMode::Left, "gwrb"},
                                                              {QVRotateMode::Right, "brwg"},
                                                              {QVRotateMode::Flip, "wbgr"},
                                                              {QVRotateMode::Mirror, "grwb"}};
    // Eight formats at a step of 100 and five rotations at a step of 70, plus a margin of 10. A
    // further format or rotation needs a larger sheet.
    const Canvas sheet(810, 360, kGray);
    for (int x = 10; const PictureType type : kTypes)
    {
        SCOPED_TRACE(static_cast<int>(type));
        const std::vector<std::byte> bytes = SampleBytes(type);
        const EnginePicture picture = EngineReport::Create().CreatePicture();
        ASSERT_HRESULT_SUCCEEDED(picture.LoadFromBytes(bytes));
        EXPECT_EQ(picture.Type(), type);
        EXPECT_EQ(picture.Bytes(), bytes);
        EXPECT_EQ(picture.Size().cx, kSampleSize.cx);
        EXPECT_EQ(picture.Size().cy, kSampleSize.cy);
        for (int y = 10; const auto& [rotation, quarters] : rotations)
        {
            const RECT bounds{x, y, x + 90, y + 60};
            picture.Render(sheet.Dc(), bounds,
                           {QVPictureAlignment::Center, QVSizeMode::Stretch, kWhite, true, {}, rotation});
            EXPECT_EQ(Quarters(sheet.Snapshot(), bounds), quarters);
            y += 70;
        }
        x += 100;
    }
    sheet.Snapshot().Keep(L"engine-pictures");
}

TEST(Picture, WhatIsNoPictureIsRefused)
{
    const EnginePicture picture = SamplePicture(PictureType::Gif);
    EXPECT_HRESULT_FAILED(picture.LoadFromBytes({}));
    EXPECT_HRESULT_FAILED(picture.LoadFromBytes(std::as_bytes(std::span("<svg width='1' height='1'/>"))));
    for (const PictureType type : kTypes)
    {
        const std::vector<std::byte> bytes = SampleBytes(type);
        EXPECT_HRESULT_FAILED(picture.LoadFromBytes(std::span(bytes).first(48))) << static_cast<int>(type);
    }
    // A metafile that uses an object although its header declares none.
    constexpr size_t kObjectCountOffset = 32;
    std::vector<std::byte> metafile = SampleBytes(PictureType::Wmf);
    // The placeable header takes 22 bytes and the object count sits 10 bytes into the header after
    // it, hence 32. Clearing the low byte is enough, as the count is far below 256.
    metafile[kObjectCountOffset] = {};
    EXPECT_HRESULT_FAILED(picture.LoadFromBytes(metafile));
    EXPECT_EQ(picture.Type(), PictureType::Gif);
    EXPECT_EQ(EngineReport::Create().CreatePicture().Type(), PictureType::None);
}

TEST(Picture, DamagedFilesAreDrawnOrRefused)
{
    std::mt19937 random(5);
    const EnginePicture picture = SamplePicture();
    const Canvas canvas(64, 64);
    for (const PictureType type : kTypes)
    {
        const std::vector<std::byte> original = SampleBytes(type);
        for (int run = Iterations(10, 500); run > 0; --run)
        {
            std::vector<std::byte> bytes = original;
            // Staying within the first 400 bytes keeps the damage near the headers; the BMP has
            // over 6000. The new value can equal the old one.
            bytes[random() % std::min<size_t>(bytes.size(), 400)] = static_cast<std::byte>(random());
            if (FAILED(picture.LoadFromBytes(bytes)))
                continue;
            picture.Render(canvas.Dc(), {0, 0, 64, 64}, kStretched);
            ASSERT_EQ(picture.Bytes(), bytes);
        }
    }
}

TEST(Picture, SizeModeAndAlignmentPlaceIt)
{
    using enum QVPictureAlignment;
    using enum QVSizeMode;
    constexpr RECT kLarge{20, 20, 220, 220};
    constexpr RECT kSmall{20, 20, 52, 60};
    // The sample is 64 by 32. Zoom into 200 by 200 scales by 200 / 64 to 200 by 100, so centred
    // ink starts at 20 + 50 = 70. EnsureFullView shrinks but does not enlarge: the narrow bounds
    // halve the picture to 32 by 16, from 44 to 60.
    const std::tuple<QVSizeMode, QVPictureAlignment, RECT, RECT> cases[] = {
        {Clip, TopLeft, kLarge, {20, 20, 84, 52}},
        {Clip, TopRight, kLarge, {156, 20, 220, 52}},
        {Clip, Center, kLarge, {88, 104, 152, 136}},
        {Clip, BottomLeft, kLarge, {20, 188, 84, 220}},
        {Clip, BottomRight, kSmall, {20, 28, 52, 60}},
        {Stretch, Center, kLarge, kLarge},
        {Zoom, Center, kLarge, {20, 70, 220, 170}},
        {EnsureFullView, TopLeft, kLarge, {20, 20, 84, 52}},
        {EnsureFullView, BottomLeft, kSmall, {20, 44, 52, 60}},
        {Tile, Center, kLarge, kLarge},
    };
    const EnginePicture picture = SamplePicture();
    for (const auto& [mode, alignment, bounds, ink] : cases)
        EXPECT_EQ(Edges(Rendered(picture, bounds, {alignment, mode}).InkBounds(kGray)), Edges(ink));

    const Image tiled = Rendered(picture, kLarge, {BottomRight, Tile});
    // Tiles are laid out from the aligned corner. The last one starts at 156, 188; two tiles left
    // and three up must lie another whole one.
    EXPECT_EQ(Quarters(tiled, {156 - 128, 188 - 96, 220 - 128, 220 - 96}), "rgbw");
    EXPECT_EQ(tiled.Count(kGray, kLarge), 0);

    // The turn comes before the scaling: the picture counts as 32 by 64, and 200 / 64 makes it 100
    // by 200.
    const Image turned = Rendered(picture, kLarge, {TopLeft, Zoom, 0, false, {}, QVRotateMode::Left});
    EXPECT_EQ(Edges(turned.InkBounds(kGray)), Edges({20, 20, 120, 220}));
}

TEST(Picture, TransparencyLetsTheBackgroundThrough)
{
    constexpr RECT kBounds{0, 0, 128, 64};
    PictureLayout layout = kStretched;
    layout.TransparentMode = QVTransparentMode::Background;
    // The red quarter, which holds the top left pixel, is missing here; under Overlying it is the
    // white one.
    EXPECT_EQ(Quarters(Rendered(SamplePicture(), kBounds, layout), kBounds), "-gbw");
    layout.TransparentMode = QVTransparentMode::Overlying;
    for (const PictureType type : {PictureType::Png, PictureType::Emf})
        EXPECT_EQ(Quarters(Rendered(SamplePicture(type), kBounds, layout), kBounds), "rgb-");
}

TEST(Picture, NegativeIndexesAreBuiltIn)
{
    const auto report = EngineReport::Create();
    const auto inkOf = [&](int index) {
        return Rendered(report.SystemPicture(index), {0, 0, 56, 56}, kStretched).Count(0, {14, 14, 40, 40});
    };
    EXPECT_GT(inkOf(-1), 0);
    EXPECT_EQ(inkOf(-2), 0);
    const RECT frame = Rendered(report.SystemPicture(-2), {0, 0, 16, 16}, kStretched).BoundsOf(0);
    // The corners belong to both a row and a column, hence the 4: an outline of 10 by 10 has 36
    // pixels. Equality shows that the frame is one pixel wide.
    EXPECT_EQ(Rendered(report.SystemPicture(-2), {0, 0, 16, 16}, kStretched).Count(0),
              2 * (RectWidth(frame) + RectHeight(frame)) - 4);
    EXPECT_FALSE(report.SystemPicture(-3));
}
