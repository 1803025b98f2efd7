// The views with their tab bar, the zoom, and the panes with their splitters.
#include "designer/bands/BandWindowView.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "designer/window/ViewTabBar.h"
#include "designer/window/Zoom.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "kit/Designer.h"
#include "kit/Modal.h"
#include "model/bands/ReportBands.h"

namespace QVTest
{
namespace
{
// Checks how the designer switches between design and preview, scales its layout and arranges its
// panes. The tests load a small template, act through clicks, commands or the control's
// properties, and then read the mode, the zoom, window rectangles or a screenshot. A column title
// painted red tells by its pixel count whether a preview shows the expected design. Recorded
// events show what the host was asked or told, and event handlers act as a host that changes or
// closes the designer in the middle of a call.
constexpr std::string_view kOneBand = R"({"ReportHeaders": [{"Name": "Head", "Height": 2, "Controls": [
    {"ControlType": 1, "Name": "Box", "Left": 1, "Top": 0.5, "Width": 3, "Height": 1}]}]})";
constexpr COLORREF kRed = RGB(255, 0, 0);

POINT MiddleOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class Views : public DesignerTest
{
protected:
    explicit Views(DWORD options = kLayoutOnly) : DesignerTest(options) { Load(kOneBand); }

    const ViewTabBar& Bar() const { return Designer().TabBar(); }
    // Takes client coordinates of the designer. A tab that the style leaves out has an empty
    // rectangle, so a click on it would land at (0, 0).
    void Click(const RECT& rect) const { Mouse(Designer()).Click(MiddleOf(rect)); }
    // Both previews show the column titles.
    void DesignRedTitle()
    {
        Load(R"({"DetailGrid": {"Columns": [{"Name": "Amount", "Width": 4}]}})");
        // Changes only the design; a test that needs the colour in the host's report has to post
        // it.
        SetProperty(*Find<CDSColumn>(L"Amount").TitleCell, L"BackColor", L"Red");
    }
    void ClickZoom() const { Click(Bar().ButtonRect(ViewTabButton::Zoom)); }
    void ChooseZoom(UINT command) const
    {
        // The menu is announced first, because the click on the arrow opens it. Pumping afterwards
        // lets the chosen command take effect before the zoom is read.
        ExpectMenuChoice(command);
        Click(Bar().ZoomArrowRect());
        PumpMessages();
    }
};

TEST_F(Views, BothPreviewsShowTheUnpostedDesignAndAskForDataOnce)
{
    DesignRedTitle();
    const std::string posted = TemplateText(Designer().HostReport());
    for (const QVDesignerViewMode mode : {qvvmInPrint, qvvmInDisplay})
    {
        Click(Bar().TabRect(mode));
        EXPECT_EQ(Designer().ViewMode(), mode);
        const Image preview = Screenshot();
        preview.Keep(L"designer-preview-" + std::to_wstring(mode));
        EXPECT_GT(preview.Count(kRed), 500);
        // This click lands in the preview; the design's own zoom is still 1 after the loop.
        ClickZoom();
    }
    EXPECT_EQ(Designer().Settings().Zoom, 1);
    EXPECT_EQ(TemplateText(Designer().HostReport()), posted);
    // An assertion, since the search below dereferences what it finds. Two previews of an
    // unchanged design have asked only once.
    ASSERT_EQ(Events().Count(EventId::RequestData), 1);

    const auto request = std::ranges::find(Events().Events, EventId::RequestData, &Event::Id);
    // Asking again for the report named in the first request raises no event; asking for another,
    // the host's own, does.
    Control()._Fire_SubReportRequestData(request->Arguments.at(0).AsObject<IDispatch>().Get());
    EXPECT_EQ(Events().Count(EventId::RequestData), 1);
    Control()._Fire_SubReportRequestData(Designer().HostReport().Dispatch().Get());
    EXPECT_EQ(Events().Count(EventId::RequestData), 2);

    Click(Bar().TabRect(qvvmInNormalDesign));
    // Takes the red back in the design, so the next preview must be built anew and not shown from
    // before.
    Undo();
    Click(Bar().TabRect(qvvmInPrint));
    EXPECT_EQ(Screenshot().Count(kRed), 0);
}

TEST_F(Views, APreviewWorksInAWindowThatWasCreatedAgain)
{
    DesignRedTitle();
    // Puts the red title into the host's report, where the window that is created again can find
    // it.
    Control().Post();
    Control().put_ViewMode(qvvmInPrint);
    Host().AttachControl(&Control());
    EXPECT_EQ(Designer().ViewMode(), qvvmInNormalDesign);
    Control().put_ViewMode(qvvmInPrint);
    EXPECT_GT(Screenshot().Count(kRed), 500);
}

TEST_F(Views, AutoSaveOnViewWritesTheTemplateFile)
{
    const TemplateFile file(kOneBand);
    LoadFile(file.Path());
    SetProperty(L"Head", L"Height", L"3");
    Control().put_AutoSaveOnView(VARIANT_TRUE);
    Control().put_ViewMode(qvvmInDisplay);
    EXPECT_EQ(file.Content(), Saved());
}

