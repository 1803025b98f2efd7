// Docking, anchoring and centring, and the small conversions of lengths and line ends.
#include <gtest/gtest.h>

#include "support/draw/Geometry.h"
#include "support/util/Conversions.h"

namespace ZERudov
{
namespace
{
TEST(Placement, DockingTakesAtMostTheFreeArea)
{
    const std::tuple<QVDockStyle, RECT, RECT> cases[] = {{QVDockStyle::None, {5, 5, 55, 25}, {0, 0, 30, 100}},
                                                         {QVDockStyle::Left, {0, 0, 30, 100}, {30, 0, 30, 100}},
                                                         {QVDockStyle::Top, {0, 0, 30, 20}, {0, 20, 30, 100}},
                                                         {QVDockStyle::Right, {0, 0, 30, 100}, {0, 0, 0, 100}},
                                                         {QVDockStyle::Bottom, {0, 80, 30, 100}, {0, 0, 30, 80}},
                                                         {QVDockStyle::Fill, {0, 0, 30, 100}, {30, 100, 30, 100}}};
    for (const auto& [dock, placed, left] : cases)
    {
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
    ApplyCenterToRect(rect, QVCenterStyle::Both, QVDockStyle::Left, {0, 0, 101, 50});
    ApplyCenterToRect(rect, QVCenterStyle::Horizontal, QVDockStyle::None, {0, 0, 101, 50});
    EXPECT_EQ(rect, (RECT{40, 0, 60, 10}));
    EXPECT_EQ(SquareRect({0, 0, 20, 40}), (RECT{0, 10, 20, 30}));
}

TEST(Conversions, LengthsAndLineEnds)
{
    EXPECT_TRUE(EqualToHundredths(1.005, 1.0));
    EXPECT_FALSE(EqualToHundredths(1.006, 1.0));
    EXPECT_EQ(ConvertUnitLength(2.54, QVUnit::Centimeter, QVUnit::Inch), 1.0);
    EXPECT_EQ(ConvertUnitLength(1.0, QVUnit::Inch, QVUnit::Centimeter), 2.54);
    EXPECT_EQ(ConvertLfToCrLf(L"\na\n\nb\r\nc"), L"\r\na\r\n\r\nb\r\nc");
}
}
}
