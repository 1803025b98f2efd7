// The drawing device, the shapes and the fills, judged by the pixels that they leave.
#include <gtest/gtest.h>

#include "DrawingSurface.h"
#include "engine/contract/EngineReport.h"
#include "support/draw/Bitmaps.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/MoneyLine.h"
#include "support/draw/Pictures.h"
#include "support/draw/Shapes.h"

namespace QVTest
{
namespace
{
TEST(DrawDevice, BorderLinesCoverTheirRoundedWidth)
{
    // Widths round half up, but a positive one covers at least one pixel, so 0.4 still gives 1.
    // Zero and negative widths draw nothing, for which BoundsOf returns an empty rectangle.
    for (const auto& [width, pixels] : {std::pair{-1.0, 0}, {0.0, 0}, {0.4, 1}, {1.4, 1}, {2.5, 3}})
    {
        DrawingSurface surface(40, 20);
        surface.Device.DrawHBorderLine(5, 10, 30, {width, kRed});
        EXPECT_EQ(surface.Snapshot().BoundsOf(kRed), (pixels ? RECT{10, 5, 30, 5 + pixels} : RECT{})) << width;
    }
}

TEST(DrawDevice, NoBorderLineVanishesWhenZoomedOut)
{
    // At 50 % two logical units share one pixel, so a line one unit thick could round to no height
    // at all. Four neighbouring positions cover both the even and the odd case.
    for (int y = 10; y < 14; ++y)
    {
        DrawingSurface surface(40, 40, 50);
        surface.Device.DrawHBorderLine(y, 0, 40, {});
        EXPECT_GT(surface.Snapshot().CountInk(), 0) << y;
    }
}

TEST(DrawDevice, ABorderKeepsShadowAndInnerBorderInsideItsRectangle)
{
    constexpr COLORREF kShadow = RGB(9, 9, 9);
    DrawingSurface surface(60, 60);
    // The shadow takes 4 units at the right and bottom, so the red border ends at 46 instead of
    // 50. The inner border keeps 2 units from the outer pen: 10 + 3 + 2 = 15 on the left and 46 -
    // 3 - 2 = 41 on the right. Without an outer top line its top is 10 + 2 = 12.
    surface.Device.DrawBorderEx({10, 10, 50, 50}, {.Styles = kBorderAll & ~kBorderTop,
                                                   .InnerStyles = kBorderAll,
                                                   .Shadow = true,
                                                   .ShadowColor = kShadow,
                                                   .Pen = {3, kRed},
                                                   .InnerPen = {1, kBlue}});
    const Image image = surface.Snapshot();
    EXPECT_EQ(image.BoundsOf(kShadow), (RECT{14, 14, 50, 50}));
    EXPECT_EQ(image.BoundsOf(kRed), (RECT{10, 10, 46, 46}));
    EXPECT_EQ(image.BoundsOf(kBlue), (RECT{15, 12, 41, 41}));
}

TEST(DrawDevice, FractionalLinesUseFineModeAndLeaveItAsTheyFoundIt)
{
    DrawingSurface surface(20, 20, 600);
    CDrawDevice& device = surface.Device;
    // Both origins are subtracted before the zoom of 6 applies, the window's from x and the
    // device's from y. The line at y 3 from x 2 therefore starts at pixel (2 - 1) * 6 = 6, (3 - 1)
    // * 6 = 12, and its width of 1.5 becomes 9 pixels.
    SetWindowOrgEx(surface.Dc(), 1, 0, nullptr);
    device.SetOrigin(0, 1);
    device.DrawHLine(3, 2, 12, {1.5, kRed});
    EXPECT_EQ(surface.Snapshot().BoundsOf(kRed), (RECT{6, 12, 66, 12 + 9}));
    EXPECT_FALSE(device.IsFineMode());

    // Only the call that really switches the mode on returns true. A nested caller that gets false
    // must not end the mode, which is why it is still on after the line drawn inside it.
    EXPECT_TRUE(device.BeginFineMode());
    EXPECT_FALSE(device.BeginFineMode());
    device.DrawVLine(15, 2, 4, {1.5});
    EXPECT_TRUE(device.IsFineMode());
    device.EndFineMode();
    device.FillSolidRect({2, 11, 3, 12}, kBlue);
    EXPECT_EQ(surface.Snapshot().BoundsOf(kBlue), (RECT{6, 60, 12, 66}));
}

TEST(DrawDevice, ClipsNestAndIgnoreTheOrigin)
{
    DrawingSurface surface(50, 50);
    CDrawDevice& device = surface.Device;
    device.SetOrigin(10, 20);
    {
        // Clip rectangles are not shifted by the origin, whereas the fills are: this one stays at
        // 5 to 30, while a fill from 0 to 100 moves to -10, -20 and still covers the whole canvas.
        const ClipScope outer(device, {5, 5, 30, 30});
        {
            // A nested clip can only narrow the outer one, so 20 to 45 within 5 to 30 leaves 20 to
            // 30. The narrow fill has to come first, because ink stays on the canvas and a wider
            // fill would hide its bounds.
            const ClipScope inner(device, {20, 20, 45, 45});
            device.FillSolidRect({0, 0, 100, 100}, kRed);
            EXPECT_EQ(surface.Snapshot().InkBounds(), (RECT{20, 20, 30, 30}));
        }
        device.FillSolidRect({0, 0, 100, 100}, kRed);
        EXPECT_EQ(surface.Snapshot().InkBounds(), (RECT{5, 5, 30, 30}));
    }
    device.FillSolidRect({10, 20, 50, 60}, kBlue);
    EXPECT_EQ(surface.Snapshot().BoundsOf(kBlue), (RECT{0, 0, 40, 40}));
}

TEST(DrawDevice, StacksRestoreWhatTheyFoundAndSurviveUnpairedCalls)
{
    const Canvas canvas(10, 10);
    const HDC dc = canvas.Dc();
    // Comparing the selected handles shows whether the very same objects are back, not merely
    // similar ones.
    const auto state = [dc] {
        return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH), GetDcFont(dc));
    };
    const auto initial = state();
    const ComPtr<IFont> font = ReportFont();
    {
        CDCDevice device(dc);
        // Each stack is still empty here, so a pop without its push must leave the device context
        // alone.
        for (const auto pop : {&CDrawDevice::PopPen, &CDrawDevice::PopBrush, &CDrawDevice::PopTextColor,
                               &CDrawDevice::PopClipRect, &CDrawDevice::PopReducedFont, &CDrawDevice::LeaveFont})
            (device.*pop)();
        EXPECT_EQ(state(), initial);

        const TextColorScope red(device, kRed);
        // The outermost colour wins: a push inside the red scope leaves red in force, yet it still
        // needs its own pop, which must not end the outer scope.
        device.PushTextColor(kBlack);
        EXPECT_EQ(GetTextColor(dc), kRed);
        device.PopTextColor();
        EXPECT_EQ(GetTextColor(dc), kRed);

        device.PushPen({2, kRed});
        device.PushSolidBrush(kRed);
        const auto pushed = state();
        // A thousand different fill colours put pressure on any brushes that the device keeps for
        // reuse. The pushed pen and brush are still selected and have to outlast this.
        for (COLORREF color = 0; color < 1000; ++color)
            device.FillSolidRect({0, 0, 1, 1}, color);
        device.PushPen({});
        device.PushPen({2, kRed});
        EXPECT_EQ(state(), pushed) << "equal pens are one pen";
        device.FillSolidRect({0, 0, 1, 1}, kRed);
        EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
        // The font, the pens and the brush are left on their stacks on purpose. The destructor of
        // the device must put the initial objects back, since deleting a GDI object that is still
        // selected fails.
        device.EnterFont(font.Get());
    }
    EXPECT_EQ(state(), initial);
}

