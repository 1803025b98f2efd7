// The property pane and the rich text dialog on a screen of more pixels per inch: every text is whole. The test
// program also runs on a screen of 144 pixels per inch and 1920 x 1080 pixels.
#include "designer/dialogs/EditingDialogs.h"
#include "designer/dialogs/ExpressionDialogs.h"
#include "inspector/InspectorFixture.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/PropertyHelp.h"
#include "resources/strings/PropertyNames.h"
#include "support/ui/PopupPosition.h"
#include "support/util/ResourceStrings.h"

using namespace QVTest;

namespace
{
using ScreenScale = InspectorTest;
// Runs on a screen of 1280 x 800 pixels at 144 pixels per inch.
using LowScreen = InspectorTest;

// The height of the text as a static that wraps it at its width draws it.
int WrappedHeight(const WindowRef& label)
{
    const ClientDC screen(nullptr);
    const SelectScope selection(screen, reinterpret_cast<HFONT>(label.Send(WM_GETFONT)));
    const std::wstring text = label.Text();
    RECT area{0, 0, RectWidth(label.ClientRect()), 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
    return RectHeight(area);
}

// The tooltip that shows, if any.
WindowRef ShownTip()
{
    WindowRef tip;
    do
        tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr);
    while (tip.Handle() && !tip.IsShown());
    return tip;
}

void ClickRow(const GridUser& grid, std::wstring_view name)
{
    const int row = grid.Reveal(name);
    Mouse(*grid.operator->()).Click(RectCenter(grid->NameRect(row)));
    PumpMessages();
}
}

// In a window as large as the sample host's, a help text of three lines is shown whole, and a shorter one gives the
// lines back to the grid.
TEST_F(ScreenScale, TheDescriptionTakesTheLinesThatItsTextNeeds)
{
    const WindowRef inspector = *Designer().Inspector();
    SetWindowPos(GetAncestor(inspector, GA_ROOT), nullptr, 0, 0, 1280, 860, SWP_NOMOVE | SWP_NOZORDER);
    Report().Select();
    PumpMessages();
    const std::vector<WindowRef> labels = FindChildren(inspector, WC_STATICW);
    ASSERT_EQ(labels.size(), 2u);
    const WindowRef& title = labels[0];
    const WindowRef& description = labels[1];
    const int twoLineTop = title.Bounds().top;
    const int twoLineHeight = RectHeight(description.ClientRect());

    // It needs three lines at 144 pixels per inch.
    ClickRow(Grid(), L"SkipQuery");
    ASSERT_EQ(description.Text(), LoadResString(IDS_SKIP_QUERY_HELP));
    EXPECT_GE(RectHeight(description.ClientRect()), WrappedHeight(description));
    const bool grew = title.Bounds().top < twoLineTop;
    const bool needsMore = WrappedHeight(description) > twoLineHeight;
    EXPECT_EQ(grew, needsMore);
    EXPECT_LE(Grid()->Bounds().bottom, title.Bounds().top);
    Image::OfWindow(inspector).Keep(L"inspector-description");

    ClickRow(Grid(), L"Unit");
    ASSERT_EQ(description.Text(), LoadResString(IDS_UNIT_HELP));
    EXPECT_GE(RectHeight(description.ClientRect()), WrappedHeight(description));
    EXPECT_EQ(title.Bounds().top, twoLineTop);
}

