// A long series of a user's input, sent to the control's windows as a hand sends it: presses, drags and double clicks
// with keys held, anywhere on the layout, its rulers, captions and edges; keys; the toolbar's buttons; context menus
// and their items; the zoom and the view; every question answered at random. After each step the control must hold
// a whole design, and at checkpoints undoing all gives the bytes of the last checkpoint, and redoing all those of this.
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include <commctrl.h>
#include <dlgs.h>
#include <nlohmann/json.hpp>

#include "designer/layout/BandContainerWnd.h"
#include "kit/Designer.h"
#include "kit/Iterations.h"
#include "kit/Modal.h"
#include "platform/Boundary.h"
#include "platform/com/Bstr.h"
#include "resources/strings/Toolbars.h"
#include "soak/FaultTrials.h"
#include "soak/Soak.h"
#include "support/draw/Geometry.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVTest
{
namespace
{
// The steps count from 0, so checkpoints fall on steps 29, 59, 89 and so on. One is skipped when
// that very step resets the base.
constexpr int kCheckpointEvery = 30;
// A design that pasting has made this large is loaded afresh, so that each step stays quick.
constexpr size_t kLargestDesign = 400'000;
constexpr double kZooms[] = {50, 75, 100, 150, 200};
const wchar_t* const kTexts[] = {L"a", L"12", L"文", L"-"};

struct Key
{
    int Code;
    // An initializer_list only points to its elements. Those of the namespace-scope tables last as
    // long as the tables; those of a Key returned from a function would be gone.
    std::initializer_list<int> Held;
};

const Key kKeys[] = {
    {VK_LEFT, {}},
    {VK_RIGHT, {}},
    {VK_UP, {}},
    {VK_DOWN, {}},
    {VK_LEFT, {VK_SHIFT}},
    {VK_DOWN, {VK_SHIFT}},
    {VK_RIGHT, {VK_CONTROL}},
    {VK_UP, {VK_CONTROL}},
    {VK_DOWN, {VK_CONTROL, VK_SHIFT}},
    {VK_DELETE, {}},
    {VK_ESCAPE, {}},
    {VK_RETURN, {}},
    {VK_TAB, {}},
    {VK_TAB, {VK_SHIFT}},
    {VK_HOME, {}},
    {VK_END, {}},
    {VK_PRIOR, {}},
    {VK_NEXT, {}},
    {VK_F2, {}},
    {VK_LEFT, {VK_MENU}},
};

const Key kEditKeys[] = {
    {'Z', {VK_CONTROL}}, {'Y', {VK_CONTROL}}, {'C', {VK_CONTROL}},
    {'X', {VK_CONTROL}}, {'V', {VK_CONTROL}}, {'A', {VK_CONTROL}},
};

// The keys that a hand holds during a gesture.
const std::initializer_list<int> kHeld[] = {{}, {}, {}, {VK_SHIFT}, {VK_CONTROL}, {VK_CONTROL, VK_SHIFT}, {VK_MENU}};
const std::initializer_list<int> kHeldForWheel[] = {{}, {VK_SHIFT}, {VK_CONTROL}};
constexpr int kWheelTurns[] = {-240, -120, 120, 240};

// Orders with many more bands and boxes: a report header and footer after another, each with a row of boxes.
std::string BigTemplate()
{
    std::ifstream file(kSamples / "templates/orders.qvf", std::ios::binary);
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(file);
    constexpr int kTypes[] = {1, 2, 3, 8, 10, 12, 1, 2};
    // Counts on across the bands, so that the boxes' names differ: Big0 to Big48 over the 14
    // bands.
    int box = 0;
    for (int band = 1; band <= 14; ++band)
    {
        nlohmann::ordered_json controls = nlohmann::ordered_json::array();
        // Two to five boxes a row: band 4 gets 2, band 3 gets 5. The lowest box ends at 0.4 + 0.6
        // = 1.0, the height of the shortest band, so each box fits its band.
        for (int place = 0; place < 2 + band % 4; ++place, ++box)
        {
            controls.push_back({{"ControlType", kTypes[box % std::size(kTypes)]},
                                {"Name", "Big" + std::to_string(box)},
                                {"Left", 0.3 + place * 3.4},
                                {"Top", 0.2 + 0.1 * (box % 3)},
                                {"Width", 3.0},
                                {"Height", 0.6}});
        }
        const char* const kind = band % 3 == 0 ? "ReportFooters" : "ReportHeaders";
        report[kind].push_back({{"Name", std::string(band % 3 == 0 ? "Foot" : "Head") + std::to_string(band)},
                                {"Height", 1.0 + 0.1 * (band % 5)},
                                {"Controls", controls}});
    }
    return report.dump(2);
}

struct Series
{
    const char* Name;
    // Called in the test's body, so no sample is read while this table is being built at start-up.
    std::function<std::string()> Template;
    bool PageDesign;
    double Zoom;
};

std::string Sample(const char* name)
{
    std::ifstream file(kSamples / "templates" / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The test's parameter is an index into this table and also sets the number given to Seed, so an
// entry put in the middle changes that number for those after it.
const Series kSeries[] = {
    {"controls", [] { return Sample("controls.qvf"); }, false, 150},
    {"controls", [] { return Sample("controls.qvf"); }, true, 100},
    {"orders", [] { return Sample("orders.qvf"); }, false, 100},
    {"orders", [] { return Sample("orders.qvf"); }, true, 150},
    {"form", [] { return Sample("form.qvf"); }, false, 200},
    {"form", [] { return Sample("form.qvf"); }, true, 75},
    {"big", BigTemplate, false, 75},
    {"big", BigTemplate, true, 100},
};

// Draws every choice from m_random: TakeStep picks the kind of step, the step's method its point,
// keys or command, and AnswerAtRandom the reply to whatever opens meanwhile. A seed replays a
// series only while the number and order of draws stay the same; an added draw changes all that
// follows.
class RealInput : public DesignerTest, public testing::WithParamInterface<size_t>
{
public:
    RealInput() : DesignerTest(kAllBits) {}

protected:
    template <typename T, size_t N>
    const T& Pick(const T (&values)[N])
    {
        return values[Below(N)];
    }
    // The standard fixes what mt19937 gives, and the remainder adds nothing of the library's own,
    // while std::uniform_int_distribution may differ between libraries. A limit of 0 gives 0, so
    // callers check for an empty list before indexing with it.
    int Below(size_t limit) { return static_cast<int>(m_random() % std::max<size_t>(limit, 1)); }
    // Both ends can come out: Between(1, 4) is 1 + Below(4), so 1 to 4. With high more than one
    // below low, the count would be negative and turn into a huge size_t.
    int Between(int low, int high) { return low + Below(high - low + 1); }

    // Called before the input is sent, so that a crash or hang during the step is reported with
    // its description. The step number comes from the log, so the loop must have begun the step
    // first.
    void Say(const std::string& what)
    {
        m_log->Begin(m_log->Step(), what);
        m_sinceCheckpoint += "\n  " + std::to_string(m_log->Step()) + ": " + what;
    }
    static std::string Text(POINT point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

    // A window's rectangle in the designer's client coordinates.
    RECT InDesigner(WindowRef window) const
    {
        RECT rect = window.ClientRect();
        MapWindowPoints(window, Designer(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    std::vector<RECT> Shown(std::wstring_view className) const
    {
        std::vector<RECT> rects;
        for (const WindowRef window : FindChildren(Designer(), className))
        {
            if (IsWindowVisible(window))
                rects.push_back(InDesigner(window));
        }
        return rects;
    }

    // The braces fix that x is drawn before y; the arguments of a function call could be evaluated
    // in either order, and a seed would then depend on the compiler. Since Between includes its
    // ends, the point may lie on the right or bottom, one pixel past the area.
    POINT Inside(const RECT& area) { return {Between(area.left, area.right), Between(area.top, area.bottom)}; }

    // A point of the designer: in a band, on its lower or right edge or its caption, on a ruler, in the layout.
    std::pair<POINT, std::string> AnyPoint()
    {
        const std::vector<RECT> bands = Shown(L"QVBand");
        // With bands on show, 6 points in 10 go to a band: 3 inside, 1 each to its lower edge,
        // caption and right side. Then 2 go to a ruler, 1 to the layout and 1 anywhere. What isn't
        // shown passes its share on: with no bands, kinds 0 to 7 all mean a ruler.
        const int kind = Below(10);
        if (!bands.empty() && kind < 6)
        {
            const RECT band = bands[Below(bands.size())];
            switch (kind)
            {
            case 0:
            case 1:
            case 2: return {Inside(band), "a band"};
            case 3:
                return {{Between(band.left, band.right), Between(band.bottom - 3, band.bottom + 3)}, "a band's edge"};
            case 4: return {{Between(band.left + 3, band.left + 63), Between(band.top - 18, band.top)}, "a caption"};
            default:
                return {{Between(band.right - 4, band.right + 4), Between(band.top, band.bottom)}, "a band's side"};
            }
        }
        if (const std::vector<RECT> rulers = Shown(L"QVRuler"); !rulers.empty() && kind < 8)
            return {Inside(rulers[Below(rulers.size())]), "a ruler"};
        if (const std::vector<RECT> panels = Shown(L"QVLayoutPanel"); !panels.empty() && kind < 9)
            return {Inside(panels.front()), "the layout"};
        return {Inside(Designer().ClientRect()), "the designer"};
    }

    Mouse Hand() const { return Mouse(Designer()); }

    void Press(const std::string& what, int button)
    {
        const auto [point, where] = AnyPoint();
        const auto& held = Pick(kHeld);
        Say(what + " on " + where + " at " + Text(point) + " with " + std::to_string(held.size()) + " keys held");
        // Holds the keys until the end of the method, so it needs a name: a temporary would be
        // gone before the click.
        const HoldKeys keys(held);
        if (button == VK_LBUTTON)
            Hand().Click(point);
        else
            Hand().Click(point, button);
    }

    void Hover()
    {
        const auto [point, where] = AnyPoint();
        Say("move over " + where + " at " + Text(point));
        Hand().Move(point);
    }

    void Drag()
    {
        const auto [from, where] = AnyPoint();
        const POINT to{from.x + Between(-80, 80), from.y + Between(-50, 50)};
        const auto& held = Pick(kHeld);
        const int moves = Between(1, 4);
        Say("drag from " + where + " at " + Text(from) + " to " + Text(to) + " with " + std::to_string(held.size()) +
            " keys held");
        const HoldKeys keys(held);
        Hand().Drag(from, to, moves);
    }

    void DoubleClick()
    {
        const auto [point, where] = AnyPoint();
        Say("double click on " + where + " at " + Text(point));
        Hand().DoubleClick(point);
    }

    void Wheel()
    {
        const auto [point, where] = AnyPoint();
        const int delta = Pick(kWheelTurns);
        const auto& held = Pick(kHeldForWheel);
        Say("wheel " + std::to_string(delta) + " over " + where + " with " + std::to_string(held.size()) + " held");
        const HoldKeys keys(held);
        Hand().Wheel(point, delta);
    }

    // A user clicks somewhere before typing when nothing has the focus.
    void FocusForKeys() const
    {
        if (!GetFocus())
            SetFocus(Designer().BandContainer());
    }

    void Type(const Key& key)
    {
        FocusForKeys();
        Say("key " + std::to_string(key.Code) + " with " + std::to_string(key.Held.size()) + " held");
        PressKey(key.Code, key.Held);
    }

    void TypeText()
    {
        FocusForKeys();
        const std::wstring text = Pick(kTexts);
        Say("type " + ToUtf8(text));
        QVTest::TypeText(text);
    }

    // The buttons of both rows, but Open and Save, whose files are not the design's history.
    std::vector<std::pair<WindowRef, int>> Buttons() const
    {
        std::vector<std::pair<WindowRef, int>> buttons;
        for (const WindowRef toolbar : FindChildren(Designer(), TOOLBARCLASSNAMEW))
        {
            const auto count = static_cast<int>(toolbar.Send(TB_BUTTONCOUNT));
            for (int index = 0; index < count; ++index)
            {
                TBBUTTON button{};
                toolbar.Send(TB_GETBUTTON, index, &button);
                if (!(button.fsStyle & BTNS_SEP) && button.idCommand != IDS_TIP_OPEN &&
                    button.idCommand != IDS_TIP_SAVE)
                    buttons.emplace_back(toolbar, button.idCommand);
            }
        }
        return buttons;
    }

    void PressButton(bool insert)
    {
        std::vector<std::pair<WindowRef, int>> buttons = Buttons();
        if (insert)
        {
            std::erase_if(buttons, [](const auto& button) {
                return std::ranges::find(kControlKinds, static_cast<unsigned>(button.second), &ControlKind::TipId) ==
                       std::end(kControlKinds);
            });
        }
        if (buttons.empty())
            return Say("no button to press");
        const auto& [toolbar, command] = buttons[Below(buttons.size())];
        RECT rect{};
        // TB_GETRECT takes a command, unlike TB_GETBUTTON, which takes an index. The rectangle is
        // in the toolbar's client coordinates, hence a Mouse made for the toolbar and not Hand().
        toolbar.Send(TB_GETRECT, command, &rect);
        Say("the button " + std::to_string(command));
        Mouse(toolbar).Click(ZERudov::RectCenter(rect));
    }

    void Zoom()
    {
        const double percent = Pick(kZooms);
        Say("zoom " + std::to_string(percent));
        ThrowIfFailed(Control().put_ZoomPercent(percent));
    }

    void SwitchView()
    {
        VARIANT_BOOL page = VARIANT_FALSE;
        ThrowIfFailed(Control().get_AsFormUI(&page));
        Say(page ? "normal design" : "page design");
        ThrowIfFailed(Control().put_AsFormUI(page ? VARIANT_FALSE : VARIANT_TRUE));
    }

    void LeaveSubReport()
    {
        // Outside a sub-report there is nothing to leave, so the step becomes a move, which brings
        // the moves to 17 in 100.
        if (!Designer().IsDesigningSubReport())
            return Hover();
        Say("leave the sub-report");
        ThrowIfFailed(Control().DoAction(qvdaExitSubReportDesign));
    }

    void TakeStep()
    {
        // The limits add up, so each share is the difference to the one before: clicks take 15 to
        // 29, which is 15 in 100, and drags 30 to 49, which is 20. Shifting a limit gives old
        // seeds other series.
        const int kind = Below(100);
        if (kind < 15)
            return Hover();
        if (kind < 30)
            return Press("click", VK_LBUTTON);
        if (kind < 50)
            return Drag();
        if (kind < 53)
            return DoubleClick();
        if (kind < 61)
            return Press("right click", VK_RBUTTON);
        if (kind < 73)
            return Type(Pick(kKeys));
        if (kind < 79)
            return Type(Pick(kEditKeys));
        if (kind < 81)
            return Wheel();
        if (kind < 83)
            return TypeText();
        if (kind < 85)
            return Zoom();
        if (kind < 86)
            return SwitchView();
        if (kind < 90)
            return PressButton(true);
        if (kind < 98)
            return PressButton(false);
        return LeaveSubReport();
    }

    // Every menu and question gets a random answer; a dialog is mostly cancelled, as users leave most of them.
    void AnswerAtRandom(HWND window)
    {
        if (MAKEINTATOM(GetClassLongPtrW(window, GCW_ATOM)) != WC_DIALOG)
            return ChooseAtRandom(OpenMenu(window));
        const OpenDialog dialog(window);
        // The system's file dialogs are always cancelled: the files are not the design's.
        if (dialog.Item(cmb13) || dialog.Item(edt1))
            return;
        std::vector<int> buttons;
        for (const int id : {IDOK, IDCANCEL, IDYES, IDNO})
        {
            if (const WindowRef button = dialog.Item(id); button && IsWindowVisible(button) && button.IsEnabled())
                buttons.push_back(id);
        }
        // A dialog without edit or combo boxes counts as a message box and gets a click whenever
        // it has a button to press. One with fields gets a click 1 time in 4, and that click may
        // still be Cancel.
        const bool isBox = FindChildren(window, L"Edit").empty() && FindChildren(window, L"ComboBox").empty();
        if (!buttons.empty() && (isBox || Below(4) == 0))
            dialog.Click(buttons[Below(buttons.size())]);
        ++m_answered;
    }

    void ChooseAtRandom(const OpenMenu& menu)
    {
        std::vector<UINT> commands;
        const std::function<void(HMENU)> collect = [&](HMENU level) {
            for (int position = 0; position < GetMenuItemCount(level); ++position)
            {
                const UINT state = GetMenuState(level, position, MF_BYPOSITION);
                // Must come before the test of the state: for an item with a submenu, GetMenuState
                // puts the number of its items in the high byte, so a submenu of 8 items gives
                // 0x800, the same as MF_SEPARATOR, and would be left out.
                if (const HMENU submenu = GetSubMenu(level, position))
                    collect(submenu);
                else if (!(state & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)))
                    commands.push_back(GetMenuItemID(level, position));
            }
        };
        collect(menu.Menu());
        ++m_answered;
        // Now and then the user thinks better of it.
        if (!commands.empty() && Below(8) != 0)
            menu.Choose(commands[Below(commands.size())]);
    }

    // Undoes all that the history holds, which must give the design of the last checkpoint, and redoes as much.
    void Checkpoint()
    {
        const std::string reached = Saved();
        int undone = 0;
        while (History().CanUndo())
        {
            Undo();
            ++undone;
        }
        ASSERT_EQ(Saved(), m_checkpoint) << "after undoing " << undone << " steps before " << m_log->Where()
                                         << "; the steps since the last checkpoint:" << m_sinceCheckpoint;
        // Redoes only as many steps as were undone here, since the series itself may have undone
        // some. With 10 steps made and 3 undone by Ctrl+Z, the loop above undoes 7, and 7 redone
        // give back what was reached, while redoing all 10 would go past it.
        for (int step = 0; step < undone; ++step)
            Redo();
        ASSERT_EQ(Saved(), reached) << "after redoing " << undone << " steps before " << m_log->Where()
                                    << "; the steps since the last checkpoint:" << m_sinceCheckpoint;
        ++m_checkpoints;
        m_undone += undone;
        // Inside a sub-report the reload waits for a later checkpoint. The test's loop reads the
        // tree afresh at its next step, so it doesn't take the new tree for a reset.
        if (reached.size() > kLargestDesign && !Designer().IsDesigningSubReport())
            Load(m_template);
        Rebase();
    }

    // Makes this moment the start of the history. The three must change together, since Checkpoint
    // expects undoing all to end exactly at m_checkpoint, and lists the steps made from there on.
    void Rebase()
    {
        History().ClearHistory();
        m_checkpoint = Saved();
        m_sinceCheckpoint.clear();
    }

    const CountShownFailures m_shown;
    // Points to a local of the test's body, so Say and Checkpoint work only while that body runs.
    StepLog* m_log = nullptr;
    std::mt19937 m_random;
    std::string m_template;
    std::string m_checkpoint;
    std::string m_sinceCheckpoint;
    int m_checkpoints = 0;
    int m_undone = 0;
    int m_answered = 0;
    int m_widthChanges = 0;
};

TEST_P(RealInput, TheControlLivesAndTheHistoryGivesBackEachCheckpoint)
{
    const Series& series = kSeries[GetParam()];
    const unsigned seed = Seed(500 + static_cast<unsigned>(GetParam()));
    const int steps = Iterations(120, 12'500);
    m_random.seed(seed);
    StepLog log(std::string("real input on ") + series.Name + (series.PageDesign ? " in page design" : ""), seed);
    m_log = &log;
    // In place before Load, so that a question asked while loading gets an answer as well. The
    // answers draw from m_random, which must be seeded by then.
    const CancelUnexpectedModals modals([this](HWND window) { AnswerAtRandom(window); });
    m_template = series.Template();
    Load(m_template);
    ThrowIfFailed(Control().put_AsFormUI(series.PageDesign ? VARIANT_TRUE : VARIANT_FALSE));
    ThrowIfFailed(Control().put_ZoomPercent(series.Zoom));
    // Lets the messages left by loading, view and zoom take effect before their result becomes the
    // base.
    PumpMessages();
    Rebase();

    for (int step = 0; step < steps; ++step)
    {
        // Sets the number that Say reads and restarts the wait of the log's watcher.
        log.Begin(step, "");
        // Kept only to be compared after the step, which may have destroyed the tree; that is why
        // Page is copied here.
        const CDSReport* const tree = Designer().Report();
        const std::wstring level = Designer().DesigningSubReportName();
        const std::optional<PageSettings> page = tree ? std::optional(tree->Page) : std::nullopt;
        const std::pair widths(Designer().IsPageDesign(), Designer().Settings().AsDetailGridWidth);
        TakeStep();
        PumpMessages();
        // An ASSERT that fails in a helper only leaves that helper. This ends the series at the
        // first failure, a non-fatal one too, while the log still names the step.
        ASSERT_FALSE(HasFailure()) << log.Where();
        ASSERT_NE(Designer().Report(), nullptr) << "No design after " << log.Where();
        ASSERT_EQ(Designer().AttachFailure(), nullptr) << "The design could not be attached after " << log.Where();
        // A new tree starts a new history, and dragging a margin line makes no undo step. Nor does a change of the
        // view or of whether the design is as wide as the detail grid, which widens the bands in normal design only:
        // the controls anchored to a band's right edge follow it.
        const bool widthMayChange =
            widths != std::pair(Designer().IsPageDesign(), Designer().Settings().AsDetailGridWidth);
        m_widthChanges += widthMayChange;
        const bool reset = Designer().Report() != tree || Designer().DesigningSubReportName() != level ||
                           (page && Report().Page != *page) || widthMayChange;
        // An empty history means that whatever changed left nothing to undo, so the design as it
        // is becomes the base. If steps can only be redone, the base stays: undoing nothing must
        // then give m_checkpoint.
        if (reset || (!History().CanUndo() && !History().CanRedo()))
        {
            Rebase();
        }
        else if (step % kCheckpointEvery == kCheckpointEvery - 1)
        {
            // A failed ASSERT in Checkpoint only returns from Checkpoint; the macro ends the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(Checkpoint());
        }
    }

    std::cout << steps << " steps of real input from seed " << seed << " on " << series.Name << ": " << m_checkpoints
              << " checkpoints undid and redid " << m_undone << " steps; " << m_answered
              << " menus and dialogs answered; the design's width changed with the view " << m_widthChanges << " times"
              << std::endl;
    // These failures are listed but don't fail the test.
    for (const auto& [message, count] : CountShownFailures::Counts())
        std::cout << "  a failure was shown " << count << " times: " << message << '\n';
}

INSTANTIATE_TEST_SUITE_P(Series, RealInput, testing::Range<size_t>(0, std::size(kSeries)),
                         [](const testing::TestParamInfo<size_t>& info) {
                             const Series& series = kSeries[info.param];
                             // Entry 3 gives ordersInPageDesign. GoogleTest needs each name to be
                             // unique and made of letters, digits and underscores, so a template
                             // may appear twice only with different PageDesign.
                             return std::string(series.Name) + (series.PageDesign ? "InPageDesign" : "");
                         });
}
}
