// Box texts, rich text and text files.
#include <gtest/gtest.h>

#include <fstream>

#include "DrawingSurface.h"
#include "support/text/FormattedText.h"
#include "support/text/RichText.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextFile.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
using namespace std::literals;

constexpr RECT kBox{20, 20, 180, 140};

Image Drawn(std::wstring_view text, const TextFormatInfo& format, bool underline = false)
{
    DrawingSurface surface(200, 160, 100, ReportFont(18, underline));
    DrawTextWithFormat(surface.Device, text, kBox, format);
    return surface.Snapshot();
}

TEST(TextDrawing, AColourPrefixColoursTheRestAndAnythingElseIsText)
{
    const Image red = Drawn(L"[_color#=rgb(255,0,0)]Total", {});
    EXPECT_GT(red.Count(kRed), 0);
    EXPECT_EQ(red.InkBounds(), Drawn(L"Total", {}).InkBounds());
    for (const std::wstring_view text : {L"[_color#=red]x", L"[_color#=rgb(256,0,0)]x", L"[_color#=rgb(1,2,3)", L"["})
        EXPECT_EQ(ParseColorPrefix(text).Text, text);
}

TEST(TextDrawing, EveryAlignmentPutsTheInkInItsNinthOfTheBox)
{
    const std::pair<const wchar_t*, TextFormatInfo> ways[] = {{L"口", {}},
                                                              {L"口\r\n口", {}},
                                                              {L"口", {.WordWrap = true}},
                                                              {L"口", {.CharSpacing = 1}},
                                                              {L"口", {.TextOrientation = QVTextOrientation::U2DR2L1}},
                                                              {L"口", {.TextOrientation = QVTextOrientation::Invert}}};
    for (auto [text, format] : ways)
    {
        for (int cell = 0; cell < 9; ++cell)
        {
            format.TextAlign = QVTextAlign(kTextAlignLeft << cell % 3 | kTextAlignTop << cell / 3);
            const POINT center = RectCenter(Drawn(text, format).InkBounds());
            EXPECT_EQ((center.x - kBox.left) * 3 / RectWidth(kBox), cell % 3);
            EXPECT_EQ((center.y - kBox.top) * 3 / RectHeight(kBox), cell / 3);
        }
    }
}

TEST(TextDrawing, AnglesOutsideOneTurnAreBroughtIntoIt)
{
    for (const auto& [angle, same] : {std::pair{370.0, 10.0}, {-30.0, 330.0}, {720.0, 360.0}, {0.01, 360.0}})
    {
        const Image image = Drawn(L"Turned", {.TextAngle = angle});
        EXPECT_GT(image.CountInk(kBox), 0) << angle;
        EXPECT_TRUE(image == Drawn(L"Turned", {.TextAngle = same})) << angle;
    }
    const RECT upwards = Drawn(L"Turned", {.TextAngle = 90}).InkBounds();
    EXPECT_GT(RectHeight(upwards), 2 * RectWidth(upwards));
    EXPECT_NEAR(upwards.bottom, kBox.bottom, 4);
}

TEST(TextDrawing, AnUnderlinedTextKeepsItsWidthRatio)
{
    const TextFormatInfo wide{.TextAlign = QVTextAlign::TopLeft, .FontWidthRatio = 2};
    const Image plain = Drawn(L"H", wide);
    const Image underlined = Drawn(L"H", wide, true);
    const RECT letter{0, 0, 200, plain.InkBounds().bottom};
    EXPECT_GT(RectWidth(plain.InkBounds()), RectWidth(Drawn(L"H", {}).InkBounds()) * 3 / 2);
    EXPECT_EQ(underlined.InkBounds(letter), plain.InkBounds());
    EXPECT_EQ(RectHeight(underlined.InkBounds({0, letter.bottom, 200, 160})), 1);
}

