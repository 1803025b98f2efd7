// Markup: what the tags mean, where lines break, what is drawn, and that no text can do harm.
#include <gtest/gtest.h>

#include <random>

#include "DrawingSurface.h"
#include "engine/contract/EngineReport.h"
#include "kit/Iterations.h"
#include "platform/ScopeExit.h"
#include "support/text/LineBreaking.h"
#include "support/text/MarkupLayout.h"
#include "support/text/MarkupText.h"

namespace QVTest
{
namespace
{
// Runs markup strings through parsing, line layout and drawing, and compares the results with
// short strings, styles or counted pixels. Shown turns parsed items into a string for the tag
// tests and the line tests, while Drawn paints a text on a fresh surface and returns the image.
// The line layout settings stay in force after they are set, so a test that changes them puts the
// defaults back when it ends. The last test feeds random mixtures of tags and fragments to drawing
// and measuring.
const MarkupStyle kBase{.Face = L"Base", .Points = 10};

// The characters as they are, and the other items as #, @ and |.
std::wstring Shown(std::span<const MarkupItem> items)
{
    std::wstring shown;
    // The number of the kind is the index into the literal, so a new order of the kinds would
    // change what an icon or a picture shows as.
    for (const MarkupItem& item : items)
        shown += item.Type == MarkupItem::Kind::Character ? item.Character : L" #@|"[int(item.Type)];
    return shown;
}

TEST(Markup, WhatIsNoWholeTagIsText)
{
    // A CR LF pair gives one break, a closing p gives none, and closing tags that nothing opened
    // vanish. In the last text the first angle bracket stays a character, yet the b tag after it
    // is still recognised.
    const std::pair<const wchar_t*, const wchar_t*> tags[] = {
        {L"a<br>b</br>c<br/>d\r\ne\nf<p>g</p>h<P>", L"a|b|c|d|e|f|gh|"},
        {L"<icon>5</icon><img>1,16x16</img>.", L"#@."},
        {L"</font></sup></sub></u></U></strike>a", L"a"},
        {L"1<2<b>3", L"1<23"}};
    for (const auto& [text, shown] : tags)
        EXPECT_EQ(Shown(ParseMarkup(text, 0, kBase).Items), shown);

    // Each of these comes back character for character: a capital B, tags cut short, a font
    // without a known attribute, an icon numbered 7 where 5 is accepted, and a face name over the
    // length limit.
    for (const std::wstring_view text :
         {L"<B>", L"<b", L"<", L"<>", L"</>", L"<font>", L"<font weight=1>", L"<icon>7</icon>", L"<icon>1", L"<img>1,2",
          L"<img>1,2,3</im", L"<font face=\"A face with a name that is far too long\">"})
        EXPECT_EQ(Shown(ParseMarkup(text, 0, kBase).Items), text);
}

TEST(Markup, TagsGiveTheLastCharacterItsStyle)
{
    // Bold does not count its nesting, so one closing tag ends two opening ones. A subscript
    // inside a superscript halves the size once, from 10 to 5. Font tags do nest: in the last case
    // the two with unusable values still take up the two closing tags, which leaves size 20 in
    // force. Colour digits in lower case are not taken.
    const std::pair<const wchar_t*, MarkupStyle> cases[] = {
        {L"<b><i>x", {L"Base", 10, FW_BOLD, true}},
        {L"<b><b></b>x", kBase},
        {L"<sup><sub>x", {.Face = L"Base", .Points = 5, .Script = MarkupScript::Subscript}},
        {L"<sup></sup></sup>x", kBase},
        {L"<font size=20 color=#FF0000>x", {L"Base", 20}},
        {L"<font face=\"Other\"><font size=7.5></font>x", {L"Other", 10}},
        {L"<font color=#1080FF>x", {.Face = L"Base", .Points = 10, .Color = RGB(0x10, 0x80, 0xFF)}},
        {L"<font color=#ff0000>x", kBase},
        {L"<font size=20><font size=0><font color=?></font></font>x", {L"Base", 20}}};
    for (const auto& [text, style] : cases)
    {
        // An item holds only an index into Styles, so the style has to be looked up in the same
        // parsed result.
        const ParsedMarkup markup = ParseMarkup(text, 0, kBase);
        EXPECT_TRUE(markup.Styles.at(markup.Items.back().Style) == style) << text;
    }
}

TEST(Markup, LinesBreakAroundWordsAndPunctuation)
{
    SetLineLayoutSettings({.LineStartForbiddenChars = L"，", .LineEndForbiddenChars = L"（"});
    // Without this the forbidden characters would also move the line breaks of tests that run
    // later.
    const ScopeExit restore([] { SetLineLayoutSettings({}); });
    // Each item counts 10 wide, so seven fit into 71. A space that ends a full line stays on it as
    // an eighth item. The comma may not start a line and takes the character before it along, and
    // the opening bracket may not end one and moves down. A picture 500 wide gets a line of its
    // own.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"abcd efgh", L"abcd /efgh/"},
                                                               {L"abcdefg hi", L"abcdefg /hi/"},
                                                               {L"abcdefghi", L"abcdefg/hi/"},
                                                               {L"一二三四五六七，", L"一二三四五六/七，/"},
                                                               {L"一二三四五六（七", L"一二三四五六/（七/"},
                                                               {L"一二三四五六<i>七</i>", L"一二三四五六/七/"},
                                                               {L"a<img>1,500,5</img>b", L"a/@/b/"}};
    for (const auto& [text, lines] : cases)
    {
        const ParsedMarkup markup = ParseMarkup(text, 0, kBase);
        std::wstring joined;
        // A line is the range from First up to but not including End in Items. The slash after
        // every line makes the end of the last one visible too.
        for (const MarkupLine& line : LayOutMarkup(markup, {{71, 500}, 12}, [](const MarkupItem&) { return 10; }).Lines)
            joined += Shown(std::span(markup.Items).subspan(line.First, line.End - line.First)) + L'/';
        EXPECT_EQ(joined, lines);
    }
}

Image Drawn(std::wstring_view text, const TextFormatInfo& format = {.TextAlign = QVTextAlign::TopLeft})
{
    // The font size fixes the line height of 31 that the pixel checks below count on.
    DrawingSurface surface(200, 100, 100, ReportFont(24));
    // Only number 1 has a picture. Any other number gives an empty one, which takes up its space
    // but leaves no ink.
    MarkupSource source{text, format, [](int number) {
                            return number == 1 ? EngineReport::Create().SystemPicture(-1) : EnginePicture();
                        }};
    surface.Device.DrawMarkupText(source, {0, 0, 200, 100}, true);
    // Drawing must put the text colour of the device context back, even after a text that switched
    // to red.
    EXPECT_EQ(GetTextColor(surface.Dc()), kBlack);
    return surface.Snapshot();
}

TEST(Markup, DrawsStylesRulesAndPictures)
{
    constexpr int kLineHeight = 31;
    EXPECT_GT(Drawn(L"<b>H").CountInk(), Drawn(L"H").CountInk());
    EXPECT_LE(Drawn(L"H").InkBounds().bottom, kLineHeight) << "an underline would cross it";
    EXPECT_GT(Drawn(L"<font color=#FF0000>H").Count(kRed), 0);
    // The subscript starts half a line below the superscript, which is 15 pixels give or take one.
    EXPECT_NEAR(Drawn(L"<sub>2").InkBounds().top - Drawn(L"<sup>2").InkBounds().top, kLineHeight / 2, 1);
    // The missing picture moves the position to 50. From there the capital U tag rules one row of
    // pixels under the line as far as the right edge of the box at 200.
    EXPECT_EQ(Drawn(L"<img>9,50,5</img><U></U>").InkBounds(), (RECT{50, kLineHeight, 200, kLineHeight + 1}));
    // The strike line is one pixel thick and also crosses missing pictures, so widths of 50 and 20
    // give 70 pixels of ink.
    EXPECT_EQ(Drawn(L"<strike><img>9,50,5</img><br><img>9,20,5</img></strike>").CountInk(), 70);
    EXPECT_EQ(Drawn(L" </u></U></strike>").CountInk(), 0);

    // The missing first picture pushes the second to 40, where its 20 rows stand on the bottom of
    // the line, from 11 to 31.
    const Image picture = Drawn(L"<img>0,40,9</img><img>1,20,20</img>");
    // Without this check a picture that was not drawn would pass the next one with zero on both
    // sides.
    EXPECT_GT(picture.CountInk(), 0);
    EXPECT_EQ(picture.CountInk(), picture.CountInk({40, kLineHeight - 20, 60, kLineHeight}));
    EXPECT_GT(Drawn(L"H", {.LnSpacing = -kLineHeight}).CountInk(), 0);
}

TEST(Markup, AFullBoxSaysWhereTheTextGoesOn)
{
    DrawingSurface surface(100, 100);
    MarkupSource source{.Text = L"<font color=#FF0000>a\r\nb\r\n■", .StopWhenFull = true};
    // Three lines measure 37, so a box of 10 holds none of them and a box of 26 holds two.
    EXPECT_EQ(MeasureMarkupTextHeight(source, 100), 37);
    EXPECT_EQ(surface.Device.DrawMarkupText(source, {0, 0, 100, 10}, true), 0U);
    // The result counts characters of the source text, tags and line ends included, so it is also
    // the index of the square that did not fit.
    EXPECT_EQ(surface.Device.DrawMarkupText(source, {0, 0, 100, 26}, true), source.Text.size() - 1);
    // This has to stop the test on failure, because the position is dereferenced next.
    ASSERT_EQ(source.ResumePosition, source.Text.size() - 1);

    source.Start = *source.ResumePosition;
    // The count now runs from Start, so the single square gives 1. The box lies below the first
    // one so that the red counted there cannot come from the earlier pass.
    EXPECT_EQ(surface.Device.DrawMarkupText(source, {0, 50, 100, 76}, true), 1U);
    EXPECT_FALSE(source.ResumePosition);
    // The font tag stands before Start, yet its colour still holds for the text that goes on.
    EXPECT_GT(surface.Snapshot().Count(kRed, {0, 50, 100, 100}), 0);
}

TEST(Markup, RandomTextsDrawAndMeasure)
{
    // Whole tags stand beside halves of tags, so that chance joins them into valid and broken
    // ones. There is also a number too large for 32 bits and half of a surrogate pair.
    const std::wstring_view pieces[] = {L"<b>",
                                        L"</b>",
                                        L"<i>",
                                        L"</i>",
                                        L"<u>",
                                        L"</u>",
                                        L"<U>",
                                        L"</U>",
                                        L"<p>",
                                        L"<br/>",
                                        L"<sup>",
                                        L"</sup>",
                                        L"<sub>",
                                        L"</sub>",
                                        L"<strike>",
                                        L"</strike>",
                                        L"<font size=",
                                        L"<font size=40>",
                                        L"<font face=\"",
                                        L"<font color=#",
                                        L"</font>",
                                        L"<icon>",
                                        L"<icon>3</icon>",
                                        L"<img>",
                                        L"<img>1,300,9</img>",
                                        L"1,9,9",
                                        L"</img>",
                                        L"<",
                                        L">",
                                        L"/",
                                        L"\"",
                                        L"0",
                                        L"7",
                                        L"-1",
                                        L"99999999999",
                                        L"FF0000",
                                        L" ",
                                        L"\t",
                                        L"\r",
                                        L"\n",
                                        L"word",
                                        L"中",
                                        L"，",
                                        L"（",
                                        L"\xD83D"};
    SetLineLayoutSettings({.LineStartForbiddenChars = L"，", .LineEndForbiddenChars = L"（"});
    const ScopeExit restore([] { SetLineLayoutSettings({}); });
    const EnginePicture picture = EngineReport::Create().SystemPicture(-1);
    const ComPtr<IFont> font = ReportFont();
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(5);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };

