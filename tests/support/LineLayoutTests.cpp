// Line breaking and the two layouts, with characters that are all 10 wide and 12 high.
#include <gtest/gtest.h>

#include "support/draw/Geometry.h"
#include "support/text/LineBreaking.h"
#include "support/text/LineLayout.h"

namespace ZERudov
{
namespace
{
using enum QVTextAlign;

class RecordingSink : public TextDrawingSink
{
public:
    explicit RecordingSink(const TextFormatInfo& format) : TextDrawingSink(format, 12) {}

    int MeasureCharacter(wchar_t) const override { return 10; }
    // Notes read as character, x, y without a gap, so 514,0 is the digit 5 at x 14.
    void DrawCharacter(wchar_t character, int x, int y) override { Note(character, x, y); }
    void DrawCircledCross(const RECT& box) override { Note(L'@', box.left, box.top); }
    // Only the right end and the height are kept, as whole numbers.
    void DrawRuleLine(double y, double, double x2) override { Note(L'_', int(x2), int(y)); }

    std::wstring Drawn;

private:
    void Note(wchar_t what, int x, int y)
    {
        Drawn += (Drawn.empty() ? L"" : L" ") + (what + std::to_wstring(x) + L',' + std::to_wstring(y));
    }
};

class LineLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        SetLineLayoutSettings({.LineStartForbiddenChars = L"，。", .LineEndForbiddenChars = L"（"});
    }
    void TearDown() override { SetLineLayoutSettings({}); }

    static std::wstring Broken(std::wstring_view text, int width, const TextFormatInfo& format = {.WordWrap = true})
    {
        std::wstring joined;
        // A dollar sign marks the end of a paragraph and a bar marks a wrapped line.
        for (const TextLine& line : SplitParagraphs(RecordingSink(format), text, width).Lines)
            joined += std::wstring(line.Text) + (line.EndsParagraph ? L'$' : L'|');
        return joined;
    }

    static std::wstring Drawn(std::wstring_view text, SIZE box, const TextFormatInfo& format)
    {
        RecordingSink sink(format);
        if (format.TextOrientation == QVTextOrientation::Default)
            LayoutLines(sink, text, {0, 0, box.cx, box.cy}, true);
        else
            LayoutOrientedLines(sink, text, {0, 0, box.cx, box.cy});
        return sink.Drawn;
    }
};

TEST_F(LineLayout, BreaksRespectWordsAndPunctuation)
{
    // Five characters fit. A break falls between words, blanks may hang over the edge, and a word
    // longer than the line is cut. A character that may not start a line pulls its neighbour down
    // with it, so 五 moves along with the comma.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"ab cdef", L"ab |cdef$"},
                                                               {L"abcdefg", L"abcde|fg$"},
                                                               {L"abcde   f", L"abcde   |f$"},
                                                               {L"一二三四五六", L"一二三四五|六$"},
                                                               {L"一二三四五，六", L"一二三四|五，六$"},
                                                               {L"一二三ab。", L"一二|三ab。$"},
                                                               {L"一二三四（五", L"一二三四|（五$"},
                                                               {L"a\r\nb\rc\n", L"a$b$c$$"}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Broken(text, 50), lines);

    // Four characters need 52 with their spacing but 40 without it, and so the comma still stays
    // on the first line.
    EXPECT_EQ(Broken(L"一二三，四", 40, {.WordWrap = true, .CharSpacing = 4}), L"一二三，|四$");
    EXPECT_EQ(Broken(L"一二三四五六七八", 50, {.WordWrap = true, .FirstCharIndent = 20}), L"一二三|四五六七八$");
    // Without wrapping, what exceeds the width is dropped and not moved to a new line.
    EXPECT_EQ(Broken(L"ab cdef\nx", 50, {}), L"ab cd$x$");
    // Even at width zero a line takes one character, so that breaking comes to an end.
    EXPECT_EQ(Broken(L"，a", 0), L"，|a|$");
    SetLineLayoutSettings({.SmartLineBreak = false});
    EXPECT_EQ(Broken(L"ab cdef", 50), L"ab cd|ef$");
}