TEST(DrawDevice, SizedFontsUndoOnlyTheirOwnPush)
{
    const Canvas canvas(10, 10);
    CDCDevice device(canvas.Dc());
    const HFONT own = GetDcFont(device.Dc());
    {
        const ReducedFontScope reduced(device);
        const HFONT small = GetDcFont(device.Dc());
        EXPECT_NE(small, own);
        // No font has been entered yet, so there is nothing to resize and the reduced font stays.
        // The matching pop must know this and not take away the reduced font instead.
        device.PushResizedFont(30);
        EXPECT_EQ(GetDcFont(device.Dc()), small);
        device.PopResizedFont();
        EXPECT_EQ(GetDcFont(device.Dc()), small);
    }
    EXPECT_EQ(GetDcFont(device.Dc()), own);

    const ComPtr<IFont> font = ReportFont(18);
    const FontScope entered(device, font.Get());
    {
        const FontScope again(device, font.Get());
        // Reducing turns 18 points into 15. The resize to 30 inside it replaces that size and does
        // not scale it. When the scopes end, 18 is back, and the font object itself has not been
        // changed.
        const ReducedFontScope reduced(device);
        EXPECT_EQ(GetRequestedLogFont(device.Dc()).lfHeight, PointsToFontHeight(15));
        const ResizedFontScope resized(device, 30);
        EXPECT_EQ(GetRequestedLogFont(device.Dc()).lfHeight, PointsToFontHeight(30));
    }
    EXPECT_EQ(GetRequestedLogFont(device.Dc()).lfHeight, PointsToFontHeight(18));
    EXPECT_EQ(GetFontSizePoints(*font.Get()), 18);
}

