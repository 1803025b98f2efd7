// The designer's own windows on a screen of more pixels per inch: every box is as tall as the text it holds, and
// nothing runs under its neighbour. The test program also runs on a screen of 144 pixels per inch.
#include "LayoutFixture.h"
#include "Toolbar.h"
#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandCaptions.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "grids/free/DSFreeGrid.h"
#include "model/report/RulerTickScale.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/Bitmaps.h"
#include "support/draw/GdiObjects.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/ResourceImages.h"
#include "support/draw/UiGlobals.h"

namespace QVTest
{
namespace
{
// What a line of text in the font needs to show whole: its ascent, and its descent down to where the ideographs and
// digits end. Only the tails of a few Latin letters reach lower.
int LineHeight(HFONT font)
{
    const ClientDC screen(nullptr);
    const SelectScope selection(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    return metrics.tmAscent + metrics.tmDescent / 2;
}

SIZE TextExtent(HFONT font, const std::wstring& text)
{
    const ClientDC screen(nullptr);
    const SelectScope selection(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

// How tall the ink of the digits is, as the font draws them.
int DigitHeight(HFONT font)
{
    Canvas canvas(200, 100);
    const SelectScope selection(canvas.Dc(), font);
    RECT area{0, 0, 200, 100};
    DrawTextW(canvas.Dc(), L"0123456789", -1, &area, DT_SINGLELINE | DT_NOPREFIX);
    return RectHeight(canvas.Snapshot().InkBounds());
}

std::vector<WindowRef> ChildrenOf(HWND parent)
{
    std::vector<WindowRef> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.emplace_back(child);
    return children;
}

// A window that shows a line of text in its own font: its client area holds a line, and it lies inside its parent.
void ExpectHoldsALine(const WindowRef& box, const char* what)
{
    const auto font = reinterpret_cast<HFONT>(box.Send(WM_GETFONT));
    EXPECT_GE(RectHeight(box.ClientRect()), LineHeight(font)) << what;
    const RECT bounds = box.Bounds();
    const RECT parent = WindowRef(GetParent(box)).ClientRect();
    EXPECT_TRUE(bounds.top >= parent.top && bounds.bottom <= parent.bottom) << what;
}

class ScreenScale : public LayoutTest
{
protected:
    ScreenScale() : LayoutTest(kLayoutOnly | qvdoShowToolbar) {}
};

TEST_F(ScreenScale, EveryBoxHoldsItsText)
{
    Screenshot().Keep(L"screen-scale");
    const WindowRef fontRow = FindToolbarWith(*Designer().Toolbar(), IDS_TIP_BOLD);
    const std::vector<WindowRef> combos = ChildrenOf(fontRow);
    ASSERT_EQ(combos.size(), 2u);
    for (const WindowRef& combo : combos)
        ExpectHoldsALine(combo, "a font combo box");

    const std::vector<WindowRef> pageBox = ChildrenOf(Container().GridToolbar());
    ASSERT_FALSE(pageBox.empty());
    ExpectHoldsALine(pageBox.front(), "the column number");

    for (const CDSBandObject* band : {static_cast<CDSBandObject*>(&Head()), static_cast<CDSBandObject*>(&Grid())})
        EXPECT_GE(CaptionHeight(*band), LineHeight(GetInterfaceFont())) << ToUtf8(band->GetCaptionText());

    // The grid's caption ends before its toolbar begins.
    Grid().Select();
    PumpMessages();
    const RECT toolbar = Container().GridToolbar().Bounds();
    const RECT caption = CaptionRect(Grid());
    const RECT text{ExpandBoxRect(Grid()).right + 1, caption.top, toolbar.left, caption.bottom};
    const RECT ink = Image::OfWindow(Container()).InkBounds(text, GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_LT(ink.right, toolbar.left);
    EXPECT_GE(RectWidth(ink), TextExtent(GetInterfaceFont(), Grid().GetCaptionText()).cx * 9 / 10);
}

TEST_F(ScreenScale, TheRulersNumbersAreAsLegibleAsTheRest)
{
    Report().SetUnit(QVUnit::Centimeter);
    Designer().UpdateLayout();
    PumpMessages();
    const UniqueFont numbers = CreateArialFont();
    const Image horizontal = Image::OfWindow(Frame().HorzRuler());
    const Image vertical = Image::OfWindow(Frame().VertRuler());
    vertical.Keep(L"screen-scale-ruler");

    // The white strip is the scale, beyond the corner box; the numbers are written on it.
    const auto scaleOf = [](const Image& ruler) {
        const RECT end = ruler.Width() > ruler.Height() ? RECT{ruler.Width() / 2, 0, ruler.Width(), ruler.Height()}
                                                        : RECT{0, ruler.Height() / 2, ruler.Width(), ruler.Height()};
        return ruler.BoundsOf(GetSysColor(COLOR_WINDOW), end);
    };
    const RECT strip = scaleOf(horizontal);
    EXPECT_GE(RectHeight(strip), LineHeight(numbers.get()));
    EXPECT_TRUE(strip.top > 0 && strip.bottom < horizontal.Height());
    const RECT ink = horizontal.InkBounds(strip, GetSysColor(COLOR_WINDOW));
    EXPECT_GE(3 * RectHeight(ink), 2 * DigitHeight(GetInterfaceFont()));

    // The vertical ruler writes its numbers across its narrow strip.
    EXPECT_EQ(vertical.Width(), horizontal.Height());
    EXPECT_GE(RectWidth(scaleOf(vertical)), TextExtent(numbers.get(), L"10").cx);
}

TEST_F(ScreenScale, TheRulersCornerBoxGrowsWithTheRuler)
{
    // The corner box takes the same share of the ruler's corner as at 96 pixels per inch, 16 of 24, in its middle.
    const int thickness = RulerThickness();
    const Image ruler = Image::OfWindow(Frame().HorzRuler());
    const RECT frame = ruler.InkBounds({0, 0, thickness, thickness}, ruler.At(1, 1));
    EXPECT_NEAR(RectWidth(frame) * 24.0 / thickness, 16, 1);
    EXPECT_NEAR(RectHeight(frame) * 24.0 / thickness, 16, 1);
    EXPECT_NEAR(frame.left, thickness - frame.right, 1);

    // All of it selects the report.
    Head().Select();
    Mouse(Frame().HorzRuler()).Click({frame.right - 2, frame.bottom - 2});
    EXPECT_TRUE(Report().IsSelected());
}

TEST_F(ScreenScale, TheRimBelowTheBandsGrowsWithTheScreen)
{
    Panel().ScrollVertBy(RectHeight(Container().ClientRect()));
    PumpMessages();
    const Image container = Image::OfWindow(Container());
    int rim = 0;
    while (rim < container.Height() &&
           container.At(container.Width() / 2, container.Height() - 1 - rim) == GetDarkFaceColor())
        ++rim;
    EXPECT_NEAR(rim * 96.0 / GetScreenDpiY(), 3, 0.5);
}
TEST_F(ScreenScale, TheFontSizesListKeepsItsRoomAroundTheRows)
{
    const WindowRef size = ChildrenOf(FindToolbarWith(*Designer().Toolbar(), IDS_TIP_BOLD)).back();
    const RECT box = size.ClientRect();
    Mouse(size).Click({box.right - 4, box.bottom / 2});
    const WindowRef list(GetFocus());
    ASSERT_TRUE(list.IsShown());
    const int rows = std::min(static_cast<int>(list.Send(LB_GETCOUNT)), 20);
    const int rowsHeight = rows * static_cast<int>(list.Send(LB_GETITEMHEIGHT));
    EXPECT_NEAR((RectHeight(WindowRef(GetParent(list)).ScreenRect()) - rowsHeight) * 96.0 / GetScreenDpiY(), 8, 0.5);
    Mouse(size).Click({box.right - 4, box.bottom / 2});
}

// Dragging a column's edge on the column ruler shows a line as wide as the one of the band's and the cell's edge.
TEST_F(ScreenScale, TheColumnRulersDragLineGrowsWithTheScreen)
{
    const Mouse mouse(ColumnRulerOf(Grid()));
    const int edge = Designer().Settings().Zoomed(Grid().Columns[0].ContentCell->CellRect().right) + 1;
    const int y = RectHeight(WindowRef(ColumnRulerOf(Grid())).ClientRect()) / 2;
    const Image before = Image::OfWindow(ColumnRulerOf(Grid()));
    mouse.Down({edge, y});
    mouse.Move({edge + 20, y});
    const Image dragging = Image::OfWindow(ColumnRulerOf(Grid()));
    mouse.Up({edge + 20, y});
    int line = 0;
    for (int x = edge + 10; x < edge + 30; ++x)
        line += dragging.At(x, y) != before.At(x, y) ? 1 : 0;
    EXPECT_EQ(line, ScaleToScreen(2));
}

// The number at the end of a band of one centimetre is written above its tick, whole, in place of the ticks there.
TEST_F(ScreenScale, TheNumberAtTheEndOfABandShowsWhole)
{
    Report().SetUnit(QVUnit::Centimeter);
    Head().SetHeightUnits(1);
    Designer().UpdateLayout();
    PumpMessages();
    const UniqueFont numbers = CreateArialFont();
    const WindowRef ruler = Frame().VertRuler();
    const Image image = Image::OfWindow(ruler);
    const RECT band = BandWindowOf(Head()).ScreenRect();
    const int top = ruler.ToClient({0, band.top}).y;
    const int bottom = ruler.ToClient({0, band.bottom}).y;
    image.Keep(L"ruler-band-end");

    // The text is all that is neither paper nor tick.
    const COLORREF paper = GetSysColor(COLOR_WINDOW);
    const COLORREF tick = GetSysColor(COLOR_3DDKSHADOW);
    ASSERT_NE(tick, GetSysColor(COLOR_WINDOWTEXT));
    RECT text{0, bottom, 0, top};
    for (int y = top + (bottom - top) / 2; y < bottom; ++y)
        for (int x = RulerScaleStart(); x < RulerScaleEnd(); ++x)
            if (const COLORREF pixel = image.At(x, y); pixel != paper && pixel != tick)
                text = {0, std::min<int>(text.top, y), 0, std::max<int>(text.bottom, y + 1)};
    EXPECT_GE(RectHeight(text), DigitHeight(numbers.get()) - 1);
    EXPECT_LT(text.bottom, bottom);
}

// The marks that follow a drag on the rulers are as wide as the drag's other lines.
TEST_F(ScreenScale, TheTrackMarksGrowWithTheScreen)
{
    const POINT corner = Panel().ToScreen({33, 27});
    const RECT rect = RectAt(corner.x, corner.y, 100, 50);
    ShowRectOnRulers(Report(), rect);
    const Image ruler = Image::OfWindow(Frame().HorzRuler());
    ShowRectOnRulers(Report(), rect);
    EXPECT_EQ(ruler.Count(RGB(255, 0, 0), {0, RulerThickness() / 2, ruler.Width(), RulerThickness() / 2 + 1}),
              2 * ScaleToScreen(1));
}

// The zone that takes the mouse grows with the screen; the picture in it keeps its own size, in its middle.
TEST_F(ScreenScale, TheFreeGridsMoveHandleLiesInTheMiddleOfItsZone)
{
    Load(R"({"FormatVersion": 1, "Unit": 2, "ReportHeaders": [{"Name": "Head", "Height": 2, "Controls": [
        {"ControlType": 13, "Name": "Form", "Left": 0.5, "Top": 0.5, "Width": 3, "Height": 0.75,
         "ColumnCount": 3, "RowCount": 3}]}]})");
    const auto& grid = Find<CDSFreeGrid>(L"Form");
    Designer().BandContainer().Focus();
    PumpMessages();
    const WindowRef band = BandWindowOf(Head());
    const Image before = Image::OfWindow(band);
    // A cell away from the handle, whose selection leaves the handle's zone as it was.
    MouseOn(Head()).Click({grid.Column(3).Start + 20, grid.Row(3).Start + 12});
    ASSERT_EQ(Controller().EditedFreeGrid(), &grid);
    PumpMessages();
    const Image after = Image::OfWindow(band);

    const RECT zone = grid.GetMoveHandleRect();
    RECT drawn{zone.right, zone.bottom, zone.left, zone.top};
    for (int y = zone.top; y < zone.bottom; ++y)
        for (int x = zone.left; x < zone.right; ++x)
            if (before.At(x, y) != after.At(x, y))
                drawn = {std::min<int>(drawn.left, x), std::min<int>(drawn.top, y), std::max<int>(drawn.right, x + 1),
                         std::max<int>(drawn.bottom, y + 1)};

    const SIZE picture = GetBitmapSize(LoadResourceBitmap(IDB_MOVE_HANDLE).get());
    const Canvas alone(picture.cx, picture.cy);
    DrawResourceImage(alone.Dc(), 0, 0, IDB_MOVE_HANDLE);
    const RECT ink = Offset(alone.Snapshot().InkBounds(), (zone.left + zone.right - picture.cx) / 2,
                            (zone.top + zone.bottom - picture.cy) / 2);
    EXPECT_NEAR(drawn.left, ink.left, 1);
    EXPECT_NEAR(drawn.top, ink.top, 1);
    EXPECT_NEAR(drawn.right, ink.right, 1);
    EXPECT_NEAR(drawn.bottom, ink.bottom, 1);
}

// In a host too narrow for the rows, they break into more lines: every button shows whole where a click reaches it, and
// the layout begins below the last line.
TEST_F(ScreenScale, EveryToolbarButtonIsReachableInANarrowHost)
{
    const WindowRef strip = *Designer().Toolbar();
    const WindowRef root(GetAncestor(strip, GA_ROOT));
    const int wide = RectHeight(strip.Bounds());
    for (const int width : {1100, 700, 420})
    {
        SetWindowPos(root, nullptr, 0, 0, width, 900, SWP_NOMOVE | SWP_NOZORDER);
        PumpMessages();
        const std::wstring what = L"width " + std::to_wstring(width);
        int buttons = 0;
        for (const WindowRef& row : ChildrenOf(strip))
        {
            for (int index = 0; index < static_cast<int>(row.Send(TB_BUTTONCOUNT)); ++index)
            {
                TBBUTTON button{};
                row.Send(TB_GETBUTTON, index, &button);
                if (button.fsStyle & BTNS_SEP)
                    continue;
                ++buttons;
                RECT place{};
                row.Send(TB_GETITEMRECT, index, &place);
                const POINT centre = row.ToScreen(RectCenter(place));
                EXPECT_EQ(WindowFromPoint(centre), row.Handle()) << ToUtf8(what) << " button " << button.idCommand;
                POINT inRow = RectCenter(place);
                EXPECT_EQ(row.Send(TB_HITTEST, 0, &inRow), index) << ToUtf8(what);
                const RECT onScreen{row.ToScreen({place.left, place.top}).x, centre.y,
                                    row.ToScreen({place.right, place.bottom}).x, centre.y + 1};
                RECT visible{};
                const RECT shown = strip.ScreenRect();
                EXPECT_TRUE(IntersectRect(&visible, &shown, &onScreen) && EqualRect(&visible, &onScreen))
                    << ToUtf8(what) << " button " << button.idCommand;
            }
        }
        EXPECT_EQ(buttons, 52) << ToUtf8(what);
        EXPECT_GE(Frame().ScreenRect().top, strip.ScreenRect().bottom) << ToUtf8(what);
        Image::OfWindow(strip).Keep(L"toolbar-" + std::to_wstring(width));
    }
    EXPECT_GT(RectHeight(strip.Bounds()), wide);
}

TEST_F(ScreenScale, AUnitIsDividedAsOnAScreenOf96PixelsPerInch)
{
    using enum QVUnit;
    for (const auto& [unit, zoom, expected] :
         {std::tuple{Inch, 0.25, 1}, {Inch, 1, 5}, {Inch, 2, 10}, {Centimeter, 0.5, 2}, {Centimeter, 1, 5}})
    {
        Report().SetUnit(unit);
        Designer().SetZoom(zoom);
        RulerTickScale scale;
        scale.Build(0, 3, 0, 0, Report());
        EXPECT_EQ(scale.Subdivisions(), expected) << zoom;
    }
}

}
}