TEST_F(LineLayout, FullLinesAreStretchedAndLastLinesAligned)
{
    const TextFormatInfo centred{.WordWrap = true, .TextAlign = TopCenter};
    // One unit of the width stays free. Three characters leave 37 - 30 = 7 for two gaps, 3 each,
    // hence 0, 13 and 26. The last line is centred instead: (37 - 10) / 2 = 13.
    EXPECT_EQ(Drawn(L"一二三四", {38, 50}, centred), L"一0,0 二13,0 三26,0 四13,12");
    EXPECT_EQ(Drawn(L"ab", {61, 50}, {.TextAlign = BottomJustify}), L"a0,38 b50,38");
    EXPECT_EQ(Drawn(L"a", {61, 50}, {.TextAlign = MiddleJustify}), L"a0,19");
    // Each paragraph is indented, and the second starts at 12 + 5 = 17. The third would start at
    // 34, below the box, and is left out.
    EXPECT_EQ(Drawn(L"a\nb\nc", {50, 30}, {.TextAlign = TopLeft, .FirstCharIndent = 7, .ParagraphSpacing = 5}),
              L"a7,0 b7,17");
    SetLineLayoutSettings({.DistributeLines = false});
    EXPECT_EQ(Drawn(L"一二三四", {38, 50}, centred), L"一3,0 二13,0 三23,0 四13,12");
}

TEST_F(LineLayout, AmountsShowTheirEndAndTheirGuard)
{
    // Text that is too long and aligned right keeps its last characters, as the low digits of an
    // amount matter here.
    EXPECT_EQ(Drawn(L"12345", {25, 12}, {.TextAlign = TopRight}), L"44,0 514,0");
    // A star before a Chinese numeral is drawn as a circled cross, 12 wide like the line height,
    // so the next character stands at 12 + 1 = 13. Before a plain digit it stays a star, 10 wide.
    EXPECT_EQ(Drawn(L"*壹", {50, 12}, {.TextAlign = TopLeft, .CharSpacing = 1}), L"@0,0 壹13,0");
    EXPECT_EQ(Drawn(L"*1", {50, 12}, {.TextAlign = TopLeft, .CharSpacing = 1}), L"*0,0 111,0");
}

TEST_F(LineLayout, RulesEndWithAStretchedLine)
{
    RecordingSink sink({.TextAlign = TopJustify});
    sink.Underline = sink.StrikeOut = true;
    LayoutLines(sink, L"ab", {0, 0, 61, 12}, true);
    // Both rules end at 60, where the stretched b ends, and not at the natural width of 20.
    EXPECT_EQ(sink.Drawn, L"a0,0 b50,0 _60,11 _60,6");
}

TEST_F(LineLayout, EachOrientationRunsItsOwnWay)
{
    using enum QVTextOrientation;
    const std::pair<QVTextOrientation, const wchar_t*> cases[] = {
        {U2DL2R0, L"一0,0 二0,15 三12,0"},   {U2DR2L0, L"一12,0 二12,15 三0,0"}, {D2UL2R1, L"一0,25 二0,10 三12,11"},
        {U2DR2L1, L"一24,0 二24,15 三12,0"}, {L2RD2U0, L"一0,12 二15,12 三0,0"}, {L2RD2U1, L"一0,24 二15,24 三0,12"},
        {Invert, L"一25,24 二10,24 三11,12"}};
    for (const auto& [orientation, drawn] : cases)
        EXPECT_EQ(Drawn(L"一二三", {25, 25}, {.WordWrap = true, .TextAlign = TopLeft, .TextOrientation = orientation}),
                  drawn);
    EXPECT_EQ(Drawn(L"一二", {50, 15}, {.WordWrap = true, .TextAlign = TopLeft, .TextOrientation = U2DL2R0}),
              L"一0,0 二12,0");
}

TEST_F(LineLayout, MeasuresWhatItWouldDraw)
{
    const TextFormatInfo spaced{.CharSpacing = 2, .LnSpacing = 3, .ParagraphSpacing = 8};
    // Trailing blanks do not count, and one unit is added each way: 3 * 10 + 2 * 2 + 1 = 35, and
    // 12 + 8 + 12 + 1 = 33. Without wrapping the width of 5 has no influence.
    EXPECT_EQ(MeasureLines(RecordingSink(spaced), L"abc  \nd", 5), (SIZE{35, 33}));
    // A wrapped text takes the full width of 25, and its height is 12 + 3 + 12 + 1 = 28.
    EXPECT_EQ(MeasureLines(RecordingSink({.WordWrap = true, .LnSpacing = 3}), L"一二三", 25), (SIZE{25, 28}));
    // Empty text measures zero, without the extra unit.
    EXPECT_EQ(MeasureLines(RecordingSink(spaced), L"", 50), SIZE{});
    EXPECT_EQ(MeasureOrientedLines(RecordingSink({.TextOrientation = QVTextOrientation::U2DL2R0}), L"一二三", {90, 90}),
              (SIZE{13, 31}));
    const TextFormatInfo columns{.WordWrap = true, .TextOrientation = QVTextOrientation::U2DL2R0};
    EXPECT_EQ(MeasureOrientedLines(RecordingSink(columns), L"一二三", {90, 25}), (SIZE{25, 25}));
}
}
}
