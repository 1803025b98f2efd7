// The font, the colours and the alignment of the selection.
#include <limits>

#include "designer/Editing.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "support/draw/OleFont.h"

namespace QVTest
{
namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A is bold Arial of 10 points, B is Tahoma of 10.004 points, and C names no font. The pairs and
// triples that the tests select therefore agree in some respects and differ in others.
class Format : public EditingTest
{
public:
    Format()
    {
        const auto font = [](const std::string& members) { return R"(, "Font": {)" + members + "}"; };
        Load(ReportWith({Box("A", kA, QVControlType::MemoBox, font(R"("Name": "Arial", "Size": 10, "Bold": true)")),
                         Box("B", kB, QVControlType::StaticBox, font(R"("Name": "Tahoma", "Size": 10.004)")),
                         Box("C", kC)},
                        kDetailGrid));
    }

    // The object must have a font, as the result of GetFont is dereferenced without a check.
    FontDescription FontOf(std::wstring_view name) const { return DescribeFont(*Find(name).GetFont()); }
    CDSColumnTitleCell& Title(std::wstring_view column) const { return *Find<CDSColumn>(column).TitleCell; }
};

TEST_F(Format, FontsAnswerWhatTheyShareAndChangeTogether)
{
    Select({L"A", L"B"});
    // Two different names have no common answer, which an empty string reports. The sizes 10 and
    // 10.004 do count as equal and answer 10.
    EXPECT_EQ(Controller().GetSelectionFontName(), L"");
    EXPECT_EQ(Controller().GetSelectionFontSize(), 10);
    // Setting 10 again must not even turn B's 10.004 into 10. NaN is tried apart from 0 and -1
    // because a comparison such as `size <= 0` is false for it.
    for (const double size : {10.0, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        ExpectNoStep([&] { Controller().SetSelectionFontSize(size); });

    Select({L"A", L"B", L"C"});
    // C differs in size from the other two, and 0 stands for a mixed selection.
    EXPECT_EQ(Controller().GetSelectionFontSize(), 0);
    ExpectOneStep([&] { Controller().SetSelectionFontName(L"Arial"); });
    ExpectOneStep([&] { Controller().SetSelectionFontSize(14.5); });
    Select({L"A", L"B", L"C"});
    EXPECT_EQ(Controller().GetSelectionFontName(), L"Arial");
    EXPECT_EQ(Controller().GetSelectionFontSize(), 14.5);
    // C came without a font and sits in this band. Giving it a name and a size must not change the
    // band's font, which keeps its 9 points.
    EXPECT_EQ(FontOf(L"Band").Points, 9);
}

TEST_F(Format, TheFirstObjectDecidesWhichWayAStyleToggles)
{
    const std::pair<QVDesignerAction, FontStyle> styles[] = {
        {qvdaFormatFontItalic, FontStyle::Italic},
        {qvdaFormatFontUnderline, FontStyle::Underline},
        {qvdaFormatFontStrikethrough, FontStyle::Strikethrough},
    };
    for (const auto& [action, style] : styles)
    {
        // Neither box has any of the three styles, so the answer goes from false to true, and the
        // one step covers both boxes.
        Select({L"A", L"B"});
        EXPECT_FALSE(Controller().GetSelectionFontStyle(style));
        ExpectOneStep(action);
        EXPECT_TRUE(Controller().GetSelectionFontStyle(style));
    }
    // A is bold and B is not. A was selected first, so the action takes bold away from both; had B
    // decided, both would have become bold.
    Select({L"A", L"B"});
    ExpectOneStep(qvdaFormatFontBold);
    EXPECT_EQ(FontOf(L"A").Weight, FW_NORMAL);
    EXPECT_EQ(FontOf(L"B").Weight, FW_NORMAL);
}

TEST_F(Format, AlignmentAndOrientationTakeTheirValues)
{
    // Pairs of an action and the alignment it must leave. The order matters: ExpectOneStep wants a
    // change each time, so no two neighbours may have the same value. For example 604 and 625 both
    // give 17 and would fail side by side.
    const std::pair<int, int> aligns[] = {
        {604, 17}, {605, 18}, {606, 20}, {607, 33},  {608, 34},  {609, 36}, {610, 65}, {611, 66},
        {612, 68}, {621, 65}, {625, 17}, {624, 144}, {626, 160}, {622, 34}, {627, 66}, {623, 68},
    };
    // The same list runs on a static box and then on a title cell, which must answer for the text
    // it holds.
    for (const bool cell : {false, true})
    {
        for (const auto& [action, align] : aligns)
        {
            (cell ? Title(L"First") : Find(L"B")).Select();
            ExpectOneStep(static_cast<QVDesignerAction>(action));
            EXPECT_EQ(Controller().GetSelectionTextAlign(), align) << action;
        }
    }

    Select({L"A"});
    // The action that gives 0 comes last, when the orientation is 54 and going to 0 is a real
    // change.
    for (const auto& [action, orientation] :
         {std::pair{614, 5}, {615, 22}, {616, 9}, {617, 25}, {618, 58}, {619, 38}, {620, 54}, {613, 0}})
    {
        ExpectOneStep(static_cast<QVDesignerAction>(action));
        EXPECT_EQ(Controller().GetSelectionTextOrientation(), orientation);
    }
    Select({L"A", L"B"});
    // The answer is -1 when the selection has no single value to give, here for two boxes and
    // below for a band.
    EXPECT_EQ(Controller().GetSelectionTextOrientation(), -1);
    Select({L"Band"});
    EXPECT_EQ(Controller().GetSelectionTextAlign(), -1);
}

TEST_F(Format, ColoursGoWhereTheSelectionKeepsThem)
{
    // Functions instead of pointers: the object is looked up at each use, so no pointer has to
    // outlive the undo and redo in ExpectOneStep.
    const std::function<CDSObject&()> objects[] = {
        [&]() -> CDSObject& { return Report(); },        [&]() -> CDSObject& { return Find(L"Band"); },
        [&]() -> CDSObject& { return Find(L"A"); },      [&]() -> CDSObject& { return *Report().DetailGrid(); },
        [&]() -> CDSObject& { return Title(L"First"); },
    };
    for (const auto& object : objects)
    {
        object().Select();
        ExpectOneStep([&] { Controller().SetSelectionBackColor(kRed); });
        // Selected anew, so that the second attempt does not depend on the selection that undo and
        // redo left. The colour is already red, so setting it must not add a step to the history.
        object().Select();
        ExpectNoStep([&] { Controller().SetSelectionBackColor(kRed); });
    }

    // The title cell, last in the list above, is still selected. Its text colour is kept by the
    // text box inside it, not by the cell.
    ExpectOneStep([&] { Controller().SetSelectionForeColor(kBlue); });
    EXPECT_EQ(Title(L"First").TextBox().ForeColor, kBlue);
    Select({L"A", L"B"});
    ExpectOneStep([&] { Controller().SetSelectionForeColor(kBlue); });
    EXPECT_EQ(Find<CDSControl>(L"B").ForeColor, kBlue);

    // A column has no colour of its own to set, so both calls must pass without a step.
    Find<CDSColumn>(L"First").Select();
    ExpectNoStep([&] { Controller().SetSelectionBackColor(kBlue); });
    ExpectNoStep([&] { Controller().SetSelectionForeColor(kBlue); });
}

TEST_F(Format, TheCellsOfAColumnBandFollowItsColourThereAndBack)
{
    // Gives one cell a colour that differs from its band's. When the band turns blue, this cell
    // keeps its red, while the other, still white like the band, follows.
    Title(L"First").Select();
    Controller().SetSelectionBackColor(kRed);
    DetailGridOf(Report())->ColumnTitle().Select();
    ExpectOneStep([&] { Controller().SetSelectionBackColor(kBlue); });
    EXPECT_EQ(Title(L"First").BackColor, kRed);
    EXPECT_EQ(Title(L"Second").BackColor, kBlue);
    // The cell that followed must go back together with the band in the same undo.
    Undo();
    EXPECT_EQ(Title(L"Second").BackColor, kWhite);
}
}
}