// A pane too small for the whole text cuts it at half its height, and the text shows whole in a tip while the pointer
// rests on it.
TEST_F(ScreenScale, ADescriptionCutByThePaneShowsWholeInATip)
{
    const WindowRef inspector = *Designer().Inspector();
    Report().Select();
    PumpMessages();
    const WindowRef description = FindChildren(inspector, WC_STATICW).at(1);
    // The real pointer comes from the grid and rests on the text, which lets it through to the pane.
    const auto restOnText = [&] {
        const POINT onGrid = Grid()->ToScreen(RectCenter(Grid()->ClientRect()));
        SetCursorPos(onGrid.x, onGrid.y);
        PumpMessages();
        const POINT onText = inspector.ToScreen(RectCenter(description.Bounds()));
        SetCursorPos(onText.x, onText.y);
        for (int pause = 0; pause < 30 && !ShownTip().Exists(); ++pause)
        {
            Sleep(10);
            PumpMessages();
        }
        return ShownTip();
    };
    ClickRow(Grid(), L"SkipQuery");
    EXPECT_FALSE(restOnText().Exists());

    const RECT pane = inspector.Bounds();
    SetWindowPos(inspector, nullptr, 0, 0, ScaleToScreen(80), ScaleToScreen(200), SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    ASSERT_LT(RectHeight(description.ClientRect()), WrappedHeight(description));
    const WindowRef tip = restOnText();
    ASSERT_TRUE(tip.Exists());
    EXPECT_EQ(tip.Text(), LoadResString(IDS_SKIP_QUERY_HELP));
    Image::OfWindow(inspector).Keep(L"description-cut");
    Image::OfWindow(tip).Keep(L"description-tip");
    const POINT onGrid = Grid()->ToScreen(RectCenter(Grid()->ClientRect()));
    SetCursorPos(onGrid.x, onGrid.y);
    EXPECT_TRUE(PumpUntil([&] { return !tip.IsShown(); }));

    SetWindowPos(inspector, nullptr, 0, 0, RectWidth(pane), RectHeight(pane), SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    EXPECT_FALSE(restOnText().Exists());
}

// Its template is taller than a screen of 1080 pixels at 144 pixels per inch, and the system makes the window smaller.
TEST_F(ScreenScale, TheRichTextDialogIsWholeOnAScreenLowerThanItsTemplate)
{
    ExpectDialog([](OpenDialog rich) {
        MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
        GetMonitorInfoW(MonitorFromWindow(rich, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT frame = rich.ScreenRect();
        RECT visible{};
        EXPECT_TRUE(IntersectRect(&visible, &monitor.rcWork, &frame) && EqualRect(&visible, &frame));
        const RECT client = rich.ClientRect();
        for (const int id : {IDC_RICH_TEXT_HINT, IDC_FIELD_TEXT, IDC_RICH_TEXT_LOAD, IDC_RICH_TEXT_CLEAR,
                             IDC_INSERT_FIELD, IDC_INSERT_EXPRESSION, IDOK, IDCANCEL})
        {
            const RECT item = rich.Item(id).Bounds();
            EXPECT_TRUE(item.left >= 0 && item.top >= 0 && item.right <= client.right && item.bottom <= client.bottom)
                << id;
        }
        const RECT ok = rich.Item(IDOK).Bounds();
        const RECT hint = rich.Item(IDC_RICH_TEXT_HINT).Bounds();
        EXPECT_LT(rich.Item(IDC_FIELD_TEXT).Bounds().bottom, ok.top);
        EXPECT_EQ(rich.Item(IDC_RICH_TEXT_LOAD).Bounds().top, ok.top);
        EXPECT_NEAR(client.right - rich.Item(IDCANCEL).Bounds().right, hint.left, 1);
        const RECT editor = rich.Item(IDC_FIELD_TEXT).Bounds();
        EXPECT_NEAR((editor.top - hint.bottom) * 96.0 / GetScreenDpiY(), 8, 0.5);
        EXPECT_NEAR((ok.top - editor.bottom) * 96.0 / GetScreenDpiY(), 8, 0.5);
        Image::OfWindow(rich).Keep(L"rich-text-low-screen");
        rich.Click(IDCANCEL);
    });
    EXPECT_FALSE(EditRichTextInDialog(Report(), L"{\\rtf1\\ansi text}"));
}

// The margins and gaps of the script dialogs, and the browser's button, grow with the screen from their size at 96
// pixels per inch, so that "编辑脚本..." keeps its room.
TEST_F(ScreenScale, TheScriptDialogsSpacesGrowWithTheScreen)
{
    const auto at96 = [](int pixels) { return pixels * 96.0 / GetScreenDpiY(); };
    ExpectDialog([&](OpenDialog editor) {
        const RECT client = editor.ClientRect();
        const RECT ok = editor.Item(IDOK).Bounds();
        const RECT cancel = editor.Item(IDCANCEL).Bounds();
        EXPECT_NEAR(at96(cancel.left - ok.right), 8, 0.5);
        EXPECT_NEAR(at96(client.right - cancel.right), 12, 0.5);
        EXPECT_NEAR(at96(client.bottom - cancel.bottom), 12, 0.5);
        EXPECT_NEAR(at96(editor.Item(IDC_SCRIPT_BROWSE).Bounds().left), 12, 0.5);
        EXPECT_NEAR(at96(ok.top - editor.Item(IDC_SCRIPT_TEXT).Bounds().bottom), 8, 0.5);
        editor.Click(IDCANCEL);
    });
    EXPECT_FALSE(EditEventScript(Find(L"A"), L"", IDS_CUSTOM_DRAW));

    ExpectDialog([&](OpenDialog browser) {
        const RECT client = browser.ClientRect();
        const WindowRef button = browser.Item(IDC_BROWSER_EDIT);
        const RECT list = browser.Item(IDC_BROWSER_LIST).Bounds();
        EXPECT_NEAR(at96(RectWidth(button.Bounds())), 120, 0.5);
        EXPECT_NEAR(at96(client.right - button.Bounds().right), 8, 0.5);
        EXPECT_NEAR(at96(button.Bounds().left - list.right), 8, 0.5);
        EXPECT_NEAR(at96(list.left), 8, 0.5);
        EXPECT_NEAR(at96(list.top), 4, 0.5);
        Image::OfWindow(browser).Keep(L"script-browser-scaled");
    });
    DoAction(qvdaBrowseScriptCode);
}

// In a window as large as the screen, the colour list of a row at the top of the grid has room for its twenty rows on
// neither side of the row at 144 pixels per inch. It opens on the side with more room, as long as that room allows,
// with its scroll bar.
TEST_F(LowScreen, AListThatFitsOnNeitherSideStaysOnTheScreen)
{
    const WindowRef root = GetAncestor(*Designer().Inspector(), GA_ROOT);
    const RECT area = WorkAreaOf(root);
    SetWindowPos(root, nullptr, area.left, area.top, RectWidth(area), RectHeight(area), SWP_NOZORDER);
    Select({L"A"});
    PumpMessages();
    Grid().PressButton(L"ForeColor");
    const ListBoxRef list = GetFocus();
    const WindowRef popup(GetParent(list));
    ASSERT_TRUE(popup.IsShown());
    PumpMessages();
    Image::OfWindow(GetDesktopWindow()).Keep(L"low-screen-colour-list");

    const RECT row = GetActiveTextEditor().ScreenRect();
    const int below = area.bottom - row.bottom;
    const int above = row.top - area.top;
    const int rowHeight = static_cast<int>(list.Send(LB_GETITEMHEIGHT));
    const int count = static_cast<int>(list.Send(LB_GETCOUNT));
    ASSERT_GT(std::min(count, 20) * rowHeight, std::max(below, above)) << "the list would fit";

    const RECT bounds = popup.ScreenRect();
    RECT visible{};
    EXPECT_TRUE(IntersectRect(&visible, &area, &bounds) && EqualRect(&visible, &bounds));
    EXPECT_EQ(bounds.top >= row.bottom, below >= above);
    EXPECT_GT(RectHeight(bounds) + rowHeight, std::max(below, above));

    SCROLLBARINFO bar{.cbSize = sizeof bar};
    ASSERT_TRUE(GetScrollBarInfo(list, OBJID_VSCROLL, &bar));
    EXPECT_EQ(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u);
    EXPECT_TRUE(IntersectRect(&visible, &bounds, &bar.rcScrollBar) && EqualRect(&visible, &bar.rcScrollBar));
    PressKey(VK_ESCAPE);
}