TEST(DrawDevice, TextAfterAFontIsLeftIsInTheFontBefore)
{
    DrawingSurface plain(60, 60);
    plain.Device.DrawTextAt(L"H", 0, 0);
    DrawingSurface surface(60, 60);
    // The temporary pointer from ReportFont gives up its reference at the end of the declaration,
    // while the scope lasts until the end of the pass. Leaving the font therefore happens after
    // the caller's reference is gone.
    for (const double points : {30, 40})
        const FontScope font(surface.Device, ReportFont(points).Get());
    surface.Device.DrawTextAt(L"H", 0, 0);
    EXPECT_TRUE(surface.Snapshot() == plain.Snapshot());
}

TEST(DrawDevice, ATinyArcIsNotTakenForAWholeEllipse)
{
    // GDI draws a whole ellipse when both ends of an arc fall on the same point. Half a degree at
    // a horizontal radius of 30 is only about 0.26 pixel, so such arcs must be recognised and left
    // out. A slice that thin still shows its radius, one pixel high from the centre at 30 to the
    // edge at 60.
    const auto ink = [](double start, double end, bool slice) {
        DrawingSurface surface(60, 40);
        surface.Device.DrawEllipticArc({0, 0, 60, 40}, start, end, slice, true, false);
        return surface.Snapshot().InkBounds();
    };
    EXPECT_EQ(ink(0, 360, true), (RECT{0, 0, 60, 40}));
    EXPECT_EQ(ink(10, 10.00005, false), RECT{});
    EXPECT_EQ(ink(90, 90.5, false), RECT{});
    EXPECT_EQ(ink(0, 0.00005, true), (RECT{30, 20, 60, 21}));
}

TEST(Shapes, AreSquaredFilledOrLeftOutAsAsked)
{
    // Only the fill is red, the pen keeps its default colour, so counting red pixels tells fill
    // from outline.
    const auto draw = [](QVShapeType type, double penWidth, QVBackStyle fill) {
        DrawingSurface surface(60, 40);
        DrawShape(surface.Device, type, {10, 10, 50, 30}, {penWidth}, kRed, fill, {}, 4, 4);
        return surface.Snapshot();
    };
    // The circle uses the largest centred square: a box of 40 by 20 gives a diameter of 20, from x
    // 20 to 40. The ellipse fills the full width and so reaches x 13.
    const Image circle = draw(QVShapeType::Circle, 1, QVBackStyle::Normal);
    EXPECT_NEAR(circle.InkBounds().left, 20, 1);
    EXPECT_NEAR(circle.InkBounds().right, 40, 1);
    EXPECT_EQ(circle.At(30, 20), kRed);
    EXPECT_EQ(draw(QVShapeType::Ellipse, 1, QVBackStyle::Normal).At(13, 20), kRed);
    EXPECT_EQ(draw(QVShapeType::RoundRect, 1, QVBackStyle::Transparent).Count(kRed), 0);
    // A pen width of zero drops the whole shape, including its fill.
    EXPECT_EQ(draw(QVShapeType::Rectangle, 0, QVBackStyle::Normal).CountInk(), 0);
}

