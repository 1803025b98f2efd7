// Docking, anchoring and centring, and the small conversions of lengths and line ends.
#include <gtest/gtest.h>

#include "support/draw/Geometry.h"
#include "support/ui/PopupPosition.h"
#include "support/util/Conversions.h"

namespace ZERudov
{
namespace
{
// Checks the rectangle arithmetic that places controls and popups, and a few conversions of
// lengths and line ends. Docking, anchoring and centring change the rectangle they are given, so
// their tests start from a known one and compare it afterwards. Docking also shrinks the free
// area, which is what a next control would get. PlaceBeside and SquareRect return a new rectangle
// instead.
TEST(Placement, DockingTakesAtMostTheFreeArea)
{
    // Each row holds the style, the placed rectangle and the area left over. The control is 50
    // wide but only 30 are free, so docking left or right cuts it to 30 and leaves an area of no
    // width. Fill leaves an empty area at the bottom right corner.
    const std::tuple<QVDockStyle, RECT, RECT> cases[] = {{QVDockStyle::None, {5, 5, 55, 25}, {0, 0, 30, 100}},
                                                         {QVDockStyle::Left, {0, 0, 30, 100}, {30, 0, 30, 100}},
                                                         {QVDockStyle::Top, {0, 0, 30, 20}, {0, 20, 30, 100}},
                                                         {QVDockStyle::Right, {0, 0, 30, 100}, {0, 0, 0, 100}},
                                                         {QVDockStyle::Bottom, {0, 80, 30, 100}, {0, 0, 30, 80}},
                                                         {QVDockStyle::Fill, {0, 0, 30, 100}, {30, 100, 30, 100}}};
    for (const auto& [dock, placed, left] : cases)
    {
        // Both are set up again for each row, because the call changes both.
        RECT rect{5, 5, 55, 25};
        RECT area{0, 0, 30, 100};
        ApplyDockToRect(rect, dock, area);
        EXPECT_EQ(rect, placed) << int(dock);
        EXPECT_EQ(area, left) << int(dock);
    }
}

TEST(Placement, AnchorsMoveOrStretch)
{
    constexpr int kFar = kAnchorRight | kAnchorBottom;
    // The parent grows by 10 and 5. Anchoring to the far sides alone moves the control, and
    // anchoring to left and right stretches it from 20 to 30. When docked left or top it stretches
    // away from its docked edge, and when docked at the bottom it moves down by 5 and keeps its
    // size.
    const std::tuple<int, QVDockStyle, RECT> cases[] = {{kAnchorLeft | kAnchorTop, QVDockStyle::None, {0, 0, 20, 20}},
                                                        {kFar, QVDockStyle::None, {10, 5, 30, 25}},
                                                        {kAnchorLeft | kAnchorRight, QVDockStyle::None, {0, 0, 30, 20}},
                                                        {kFar, QVDockStyle::Left, {0, 0, 30, 20}},
                                                        {kFar, QVDockStyle::Top, {0, 0, 20, 25}},
                                                        {kFar, QVDockStyle::Bottom, {0, 5, 20, 25}}};
    for (const auto& [anchor, dock, placed] : cases)
    {
        RECT rect{0, 0, 20, 20};
        ApplyAnchorToRect(rect, anchor, dock, 10, 5);
        EXPECT_EQ(rect, placed) << anchor << ", " << int(dock);
    }
}

TEST(Placement, OnlyAnUndockedControlIsCentred)
{
    RECT rect{0, 0, 20, 10};
    // Had this call centred the docked control, its top would now be 20, and the next call, which
    // works only sideways, would not put it back.
    ApplyCenterToRect(rect, QVCenterStyle::Both, QVDockStyle::Left, {0, 0, 101, 50});
    ApplyCenterToRect(rect, QVCenterStyle::Horizontal, QVDockStyle::None, {0, 0, 101, 50});
    // (101 - 20) / 2 is 40.5 and is cut to 40.
    EXPECT_EQ(rect, (RECT{40, 0, 60, 10}));
    // The shorter side of 20 gives the square, centred in the height of 40 with 10 above and
    // below.
    EXPECT_EQ(SquareRect({0, 0, 20, 40}), (RECT{0, 10, 20, 30}));
}

// A list of 300 pixels beside a box of 100 x 20, on a work area of 1000 x 800 that starts at (0, 50).
TEST(Placement, APopupOpensOnTheSideWithRoomAndShortensToFit)
{
    const RECT area{0, 50, 1000, 850};
    const auto box = [](int left, int top) { return RECT{left, top, left + 100, top + 20}; };
    // Below comes first if the list fits there. If it fits on neither side, the roomier one wins:
    // with the box at 500 there are 450 above and 330 below, so a list of 500 opens above and is
    // cut to 450. With the box at 400 there are 350 above and 430 below, so it opens below.
    const std::tuple<const char*, RECT, SIZE, RECT> cases[] = {
        {"below", box(10, 100), {150, 300}, {10, 120, 160, 420}},
        {"above, where it fits", box(10, 600), {150, 300}, {10, 300, 160, 600}},
        {"above, shortened", box(10, 500), {150, 500}, {10, 50, 160, 500}},
        {"below, shortened", box(10, 400), {150, 500}, {10, 420, 160, 850}},
        {"ending at the box's right edge", box(900, 100), {150, 300}, {850, 120, 1000, 420}},
        {"inside the area's left edge", box(-60, 100), {150, 300}, {0, 120, 150, 420}},
        {"no wider than the area", box(10, 100), {1200, 300}, {0, 120, 1000, 420}},
        {"from the area's top when the box is above it", box(10, 0), {150, 300}, {10, 50, 160, 350}},
    };
    for (const auto& [what, anchor, size, placed] : cases)
        EXPECT_EQ(PlaceBeside(anchor, size, area), placed) << what;
}

TEST(Conversions, LengthsAndLineEnds)
{
    EXPECT_TRUE(EqualToHundredths(1.005, 1.0));
    EXPECT_FALSE(EqualToHundredths(1.006, 1.0));
    // These compare doubles exactly, so the conversion must not leave a rounding error in either
    // direction.
    EXPECT_EQ(ConvertUnitLength(2.54, QVUnit::Centimeter, QVUnit::Inch), 1.0);
    EXPECT_EQ(ConvertUnitLength(1.0, QVUnit::Inch, QVUnit::Centimeter), 2.54);
    // A line feed that already follows a carriage return must not get a second one.
    EXPECT_EQ(ConvertLfToCrLf(L"\na\n\nb\r\nc"), L"\r\na\r\n\r\nb\r\nc");
}
}
}