TEST(TextMeasure, TheFontStackCountsUses)
{
    const int own = GetMeasureLineHeight();
    const ComPtr<IFont> large = ReportFont(40);
    {
        const MeasureFontScope first(large.Get());
        PushMeasureFont(large.Get());
        PopMeasureFont();
        EXPECT_GT(GetMeasureLineHeight(), 2 * own);
        const SIZE line = MeasureText(L"a & b");
        EXPECT_EQ(MeasureTextInWidth(L"a & b", false, 10), line);
        EXPECT_EQ(MeasureTextInWidth(L"a & b", true, line.cx - 5).cy, 2 * line.cy);
        EXPECT_GT(MeasureFormattedTextHeight(L"a & b", 0, {.FontWidthRatio = 2}).cx, line.cx * 5 / 4);
        EXPECT_EQ(CurrentMeasureFont(), large.Get());
    }
    PopMeasureFont();
    EXPECT_EQ(GetMeasureLineHeight(), own);
}

Image DrawnRichText(std::wstring_view rtf, int zoom)
{
    DrawingSurface surface(200, 160, zoom);
    SetRichEditRtf(EnsureSharedRichEditWindow(), rtf);
    surface.Device.DrawRichText(kBox, 0, -1);
    return surface.Snapshot();
}

TEST(RichText, WrapsInsideItsBoxAndScalesWithTheZoom)
{
    std::wstring rtf = LR"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1\fs36)";
    for (int i = 0; i < 40; ++i)
        rtf += L" word";
    const Image normal = DrawnRichText(rtf + L"}", 100);
    EXPECT_GT(normal.Count(kRed), 0);
    EXPECT_EQ(normal.CountInk(), normal.CountInk(Inflated(kBox, 1, 1)));
    EXPECT_GT(RectHeight(normal.InkBounds()), RectHeight(kBox) / 2);
    EXPECT_NEAR(DrawnRichText(rtf + L"}", 200).InkBounds().right, 2 * normal.InkBounds().right, 6);
    EXPECT_EQ(DrawnRichText(L"", 100).CountInk(), 0) << "the text before must be gone";
}

TEST(RichText, ALongTextComesBackWholeFromAWindowThatIsMadeAnew)
{
    DestroyWindow(EnsureSharedRichEditWindow());
    const HWND window = EnsureSharedRichEditWindow();
    std::wstring longText = LR"({\rtf1 )";
    while (longText.size() < 80000)
        longText += L"Some words that make a paragraph, and a few more of them, and yet more.\\par ";
    SetRichEditRtf(window, longText + L"END}");
    const std::string rtf = GetRichEditRtf(window);
    EXPECT_TRUE(rtf.starts_with(R"({\rtf1)"));
    EXPECT_NE(rtf.find("END"), std::string::npos);
}

TEST(TextFile, TheCharacterSetIsToldFromTheBytes)
{
    const std::pair<std::string_view, std::optional<std::wstring>> cases[] = {{"\xFF\xFE\x41\x00\x42"sv, L"A\0"s},
                                                                              {"\xEF\xBB\xBF\xE4\xB8\xAD", L"中\0"s},
                                                                              {"\xE4\xB8\xAD", L"中\0"s},
                                                                              {"\xB0\xA1", L"啊\0"s},
                                                                              {"", std::nullopt},
                                                                              {"\xEF\xBB\xBF", std::nullopt}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DecodeTextBytes(bytes), text);
}

TEST(TextFile, AFileThatCannotBeReadIsNamed)
{
    const std::string path = testing::TempDir() + "TextFileTest.txt";
    std::ofstream(path) << "text";
    EXPECT_EQ(LoadTextFile(FromUtf8(path)), L"text\0"s);
    std::remove(path.c_str());

    const auto failure = [](const std::wstring& name) {
        try
        {
            LoadTextFile(name);
        }
        catch (const CQVException& error)
        {
            return error.Message();
        }
        return std::wstring();
    };
    EXPECT_EQ(failure(L""), L"没有设定文件名，任务已经中止。");
    EXPECT_NE(failure(FromUtf8(path)).find(FromUtf8(path)), std::wstring::npos);
}
}
}
