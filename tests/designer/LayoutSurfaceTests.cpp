// The layout surface: where the bands go, what is painted, scrolling, drops, and the drags of edges and margins.
#include "LayoutFixture.h"
#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandCaptions.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "kit/Leaks.h"
#include "model/bands/DSFloatSection.h"
#include "model/controls/DSTextBox.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/InterfaceColors.h"

namespace QVTest
{
namespace
{
using LayoutSurface = LayoutTest;

// The tops come in the order of Sections(), not sorted by position: where the group header prints
// above the column title, the list holds 169 before 145.
std::vector<int> Tops(const CBandContainerWnd& container)
{
    std::vector<int> tops;
    for (const CDSSectionBase* band : container.Sections())
        tops.push_back(BandWindowOf(*band).Bounds().top);
    return tops;
}

TEST_F(LayoutSurface, NormalDesignStacksCaptionsAndBands)
{
    // The grid's caption and its ruler stand between the report header and the column title.
    const int title = 108 + Container().ToolbarStripHeight() + 24 + 18;
    // A caption takes 18 pixels, so the page header starts at 18 and the report header at 18 + 24
    // + 18 = 60; its 48 pixels end at 108, where the sum for the title begins. From there on a
    // band of 24 with the next caption adds 42, and the report footer of 48 adds 66.
    EXPECT_EQ(Tops(Container()),
              (std::vector{18, 60, title, title + 42, title + 84, title + 126, title + 168, title + 234}));
    // The width is the paper without its margins, 768 - 2 * 96 = 576. The page footer ends at
    // title + 258, and the 3 pixels below it are the dark edge that the next check samples.
    EXPECT_EQ(Container().ClientRect(), (RECT{0, 0, 576, title + 258 + 3}));
    EXPECT_EQ(Image::OfWindow(Container()).At(300, title + 259), GetDarkFaceColor());

    // Collapsing hides only the band's window. The bands below move up by its 48 pixels, and its
    // caption stays and can still be clicked to select it.
    Mouse(Container()).Click(RectCenter(ExpandBoxRect(Head())));
    EXPECT_FALSE(BandWindowOf(Head()).IsShown());
    EXPECT_EQ(Tops(Container())[2], title - 48);
    Mouse(Container()).Click({300, BandTop(Head()) + 9});
    EXPECT_TRUE(Head().IsSelected());
}

TEST_F(LayoutSurface, PageDesignPlacesTheBandsAsTheyPrint)
{
    ShowPage();
    EXPECT_EQ(Container().ClientRect(), (RECT{0, 0, 768, 960}));
    // The page header ends at the top margin, 96 - 24 = 72. The grid starts one pixel below the
    // report header, 96 + 48 + 1 = 145. The footers are placed from below: 960 - 96 = 864 for the
    // page footer and 864 - 48 = 816 for the report footer.
    EXPECT_EQ(Tops(Container()), (std::vector{72, 96, 145, 169, 193, 217, 816, 864}));
    EXPECT_FALSE(ColumnRulerOf(Grid()).IsShown());

    Grid().AppendBlankRow = true;
    Grid().ColumnContent().RowsPerPage = 10;
    Grid().ColumnTitle().RepeatStyle = QVRepeatStyle::OnGroupHeader;
    Report().PageDivideCount = 2;
    Designer().UpdateLayout();
    // The title now stands below the group header, so 169 and 145 change places. The group footer
    // moves down by 8 rows of 24 to 409, which is past the page footer at 480 - 96 = 384, so the
    // report footer follows the grid at 409 + 24 = 433.
    EXPECT_EQ(Tops(Container()), (std::vector{72, 96, 169, 145, 193, 217 + 8 * 24, 433, 384}));
    EXPECT_EQ(Container().ClientRect().bottom, 480);
}

TEST_F(LayoutSurface, TheFloatSectionTakesThePlaceOfEveryOtherBand)
{
    ShowPage();
    ThrowIfFailed(Control().put_ViewFloatSection(VARIANT_TRUE));
    EXPECT_EQ(BoundsOf(Report().FloatSection()), Container().ClientRect());
    EXPECT_TRUE(BandWindowOf(Report().FloatSection()).IsShown());
    // Sections() does not list the float section, so this loop covers just the bands that it
    // replaces.
    for (const CDSSectionBase* band : Container().Sections())
        EXPECT_FALSE(BandWindowOf(*band).IsShown());

    const Image image = Screenshot(Report().FloatSection());
    // Both strips are one pixel high and lie left of the margin at 96. The first is at the top
    // margin, the second where the report header would end, 96 + 48 = 144.
    EXPECT_GT(image.CountInk({0, 96, 90, 97}), 0) << "the margin line";
    EXPECT_EQ(image.CountInk({0, 144, 90, 145}), 0) << "no section line";
}

TEST_F(LayoutSurface, PaintingInPiecesGivesTheSamePictureAndLeaksNothing)
{
    Select({L"Caption"});
    for (const QVDesignerViewMode mode : {qvvmInNormalDesign, qvvmInPageDesign})
    {
        for (const int percent : {25, 100, 150, 400})
        {
            Designer().SetViewMode(mode);
            Designer().SetZoom(percent / 100.0);
            const Image whole = Screenshot();
            whole.Keep(FormatText(L"layout-%d-%d", int{mode}, percent));
            // The pieces overlap, as a step of 31 by 23 is smaller than 97 by 61. RDW_UPDATENOW
            // paints each one before the next is invalidated; otherwise they would merge into one
            // larger repaint.
            for (int step = 0; step < 12; ++step)
            {
                const RECT piece = RectAt(31 * step, 23 * step, 97, 61);
                RedrawWindow(Frame(), &piece, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            }
            EXPECT_TRUE(Screenshot() == whole) << mode << " at " << percent;
        }
    }
    // Run alone, this test sees the process keep GDI objects through the first two loads of the template, and none
    // after them; ExpectNoLeaks warms up once, so one load comes first.
    Load(kEveryBand), Screenshot();
    ExpectNoLeaks([&] { Load(kEveryBand), Screenshot(); });
}

// A box repaints what it paints, 7 pixels around it at 100 %, in its band's window at the zoom and with the pixels that
// the zoom rounds outwards; a band that is selected repaints its caption in the container.
TEST_F(LayoutSurface, ARepaintCoversTheZoomedBoxAndTheCaptionOfTheSelectedBand)
{
    Designer().SetZoom(1.5);
    const HWND band = BandWindowOf(Head()).Handle();
    const auto repainted = [](HWND window) {
        RECT area{};
        GetUpdateRect(window, &area, FALSE);
        return area;
    };
    // GetUpdateRect bounds everything that still waits for painting, so older requests are painted
    // first or they would widen the measured area.
    UpdateWindow(Container().Handle());
    Find<CDSTextBox>(L"Caption").Invalidate();
    // The box is {24, 12, 120, 36}; with 7 pixels around it {17, 5, 127, 43}, and at 1.5 {25.5,
    // 7.5, 190.5, 64.5}. The left and top round down to 25 and 7, the right and bottom end at 192
    // and 66.
    EXPECT_EQ(repainted(band), (RECT{25, 7, 192, 66}));

    UpdateWindow(Container().Handle());
    Select({L"Head"});
    EXPECT_EQ(repainted(Container().Handle()), CaptionRect(Head()));
}

TEST_F(LayoutSurface, NoGridLineIsLostAtASmallZoom)
{
    Report().ShowGrid = false;
    for (const int percent : {25, 33, 40, 50, 75, 90})
    {
        Designer().SetZoom(percent / 100.0);
        const Image band = Screenshot(Grid().ColumnContent());
        const int columnsEnd = Designer().Settings().Zoomed(289);
        // Three columns of 96 have four vertical lines, the last ending at 3 * 96 + 1 = 289 before
        // the zoom. A row one pixel high crosses each of them once; the next check follows the
        // line along the bottom.
        EXPECT_EQ(band.Count(kBlack, {0, 2, columnsEnd + 1, 3}), 4) << percent;
        EXPECT_GE(band.Count(kBlack, {0, band.Height() - 1, columnsEnd, band.Height()}), columnsEnd - 3) << percent;
    }
}

TEST_F(LayoutSurface, ScrollingMovesTheContainerWithinItsRange)
{
    ShowPage();
    // At 400 % the page is 3072 by 3840 pixels, which leaves room to scroll in both directions.
    Designer().SetZoom(4);
    UINT lines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    Container().Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    EXPECT_EQ(Container().Bounds().top, -5 * static_cast<int>(lines));
    Panel().Send(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(Container().Bounds().left, -Panel().ClientRect().right);

    Container().Focus();
    PressKey(VK_END);
    PressKey(VK_END, {VK_CONTROL});
    // The range goes a little past the page: at its end 21 pixels of the panel show to the right
    // of the container and 18 below it.
    EXPECT_EQ(Panel().ClientRect().right - Container().Bounds().right, 21);
    EXPECT_EQ(Panel().ClientRect().bottom - Container().Bounds().bottom, 18);

    // The zoom changes while the panel is scrolled to its end. The page now fits, so the container
    // must return to the origin and both scroll bars must go.
    Designer().SetZoom(0.25);
    EXPECT_EQ(Container().Bounds(), (RECT{0, 0, 192, 240}));
    EXPECT_EQ(Panel().Style() & (WS_HSCROLL | WS_VSCROLL), 0u);
}

TEST_F(LayoutSurface, SteppingThroughTheBandsWrapsRoundWithoutTheFloatSection)
{
    Report().PageFooter()->Select();
    Container().SelectAdjacentBand(false);
    EXPECT_TRUE(Report().PageHeader()->IsSelected());
    Container().SelectAdjacentBand(true);
    EXPECT_TRUE(Report().PageFooter()->IsSelected());
    Head().Select();
    Container().SelectAdjacentBand(false);
    // The step after the report header selects the grid itself, not its column title.
    EXPECT_TRUE(Grid().IsSelected());
}

TEST_F(LayoutSurface, AFieldDroppedBesideTheColumnsBecomesAColumn)
{
    const std::string before = Saved();
    const POINT beside = Container().ToScreen({500, BoundsOf(Grid().ColumnContent()).top + 10});
    // A parameter is refused, and so is a field at y = 5, above the first band. With true as the
    // last argument a drop is only tried out: it is accepted, yet the saved report stays the same.
    EXPECT_FALSE(Container().DropExplorerItem(Find(L"Year"), beside, false));
    EXPECT_FALSE(Container().DropExplorerItem(Find(L"Amount"), Container().ToScreen({500, 5}), false));
    EXPECT_TRUE(Container().DropExplorerItem(Find(L"Amount"), beside, true));
    EXPECT_EQ(Saved(), before);

    EXPECT_TRUE(Container().DropExplorerItem(Find(L"Amount"), beside, false));
    const CDSColumn& column = Grid().Columns[3];
    EXPECT_EQ(column.TitleCell->GetText(), L"Amount");
    EXPECT_EQ(column.ContentCell->GetDataField(), L"Amount");
    EXPECT_EQ(GetProperty(column.ContentCell->TextBox(), L"TextAlign"), L"MiddleRight");
    // One undo must take back the column together with the text, data field and alignment that the
    // drop gave it.
    Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(LayoutSurface, TheGridToolbarStepsThroughTheColumnsAndFollowsTheOptions)
{
    const WindowRef toolbar = FindWindowExW(Container(), nullptr, TOOLBARCLASSNAMEW, nullptr);
    const WindowRef edit = FindWindowExW(toolbar, nullptr, WC_EDITW, nullptr);
    // Each command starts from the column where the one before it stopped, so the order of the
    // pairs matters. The numbers count from 0.
    for (const auto& [command, expected] : {std::pair{IDS_TIP_PREVIOUS_COLUMN, L"0"},
                                            {IDS_TIP_NEXT_COLUMN, L"1"},
                                            {IDS_TIP_LAST_COLUMN, L"2"},
                                            {IDS_TIP_FIRST_COLUMN, L"0"}})
    {
        Container().Send(WM_COMMAND, command);
        EXPECT_EQ(edit.Text(), expected);
    }
    edit.Focus();
    edit.Send(EM_SETSEL, 0, -1);
    TypeText(L"77");
    PressKey(VK_RETURN);
    // 77 is beyond the three columns, so the last one becomes current and the edit box is
    // corrected to its number.
    EXPECT_EQ(Grid().CurrentColumn(), 2);
    EXPECT_EQ(edit.Text(), L"2");

    ThrowIfFailed(Control().SetOptionValue(qvdoShowDTCollectionBtns, VARIANT_FALSE));
    EXPECT_TRUE(toolbar.Send(TB_ISBUTTONHIDDEN, IDS_TIP_GROUPS));
    EXPECT_FALSE(toolbar.Send(TB_ISBUTTONHIDDEN, IDS_TIP_DATA_SOURCE));
    ThrowIfFailed(Control().SetOptionValue(qvdoShowDetailGridToolbar, VARIANT_FALSE));
    EXPECT_FALSE(toolbar.IsShown());
}

TEST_F(LayoutSurface, AClippedTextShowsATipThatEndsWithItsControl)
{
    // Other tooltip windows may exist but be hidden, so the search goes on from each one found
    // until one is shown or none is left, which gives an empty handle.
    const auto shownTip = [] {
        WindowRef tip;
        do
            tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr);
        while (tip.Handle() && !tip.IsShown());
        return tip;
    };
    MouseOn(Head()).Move({60, 24});
    // The hover message is sent directly, so the test need not wait for the system's hover time.
    // The point {60, 24} is inside the caption's box.
    BandWindowOf(Head()).Send(WM_MOUSEHOVER);
    ASSERT_TRUE(shownTip().Exists());
    EXPECT_NEAR(shownTip().ScreenRect().left, BandWindowOf(Head()).ToScreen({24, 12}).x, 1);
    // Leaving the band for the panel below it, where no band sees the mouse.
    const RECT panel = Designer().LayoutFrame().ScreenRect();
    SetCursorPos(panel.right - 4, panel.bottom - 4);
    EXPECT_TRUE(PumpUntil([&] { return !shownTip().Exists(); }));
    EXPECT_EQ(Container().TipObject(), nullptr);

    MouseOn(Head()).Move({60, 24});
    BandWindowOf(Head()).Send(WM_MOUSEHOVER);
    RemoveObject(Find(L"Caption"));
    // No messages are pumped after the removal: the container must forget the object at once, not
    // when a later message arrives.
    EXPECT_EQ(Container().TipObject(), nullptr);
    EXPECT_FALSE(shownTip().Exists());
}

TEST_F(LayoutSurface, DraggingABandEdgeSnapsTheHeightAsOneUndoStep)
{
    Designer().SetZoom(2);
    const Image before = Screenshot();
    const RECT bounds = BoundsOf(Head());
    // The drag ends 141 pixels below the band's top, about 70 at 100 %, and snaps to 72. Eight
    // grid rows to the inch make steps of 12 pixels.
    Mouse(Container()).Drag({400, bounds.bottom - 2}, {400, bounds.top + 141});
    EXPECT_EQ(Head().Height.Pixels, 72);
    Undo();
    EXPECT_FALSE(History().CanUndo());
    Selection().SelectReport();
    EXPECT_TRUE(Screenshot() == before);

    // The edge is also caught from 2 pixels below it, and a drag far above the band's top stops at
    // a height of 0.
    Mouse(Container()).Drag({500, bounds.bottom + 2}, {500, 2});
    EXPECT_EQ(Head().Height.Pixels, 0);

    // On the page a footer stands on its bottom edge.
    Designer().SetZoom(0.5);
    ShowPage();
    // At 50 % the footer spans 408 to 432. Dragging its top edge up by 24 doubles its height while
    // its bottom stays at 432.
    Mouse(Container()).Drag({200, 408}, {200, 384});
    EXPECT_EQ(BoundsOf(Foot()), (RECT{48, 384, 336, 432}));
}

TEST_F(LayoutSurface, ADragBelowThePanelScrollsOnAndOneThatIsInterruptedChangesNothing)
{
    const int edge = BoundsOf(*Report().PageFooter()).bottom;
    const int below = Panel().ClientRect().bottom + 4;
    const Mouse mouse(Panel());
    const Image before = Screenshot();
    const auto dragAndWait = [&] {
        mouse.Down({400, edge});
        mouse.Move({400, below});
        // The timer messages are sent by hand, so the scrolling does not depend on how fast the
        // test runs.
        for (int tick = 0; tick < 100; ++tick)
            Container().Send(WM_TIMER, 1);
    };

    dragAndWait();
    EXPECT_GT(Panel().ScrollPosition().y, 0);
    // Losing the capture ends the drag, so the button that comes up afterwards must not commit a
    // height.
    ReleaseCapture();
    mouse.Up({400, below});
    EXPECT_FALSE(History().CanUndo());
    EXPECT_TRUE(Screenshot() == before);

    dragAndWait();
    const int scrolled = Panel().ScrollPosition().y;
    mouse.Up({400, below});
    // The new height is the old 24 plus the way of the mouse, including what was scrolled under
    // it. The tolerance of 6 is half a grid step of 12.
    EXPECT_NEAR(Report().PageFooter()->Height.Pixels, 24 + below + scrolled - edge, 6);

    Load(kEveryBand);
    mouse.Down({400, edge});
    // Loading a report in the middle of a drag must end the drag and release the mouse.
    Load(kEveryBand);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LayoutSurface, MarginsAreDraggedIntoTheHostsReport)
{
    ShowPage();
    Designer().SetZoom(0.3);
    const Mouse mouse(Container());
    // At 30 % the margins fall on fractions, 28.8 and 201.6, so a click without a move must not
    // write a rounded margin back.
    mouse.Click({29, 150});
    mouse.Click({201, 150});
    EXPECT_FALSE(Designer().IsDirty());

    Designer().SetZoom(0.5);
    // Each drag is a step of its own, and undoing a report step around them keeps their margins.
    const std::string first = Saved();
    SetProperty(Report(), L"ReportInfo.Title", L"Margins");
    const std::string titled = Saved();
    mouse.Drag({48, 300}, {24, 300});
    const std::string left = Saved();
    mouse.Drag({200, 432}, {200, 408});
    const std::string bottom = Saved();
    SetProperty(Report(), L"ReportInfo.Author", L"Margins");
    // The states are listed from the newest back: the first undo takes off the author, the next
    // two the margin drags, and the last the title.
    for (const std::string* state : {&bottom, &left, &titled, &first})
    {
        Undo();
        EXPECT_EQ(Saved(), *state);
    }
    EXPECT_FALSE(History().CanUndo());
    Redo();
    Redo();
    Redo();
    EXPECT_EQ(Saved(), bottom);
    Designer().Post();
    Designer().Reload();
    // At 50 % the left margin went from 48 to 24, half an inch, and the bottom one from 432 to
    // 408, which adds half an inch to make 1.5. Both must survive being posted to the host and
    // read back.
    EXPECT_EQ(Report().Page.LeftMargin.Units, 0.5);
    EXPECT_EQ(Report().Page.BottomMargin.Units, 1.5);

    ShowPage();
    // The target is beyond the right margin at 336, so the left margin stops there and the
    // printable width is 0, not negative.
    mouse.Drag({24, 300}, {380, 300});
    EXPECT_EQ(Report().Page.PrintableWidth(), 0);
    ThrowIfFailed(Control().SetOptionValue(qvdoCanChangeMargin, VARIANT_FALSE));
    mouse.Drag({336, 300}, {100, 300});
    EXPECT_EQ(Report().Page.PrintableWidth(), 0);
}
}
}
