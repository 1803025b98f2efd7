// The rulers: their scales, their marks, and resizing and moving columns on the detail grid's.
#include "LayoutFixture.h"
#include "designer/bands/BandWindowView.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "support/draw/InterfaceColors.h"

namespace QVTest
{
namespace
{
// Checks the rulers by their computed ticks, by pixels read from screenshots and by dragging on
// the column ruler. ColumnOrder joins the column names in their current order, so a move shows as
// a changed string such as ACB, and the history tells whether a drag recorded anything.
class Rulers : public LayoutTest
{
protected:
    std::wstring ColumnOrder() const
    {
        std::wstring names;
        for (const CDSColumn* column : Grid().Columns)
            names += column->Name;
        return names;
    }
};

TEST_F(Rulers, AUnitIsDividedAsFinelyAsTheZoomAllows)
{
    using enum QVUnit;
    for (const auto& [unit, zoom, expected] : {std::tuple{Inch, 0.25, 1},
                                               {Inch, 1, 5},
                                               {Inch, 2, 10},
                                               {Centimeter, 0.25, 1},
                                               {Centimeter, 0.5, 2},
                                               {Centimeter, 1, 5}})
    {
        Report().SetUnit(unit);
        Designer().SetZoom(zoom);
        RulerTickScale scale;
        scale.Build(0, 3, 0, 0, Report());
        EXPECT_EQ(scale.Subdivisions(), expected) << zoom;
        EXPECT_EQ(std::ssize(scale.TickPositions()), 3 * expected);
    }

    RulerTickScale scale;
    // The loop ends with centimetres at zoom 1, so ticks stand 0.2 cm apart. Tick 13, at 2.6, is
    // the first past 2.5; the three lie 0.1, 0.3 and 0.5 cm from the start, or 3.8, 11.3 and 18.9
    // pixels at 96 per inch.
    scale.Build(2.5, 3, 0, 0, Report());
    EXPECT_EQ(scale.FirstTick(), 13);
    EXPECT_EQ(scale.TickPositions(), (std::vector{4, 11, 19}));
    scale.Build(3, 1, 0, 0, Report());
    EXPECT_TRUE(scale.TickPositions().empty());
}

TEST_F(Rulers, MarginsAreDarkAndFollowTheScrollPosition)
{
    const auto darkPixels = [&] {
        // The area is one pixel wide, so the count is the height of the dark margin.
        return Image::OfWindow(Frame().VertRuler()).Count(GetDarkFaceColor(), {6, 0, 7, 300});
    };
    ShowPage();
    EXPECT_NEAR(darkPixels(), 96, 2);
    Panel().ScrollVertBy(40);
    EXPECT_NEAR(darkPixels(), 56, 2);
}

TEST_F(Rulers, TrackMarksComeAndGoAndTheCornerSelectsTheReport)
{
    const Image before = Screenshot();
    const RECT rect = Offset(Panel().ScreenRect(), 33, 27);
    ShowRectOnRulers(Report(), rect);
    EXPECT_EQ(Image::OfWindow(Frame().HorzRuler()).BoundsOf(RGB(255, 0, 0)).left, 24 + 33);
    // A second call with the same rectangle wipes the marks out.
    ShowRectOnRulers(Report(), rect);
    EXPECT_TRUE(Screenshot() == before);

    Head().Select();
    Mouse(Frame().HorzRuler()).Click({10, 10});
    EXPECT_TRUE(Report().IsSelected());
}

TEST_F(Rulers, AColumnEdgeIsDraggedButNotClicked)
{
    const Mouse mouse(ColumnRulerOf(Grid()));
    mouse.Click({97, 12});
    EXPECT_FALSE(History().CanUndo());

    mouse.Drag({97, 12}, {146, 12});
    EXPECT_EQ(Grid().Columns[0].Width.Pixels, 143) << "from the border to a line of the design grid";
    Undo();
    // Undo has put the second edge back at 193. Dragged past its own left side, the column stops
    // at width 0.
    mouse.Drag({193, 12}, {10, 12});
    EXPECT_EQ(Grid().Columns[1].Width.Pixels, 0);
}

TEST_F(Rulers, AColumnMovesBehindTheOneItIsDroppedOn)
{
    struct Case
    {
        POINT From;
        POINT To;
        const wchar_t* Order;
    };
    // The columns are 96 wide, so 110 lies in B and 230 in C: B goes behind C. Dropped on A it
    // stays put, at 2 it comes first, and a drop at y 40 moves nothing.
    for (const Case& move : {Case{{110, 12}, {230, 12}, L"ACB"},
                             {{110, 12}, {40, 12}, L"ABC"},
                             {{110, 12}, {2, 12}, L"BAC"},
                             {{20, 12}, {500, 12}, L"BCA"},
                             {{20, 12}, {230, 40}, L"ABC"}})
    {
        Load(kEveryBand);
        Mouse(ColumnRulerOf(Grid())).Drag(move.From, move.To);
        EXPECT_EQ(ColumnOrder(), move.Order);
        EXPECT_EQ(History().CanUndo(), ColumnOrder() != L"ABC");
    }
    EXPECT_TRUE(Find(L"A").IsSelected());
}
}
}
