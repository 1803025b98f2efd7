// The keys on the layout surface.
#include "designer/Editing.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"

namespace QVTest
{
namespace
{
using Keyboard = EditingTest;

TEST_F(Keyboard, ArrowsMoveAndSizeTheSelectedControlsInOneStep)
{
    LoadThreeBoxes();
    Select({L"A", L"B"});
    ExpectOneStep([] { PressKey(VK_RIGHT); });
    ExpectOneStep([] { PressKey(VK_UP, {VK_CONTROL}); });
    ExpectOneStep([] { PressKey(VK_DOWN, {VK_SHIFT}); });
    ExpectOneStep([] { PressKey(VK_LEFT, {VK_SHIFT, VK_CONTROL}); });
    // The edges that a Ctrl arrow touched last, the tops 15 and 23 and the right sides 87 and 159,
    // end one pixel short of a multiple of 8. Those that a plain or Shift arrow touched last, the
    // left sides 24 and 112 and the bottoms 48 and 64, end on one.
    EXPECT_EQ(RectOf(L"A"), (RECT{24, 15, 87, 48}));
    EXPECT_EQ(RectOf(L"B"), (RECT{112, 23, 159, 64}));
    EXPECT_EQ(RectOf(L"C"), kC);
}

TEST_F(Keyboard, OneControlSnapsAndNeverGetsANegativeSize)
{
    // The box has no width and stands off the grid, so Shift with Left has nothing to take away
    // and must leave it as it is.
    Load(ReportWith({Box("A", {19, 19, 19, 40})}));
    FocusLayout();
    Select({L"A"});
    PressKey(VK_LEFT, {VK_SHIFT});
    EXPECT_EQ(RectOf(L"A"), (RECT{19, 19, 19, 40}));
    // The left edge goes from 19 to 24, the next multiple of 8, and not by 8 to 27. The right edge
    // goes with it, and the top stays at 19 because only the direction of the key snaps.
    PressKey(VK_RIGHT);
    EXPECT_EQ(RectOf(L"A"), (RECT{24, 19, 24, 40}));
}

TEST_F(Keyboard, TabGoesRoundAndEscapeClimbs)
{
    LoadThreeBoxes();
    Select({L"C"});
    PressKey(VK_TAB);
    EXPECT_EQ(Selected(), Names{L"A"});
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(Selected(), Names{L"C"});
    PressKey(VK_ESCAPE);
    EXPECT_EQ(Selected(), Names{L"Band"});
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(Selection().Kind(), qvdssReport);
}

TEST_F(Keyboard, ShortcutsRunTheEditActions)
{
    LoadThreeBoxes();
    PressKey('A', {VK_CONTROL});
    EXPECT_EQ(Selected(), (Names{L"A", L"B", L"C"}));
    PressKey(VK_DELETE);
    // Z without Ctrl must undo nothing, so A is still gone before the real shortcut is tried.
    PressKey('Z');
    EXPECT_FALSE(TryFind(L"A"));
    PressKey('Z', {VK_CONTROL});
    EXPECT_TRUE(TryFind(L"A"));
    PressKey('Y', {VK_CONTROL});
    EXPECT_FALSE(TryFind(L"A"));
}

// A host gives the focus back to the control's own window, as after a modal dialog; the keys must still work.
TEST_F(Keyboard, ReachTheLayoutWhenTheDesignerWindowGetsTheFocus)
{
    LoadThreeBoxes();
    Select({L"A"});
    SetFocus(Designer());
    EXPECT_EQ(GetFocus(), Designer().BandContainer().Handle());
    PressKey(VK_RIGHT);
    EXPECT_EQ(RectOf(L"A").left, 24);
}

TEST_F(Keyboard, ShiftAndArrowsSizeBandsDownToNothing)
{
    LoadThreeBoxes();
    Select({L"Band"});
    ExpectOneStep([] { PressKey(VK_DOWN, {VK_SHIFT}); });
    EXPECT_EQ(Find<CDSSectionBase>(L"Band").Height.Pixels, 193);
    // From a height of 0 the key has nothing left to take, and the result may not be negative.
    SetProperty(L"Band", L"Height", L"0");
    PressKey(VK_UP, {VK_SHIFT});
    EXPECT_EQ(Find<CDSSectionBase>(L"Band").Height.Pixels, 0);
}

TEST_F(Keyboard, ColumnsAreSizedAndTheirCellsSteppedThrough)
{
    LoadThreeBoxes(kDetailGrid);
    Find<CDSColumn>(L"First").Select();
    ExpectOneStep([] { PressKey(VK_RIGHT, {VK_SHIFT}); });
    EXPECT_EQ(Find<CDSColumn>(L"First").Width.Pixels, 97);

    // On a title cell a plain arrow moves the selection to the next column's title.
    Find<CDSColumn>(L"First").TitleCell->Select();
    PressKey(VK_RIGHT);
    EXPECT_EQ(Selection().Single(), Find<CDSColumn>(L"Second").TitleCell);
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(Selection().Single(), Find<CDSColumn>(L"First").TitleCell);
}
}
}