    for (int i = 0; i < Iterations(1000, 100000); ++i)
    {
        std::wstring text;
        for (int count = pick(0, 24); count > 0; --count)
            text += pieces[pick(0, std::size(pieces) - 1)];
        // Cuts up to three characters off, often in the middle of a tag. The minimum keeps the
        // unsigned subtraction from wrapping on a short text.
        text.resize(text.size() - std::min<size_t>(text.size(), pick(0, 3)));
        // The alignment joins one of three horizontal bits with one of three vertical bits. Start
        // is above zero in at most a quarter of the runs and may then lie beyond the end of the
        // text.
        MarkupSource source{.Text = text,
                            .Format = {.TextAlign = QVTextAlign(1 << pick(0, 2) | kTextAlignTop << pick(0, 2)),
                                       .FirstCharIndent = pick(-20, 100),
                                       .CharSpacing = double(pick(-12, 12)),
                                       .LnSpacing = pick(-60, 20) / 4.0},
                            .FindPicture = [&](int) { return picture; },
                            .Start = size_t(pick(0, 3) == 0 ? pick(0, 30) : 0),
                            .StopWhenFull = pick(0, 1) == 1};
        DrawingSurface surface(120, 60, 100, font);
        // The right and bottom edges may be zero or negative, which gives empty and inverted
        // boxes.
        const RECT box{0, 0, pick(-5, 120), pick(-5, 60)};
        ASSERT_LE(surface.Device.DrawMarkupText(source, box, pick(0, 1) == 1), text.size()) << text;
        // The height is not compared. The call only has to return for every width, negative ones
        // included.
        MeasureMarkupTextHeight(source, box.right);
    }
}
}
}