TEST(Shapes, CurvesCopeWithSingleAndRepeatedPoints)
{
    // The points lie on one line, 50 and 150 apart. Each control point sits at 0.4 of the distance
    // to its neighbour: 20 back from (30, 40) gives (18, 24), and 60 ahead gives (66, 88). With
    // three equal points both distances are zero, and the control point must be the point itself.
    const ControlPoints controls = CurveControlPoints({0, 0}, {30, 40}, {120, 160});
    EXPECT_EQ(controls.Before, (POINT{18, 24}));
    EXPECT_EQ(controls.After, (POINT{66, 88}));
    EXPECT_EQ(CurveControlPoints({5, 5}, {5, 5}, {5, 5}).After, (POINT{5, 5}));

    DrawingSurface surface(40, 20);
    DrawCurveThroughPoints(surface.Device, std::vector<POINT>{{5, 5}}, {});
    EXPECT_EQ(surface.Snapshot().CountInk(), 0);
    DrawCurveThroughPoints(surface.Device, std::vector<POINT>{{5, 5}, {5, 5}, {35, 5}}, {});
    EXPECT_NEAR(surface.Snapshot().CountInk(), 30, 1);
}

TEST(MoneyLine, PutsEachCharacterInItsColumn)
{
    // The result starts with the lowest place, so 1234.5 becomes 0, 5, 4, 3, 2, 1. Further
    // decimals are cut and not rounded, and signs follow the highest digit. The 8 counts whole
    // places only: with the two decimals ten characters remain, and 1234567890 loses its leading 1
    // and 2.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"1234.5", L"054321"},
                                                               {L"0.05", L"5"},
                                                               {L"-0.05", L"5-"},
                                                               {L".5", L"05"},
                                                               {L"10.00", L"0001"},
                                                               {L"0", L"000"},
                                                               {L"￥-1,234.567", L"654321-￥"},
                                                               {L"", L"00"},
                                                               {L"1234567890", L"0009876543"}};
    for (const auto& [amount, columns] : cases)
        EXPECT_EQ(MoneyColumnCharacters(amount, 8), columns) << amount;
}

TEST(MoneyLine, RulesTheTotalWidthAndShowsOnlyTheLabelsThatExist)
{
    SetMoneyUnitLabels(L"分");
    DrawingSurface surface(200, 30);
    // Four columns share a width of 80, so each takes 20. With the two decimal columns they reach
    // from 200 back to 80, and the red separator stands at 200 - 2 * 20 - 1 = 159. Only the last
    // column has a label, so the one beside it stays empty.
    DrawMoneyLabelWithCaption(surface.Device, {0, 0, 200, 30}, {4, 80, kBlue, kRed}, L"");
    // The labels are not part of the surface but a shared setting, so they are cleared for the
    // tests that follow.
    SetMoneyUnitLabels({});
    const Image image = surface.Snapshot();
    EXPECT_EQ(image.BoundsOf(kRed), (RECT{159, 0, 160, 30}));
    EXPECT_EQ(image.BoundsOf(kBlue), (RECT{79, 0, 180, 30}));
    EXPECT_GT(image.CountInk({180, 0, 200, 30}), 0);
    EXPECT_EQ(image.CountInk({160, 0, 179, 30}), 0);
}

TEST(InterfaceColors, DeriveFromTheFaceColourAndFadeAcrossABar)
{
    SetInterfaceColors(RGB(200, 100, 50), true);
    // The dark colour is 80 % of each channel. The light one lies halfway to 255, rounded down:
    // 200 + 55 / 2 gives 227.
    EXPECT_EQ(GetDarkFaceColor(), RGB(160, 80, 40));
    EXPECT_EQ(GetLightFaceColor(), RGB(227, 177, 152));
    const Canvas canvas(100, 100);
    FillBarBackground(canvas.Dc(), {0, 0, 100, 20});
    // The fade runs across the short side, from the face colour at the top or left to the dark one
    // opposite. This bar is taller than wide, so it fades from left to right.
    FillBarBackground(canvas.Dc(), {0, 30, 20, 100});
    const Image image = canvas.Snapshot();
    EXPECT_EQ(image.At(99, 0), GetFaceColor());
    EXPECT_NEAR(GetRValue(image.At(0, 19)), 160, 3);
    EXPECT_EQ(image.At(0, 99), GetFaceColor());
    EXPECT_NEAR(GetRValue(image.At(19, 30)), 160, 3);

    // With false the colour passed in is ignored and the system colour counts again, which also
    // resets the shared setting.
    SetInterfaceColors(0, false);
    EXPECT_EQ(GetFaceColor(), GetSysColor(COLOR_3DFACE));
}