TEST_F(Views, AFailedAutoSaveLeavesTheDesignMarkedAsChanged)
{
    const TemplateFile file(kOneBand);
    LoadFile(file.Path());
    const std::string old = file.Content();
    SetProperty(L"Head", L"Height", L"3");
    Control().put_AutoSaveOnView(VARIANT_TRUE);
    // A read-only file makes the automatic save fail. The attribute has to stay until the view has
    // been switched.
    SetFileAttributesW(file.Path().c_str(), FILE_ATTRIBUTE_READONLY);
    Events().Take();
    ExpectMessageBox(L"无法自动保存");
    Control().put_ViewMode(qvvmInDisplay);
    SetFileAttributesW(file.Path().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(file.Content(), old);
    VARIANT_BOOL dirty = VARIANT_FALSE;
    ASSERT_EQ(Control().get_Dirty(&dirty), S_OK);
    EXPECT_EQ(dirty, VARIANT_TRUE);
    EXPECT_EQ(Events().Count(EventId::DataChange), 1) << "The host was not told that the design is unsaved.";
}

TEST_F(Views, TheHostMayReloadOrCloseWhileItIsAskedForData)
{
    // The first request reloads the report, which leaves the designer in the normal design view.
    // The second closes the control while put_ViewMode is still running, and that call must still
    // return S_OK.
    Events().Handler = [&](const Event& event) {
        if (event.Id == EventId::RequestData && Events().Count(EventId::RequestData) == 1)
            Control().Reload();
        else if (event.Id == EventId::RequestData)
            Host().CloseControl();
    };
    EXPECT_EQ(Control().put_ViewMode(qvvmInPrint), S_OK);
    EXPECT_EQ(Designer().ViewMode(), qvvmInNormalDesign);
    EXPECT_EQ(Control().put_ViewMode(qvvmInPrint), S_OK);
    EXPECT_FALSE(Designer().Exists());
}

TEST_F(Views, TheStyleLimitsTheModesAndTheTabs)
{
    Control().put_ViewMode(qvvmInScript);
    EXPECT_EQ(Designer().ViewMode(), qvvmInNormalDesign);

    Control().put_ViewStyle(qvvsPagePrint);
    EXPECT_EQ(Designer().ViewMode(), qvvmInPageDesign);
    EXPECT_EQ(Bar().TabRect(qvvmInNormalDesign), RECT{});
    // The zoom button follows the last tab with a gap of 20 pixels, so it moves when the style
    // removes tabs.
    EXPECT_EQ(Bar().ButtonRect(ViewTabButton::Zoom).left, Bar().TabRect(qvvmInPrint).right + 20);

    Control().put_ViewStyle(qvvsOnlyNormal);
    EXPECT_EQ(Designer().ViewMode(), qvvmInNormalDesign);
    // A style with a single mode needs no tab bar, so the layout fills the whole client area.
    EXPECT_EQ(Designer().LayoutFrame().Bounds(), Designer().ClientRect());

    // A style is the set of its modes as bits, so two modes can be joined with | and cast.
    Control().put_ViewStyle(static_cast<QVDesignerViewStyle>(qvvmInNormalDesign | qvvmInScript));
    Control().put_ViewMode(qvvmInScript);
    EXPECT_FALSE(IsWindowVisible(Designer().LayoutFrame()));
}

TEST_F(Views, TheZoomButtonCyclesAndItsMenuSteps)
{
    const int height = RectHeight(BandWindowOf(BandOf(Find(L"Head"))).ClientRect());
    // The cycle starts from 100 and wraps from 400 to 25. The heights may differ by one pixel
    // through rounding.
    for (const int percent : {150, 200, 400, 25, 50, 100})
    {
        ClickZoom();
        EXPECT_EQ(Designer().WholeZoomPercent(), percent);
        EXPECT_NEAR(RectHeight(BandWindowOf(BandOf(Find(L"Head"))).ClientRect()), height * percent / 100.0, 1);
    }
    // The loop above went from 200 to 400, but with 10001 as the second argument 200 is followed
    // by 100. With 10000 the step from 101 passes over 150 and gives 200.
    EXPECT_EQ(NextZoomPercent(200, 10001), 100);
    EXPECT_EQ(NextZoomPercent(101, 10000), 200);

    Control().put_ZoomPercent(115);
    EXPECT_EQ(Bar().ButtonText(ViewTabButton::Zoom), L"115%");
    // Each choice starts from the zoom that the one before left: 115 + 25 = 140, then 25, and
    // zooming out from there stops at 10 and not at 0.
    for (const auto& [command, percent] : {std::pair{ID_ZOOM_IN, 140}, {ID_ZOOM_25, 25}, {ID_ZOOM_OUT, 10}})
    {
        ChooseZoom(command);
        EXPECT_EQ(Designer().ZoomPercent(), percent);
    }
}

TEST_F(Views, TheZoomDialogTakesOnlyNumbersAboveOne)
{
    // The field drops the x, so the first round gives 62.5. A 1 is refused despite OK, and 300 is
    // cancelled, so both later rounds must still find 62.5.
    for (const auto& [typed, button] : {std::pair{L"6x2.5", IDOK}, {L"1", IDOK}, {L"300", IDCANCEL}})
    {
        ExpectDialog([&](OpenDialog dialog) {
            Image::OfWindow(dialog).Keep(L"zoom-dialog");
            TypeText(typed);
            dialog.Click(button);
        });
        Designer().Send(WM_COMMAND, ID_ZOOM_CUSTOM);
        EXPECT_EQ(Designer().ZoomPercent(), 62.5);
    }
}

class Panes : public Views
{
protected:
    Panes() : Views(kAllBits) {}

    RECT Place(const WindowRef& pane) const
    {
        RECT rect = pane.ScreenRect();
        // From screen to client coordinates of the designer; the rectangle is passed as its two
        // corner points.
        MapWindowPoints(nullptr, Designer(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    RECT Layout() const { return Place(Designer().LayoutFrame()); }
    int Width() const { return Designer().ClientRect().right; }
};

TEST_F(Panes, FollowTheOptionsAndTheWindowLayout)
{
    EXPECT_EQ(Layout().top, Place(*Designer().Toolbar()).bottom);
    // The layout gets 70 percent of the width and the panes the rest. At the right it leaves them
    // the left 30 percent.
    EXPECT_EQ(Layout().right, Width() * 70 / 100);
    EXPECT_LT(Place(*Designer().Explorer()).bottom, Place(*Designer().Inspector()).top);

    Control().put_WindowLayout(qvdwlLayoutAtRight);
    EXPECT_EQ(Place(*Designer().Explorer()).right, Width() * 30 / 100);
    Control().put_ShowInspector(VARIANT_FALSE);
    EXPECT_EQ(Place(*Designer().Explorer()).bottom, Layout().bottom);

    Control().DisableAllOptions();
    EXPECT_EQ(Layout(), (RECT{0, 0, Width(), Designer().ClientRect().bottom - ViewTabBar::Height()}));
    Control().EnableAllOptions();
    Control().put_Options(kAllBits & ~(qvdoShowInspectorObjectPicker | qvdoShowDetailGridToolbar));
    EXPECT_TRUE(IsWindowVisible(*Designer().Inspector()));
    EXPECT_TRUE(IsWindowVisible(*Designer().Explorer()));
    Screenshot().Keep(L"designer-layout-at-right");
}

TEST_F(Panes, StayBehindAPreviewAndHideInAFormDesigner)
{
    Control().put_ViewMode(qvvmInPrint);
    const Image preview = Screenshot();
    Control().DisableAllOptions();
    Control().EnableAllOptions();
    EXPECT_TRUE(Screenshot() == preview);

    // Outside user mode the control sits in a form designer; attaching it again creates the window
    // in that state.
    Host().SetUserMode(false);
    Host().AttachControl(&Control());
    for (HWND child = GetWindow(Designer(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        EXPECT_FALSE(IsWindowVisible(child));
}

TEST_F(Panes, TheCollapseButtonFoldsTheColumnAndBringsItBack)
{
    const Mouse mouse(Designer());
    // The bar is 6 pixels wide, so + 3 is its middle. The position is computed at each call
    // because the bar moves.
    const auto onBar = [&](int y) { return POINT{Layout().right + 3, y}; };
    const int top = Layout().top + 5, middle = MiddleOf(Layout()).y;

    // Grabbed 3 pixels inside the bar and dropped at 503, its edge ends at 500. The drag starts
    // near the top, away from the collapse button in the middle.
    mouse.Drag(onBar(top), {503, top});
    EXPECT_EQ(Layout().right, 500);
    mouse.Click(onBar(middle));
    // Folded, only the bar's 6 pixels remain beside the layout.
    EXPECT_EQ(Layout().right, Width() - 6);
    EXPECT_EQ(GetCapture(), nullptr);
    mouse.Click(onBar(middle));
    EXPECT_EQ(Layout().right, 500);

    Control().put_WindowLayout(qvdwlLayoutAtRight);
    mouse.Click({Layout().left - 3, middle});
    EXPECT_EQ(Layout().left, 6);
}

TEST_F(Panes, OneThatAHandlerSwitchesOffOutlivesTheMessage)
{
    // A copy of the handle, because the designer no longer returns the pane once it is switched
    // off.
    const WindowRef explorer = *Designer().Explorer();
    Events().Handler = [&](const Event&) { Control().DisableAllOptions(); };
    Select({L"Box"});
    EXPECT_EQ(Designer().Explorer(), nullptr);
    EXPECT_TRUE(explorer.Exists());
    EXPECT_FALSE(explorer.IsShown());
    // The pane was only hidden while its message was running; it is destroyed when the queue is
    // worked off.
    PumpMessages();
    EXPECT_FALSE(explorer.Exists());
}
}
}