TEST(Bitmaps, TheTopLeftColourIsTransparent)
{
    constexpr DWORD kMagenta = 0xFF00FF;
    // Bitmap pixels hold red in the high byte and COLORREF holds it in the low one, so 0xFF0000
    // here is compared with kRed below. Magenta reads the same both ways, which lets one constant
    // serve for both.
    const DWORD pixels[] = {kMagenta, 0xFF0000, 0x000000, kMagenta};
    const UniqueBitmap bitmap(CreateBitmap(2, 2, 1, 32, pixels));
    const Canvas canvas(8, 4, kBlue);
    DrawBitmapTransparent(canvas.Dc(), 1, 1, bitmap.get());
    BlitBitmap(canvas.Dc(), 5, 1, bitmap.get());
    const Image image = canvas.Snapshot();
    // Two of the four pixels have the colour of the top left one and are skipped. The plain copy
    // at x 5 keeps them, so magenta is found there only.
    EXPECT_EQ(image.CountInk({0, 0, 4, 4}, kBlue), 2);
    EXPECT_EQ(image.At(2, 1), kRed);
    EXPECT_EQ(image.At(1, 2), kBlack);
    EXPECT_EQ(image.BoundsOf(kMagenta), (RECT{5, 1, 7, 3}));
}

TEST(Pictures, FollowTheOriginAndAMissingOneLeavesItsBackground)
{
    DrawingSurface surface(60, 30);
    const PictureStyle filled{.BackColor = kRed, .BackStyle = QVBackStyle::Normal};
    // Without a picture this call draws only the background, and the default back style does not
    // fill, so the colour alone has no effect.
    DrawPictureOnDC(surface.Dc(), {}, {0, 0, 10, 10}, {.BackColor = kRed});
    // The device method draws nothing at all for a missing picture, even with a filling style.
    surface.Device.DrawPicture({}, {0, 0, 10, 10}, filled);
    EXPECT_EQ(surface.Snapshot().CountInk(), 0);

    surface.Device.SetOrigin(-30, 0);
    surface.Device.DrawPicture(EngineReport::Create().SystemPicture(-1), {0, 0, 20, 20}, filled);
    EXPECT_EQ(surface.Snapshot().InkBounds(), (RECT{31, 1, 49, 19})) << "the box lies one pixel inside its picture";
    // This function works on the bare device context and does not know the device's origin. Its
    // background lands at 0 to 10, giving 10 * 10 = 100 pixels, clear of the picture that the
    // origin moved to x 30.
    DrawPictureOnDC(surface.Dc(), {}, {0, 0, 10, 10}, filled);
    EXPECT_EQ(surface.Snapshot().Count(kRed, {0, 0, 30, 30}), 100);
}

TEST(OleFonts, CompareByValueAndSurviveTheFontDialogsDescription)
{
    const ComPtr<IFont> font = ReportFont(10.5, true);
    const ComPtr<IFont> copy = CloneFont(font.Get());
    EXPECT_TRUE(IsSameFont(font.Get(), copy.Get()));
    // The way through a LOGFONT, whose height is a whole number, must not change the size. At 96
    // dpi 10.5 points are exactly 14 pixels.
    EXPECT_TRUE(IsSameFont(font.Get(), CreateOleFont(ToLogFont(*font.Get())).Get()));
    EXPECT_FALSE(IsSameFont(font.Get(), nullptr));
    copy->put_Bold(TRUE);
    EXPECT_FALSE(IsSameFont(font.Get(), copy.Get()));
}
}
}
