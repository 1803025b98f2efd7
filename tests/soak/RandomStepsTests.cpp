// A long series of random steps, as users and hosts take them, on a design with an object of every class. At each
// checkpoint, undoing all that the history holds gives the bytes of the last checkpoint and redoing gives them back.
#include <map>
#include <optional>
#include <random>

#include "designer/actions/Action.h"
#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandContainerWnd.h"
#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "kit/Iterations.h"
#include "kit/Modal.h"
#include "kit/PropertyValues.h"
#include "model/bands/DSSectionBase.h"
#include "model/properties/PropertyRegistry.h"
#include "platform/Boundary.h"
#include "platform/ScopeExit.h"
#include "platform/com/Bstr.h"
#include "soak/Soak.h"
#include "support/draw/Geometry.h"

namespace QVTest
{
namespace
{
// The test compares step % 40 with 39, so checkpoints fall on steps 39, 79, 119 and so on.
constexpr int kCheckpointEvery = 40;
// A design that pasting has made this large is loaded afresh, so that each step stays quick.
constexpr size_t kLargestDesign = 400'000;

constexpr QVDesignerViewMode kViewModes[] = {qvvmInNormalDesign, qvvmInPageDesign, qvvmInPrint, qvvmInDisplay,
                                             qvvmInScript};
// 100 stands here twice and is picked two times in eleven. A value that the control refuses is
// only counted, by Note.
constexpr double kZooms[] = {25, 50, 75, 100, 100, 150, 200, 400, 33.3, 1000, 5};

struct Key
{
    // The key is pressed while those in Held are down. An initializer_list does not own its
    // elements: those of the table below live as long as the table, but a Key that is assigned
    // from a temporary would be left pointing at nothing.
    int Code;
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
    {VK_DELETE, {}},
    {VK_ESCAPE, {}},
    {VK_RETURN, {}},
    {VK_TAB, {}},
    {VK_TAB, {VK_SHIFT}},
    {VK_BACK, {}},
    {VK_HOME, {}},
    {VK_END, {}},
    {VK_NEXT, {}},
    {VK_F2, {}},
    {'Z', {VK_CONTROL}},
    {'Y', {VK_CONTROL}},
    {'C', {VK_CONTROL}},
    {'X', {VK_CONTROL}},
    {'V', {VK_CONTROL}},
    {'A', {VK_CONTROL}},
};

const wchar_t* const kTexts[] = {L"a", L"12", L"文", L"-1", L"x\n"};

std::vector<QVDesignerAction> AllActions()
{
    // Codes are not made unique, so an action that stands in two of the tables is picked twice as
    // often.
    std::vector<QVDesignerAction> codes;
    for (const auto table :
         {GetEditActions(), GetReportActions(), GetArrangeActions(), GetFormatActions(), GetFreeGridActions()})
    {
        for (const Action& action : table)
            codes.push_back(action.Code);
    }
    return codes;
}

class RandomSteps : public DesignerTest
{
public:
    RandomSteps() : DesignerTest(kAllBits) {}

protected:
    template <typename T>
    T Pick(const std::vector<T>& values)
    {
        // The vector must not be empty: Below(0) gives 0, which is no valid index then. The
        // element is returned as a copy, so it outlives the vector.
        return values[Below(values.size())];
    }
    template <typename T, size_t N>
    const T& Pick(const T (&values)[N])
    {
        return values[Below(N)];
    }
    // Gives 0 to limit - 1. A limit of 0 counts as 1, which avoids a division by zero, and still
    // draws a number.
    size_t Below(size_t limit) { return m_random() % std::max<size_t>(limit, 1); }

    void Note(HRESULT result, const std::string& what)
    {
        // A refusal is no failure of the test. Equal refusals are counted under one key, the call
        // with its error text, and printed at the end.
        if (FAILED(result))
            ++m_refusals[what + ": " + ToUtf8(LastErrorText())];
    }

    // The band windows that are on show, in the order of the tree.
    std::vector<WindowRef> Bands() const
    {
        std::vector<WindowRef> bands;
        // The visitor calls itself through the captured reference to collect, so it may be used
        // only while this function runs. An object comes before its children, which gives the
        // order of the tree.
        const ObjectVisitor collect = [&](CDSObject& object) {
            if (const auto* const band = dynamic_cast<CDSSectionBase*>(&object))
            {
                if (const WindowRef window = BandWindowOf(*band); window && IsWindowVisible(window))
                    bands.push_back(window);
            }
            object.ForEachChild(collect);
        };
        if (Designer().Report())
            collect(Report());
        return bands;
    }

    POINT Anywhere(const RECT& area)
    {
        // The + 1 takes in the right and bottom edges, which lie just outside a client area: with
        // a width of 100, x runs from left to left + 100. Braces evaluate from left to right, so x
        // is drawn before y and a seed gives the same point each time.
        return {area.left + static_cast<LONG>(Below(RectWidth(area) + 1)),
                area.top + static_cast<LONG>(Below(RectHeight(area) + 1))};
    }

    static std::string Text(POINT point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

    // Says what the step is about to do, for a crash or a hang in its midst.
    void Say(const std::string& what) const { m_log->Begin(m_log->Step(), what); }

    void Gesture(const std::string& before = "")
    {
        // Set even if no band is found. The test reads it after the step to tell a dragged margin
        // line from other changes of the page settings.
        m_gestured = true;
        const std::vector<WindowRef> bands = Bands();
        if (bands.empty())
            return Say(before + "no band to touch");
        const size_t index = Below(bands.size());
        const WindowRef band = bands[index];
        const Mouse mouse(band);
        const RECT area = band.ClientRect();
        // A gesture starts in the band but a drag may end up to 40 pixels beyond it, on a
        // neighbour or outside the designer.
        const POINT from = Anywhere(area), to = Anywhere(Inflated(area, 40, 40));
        const std::string where = " band " + std::to_string(index) + " at " + Text(from);
        switch (Below(6))
        {
        case 0:
        case 1: Say(before + "drag on" + where + " to " + Text(to)); return mouse.Drag(from, to);
        case 2: Say(before + "click on" + where); return mouse.Click(from);
        case 3: {
            Say(before + "click with a key held on" + where);
            // The keys stay down until this block is left, which is after the click has been made.
            const HoldKeys keys({Below(2) ? VK_SHIFT : VK_CONTROL});
            return mouse.Click(from);
        }
        case 4: Say(before + "right click on" + where); return mouse.Click(from, VK_RBUTTON);
        default: Say(before + "double click on" + where); return mouse.DoubleClick(from);
        }
    }

    void ClickAnywhere()
    {
        const POINT point = Anywhere(Designer().ClientRect());
        Say("click on the designer at " + Text(point));
        Mouse(Designer()).Click(point);
    }

    // A user clicks somewhere before typing when nothing has the focus, as after the focused pane was hidden.
    void FocusForKeys()
    {
        // One time in four the bands take the focus even if another pane has it; otherwise the
        // keys go to whatever has it. Below comes first so that a number is drawn whether or not
        // there is a focus.
        if (Below(4) == 0 || !GetFocus())
            Designer().BandContainer().Focus();
    }

    void PressAKey()
    {
        FocusForKeys();
        const Key& key = Pick(kKeys);
        Say("key " + std::to_string(key.Code) + " with " + std::to_string(key.Held.size()) + " held");
        PressKey(key.Code, key.Held);
    }

    void TypeSomething()
    {
        FocusForKeys();
        const std::wstring text = Pick(kTexts);
        Say("type " + ToUtf8(text));
        TypeText(text);
    }

    void EditAsTheInspector()
    {
        const std::vector<ObjectPath> paths = SelectablePaths(Report());
        CDSObject& object = *Report().ResolveObjectPath(Pick(paths));
        // Object and property are drawn independently, so many pairs do not fit together. Such a
        // step ends as "no edit" and still counts as a step.
        CPropertyBase& property = *GetPropertyRegistry()[Below(GetPropertyRegistry().size())];
        if (!object.IsKindOf(property.OwnerClass) || !HoldsValue(property))
            return Say("no edit");
        const size_t attempt = Below(3);
        Say("inspector edit " + std::to_string(attempt) + " of " + ToUtf8(property.Name) + " on " +
            ToUtf8(object.GetFullName()));
        TryAsTheInspector(History(), property, object, attempt);
    }

    void SelectSome()
    {
        // The paths are collected once but resolved anew for each selection, since an object
        // pointer might not outlive a change of the tree. A path that no longer leads anywhere is
        // passed over.
        const std::vector<ObjectPath> paths = SelectablePaths(Report());
        bool extend = false;
        for (size_t count = 1 + Below(3); count > 0; --count)
        {
            // Each selection may change the tree, as an explorer that expands does.
            if (CDSObject* const object = Report().ResolveObjectPath(Pick(paths)))
            {
                Say("select " + ToUtf8(object->GetFullName()) + (extend ? " as well" : ""));
                // The exchange passes false for the first object, which starts a new selection,
                // and true for those after it. If the first path does not resolve, extend stays
                // false and the next object starts the selection.
                object->Select(std::exchange(extend, true));
            }
        }
    }

    void RunAction()
    {
        // One time in five the action is run without asking whether it is enabled, so disabled
        // actions are tried as well.
        const QVDesignerAction action = Pick(m_actions);
        // Most of the time only what is enabled, as a host with a menu would.
        if (Below(5) != 0 && !Controller().IsActionEnabled(action))
            return Say("action " + std::to_string(action) + ", which is disabled");
        Say("action " + std::to_string(action));
        Note(Control().DoAction(action), "DoAction(" + std::to_string(action) + ")");
    }

    void Insert()
    {
        // Types run from 1 to 13. The gesture that follows is as random as any other, so the
        // insertion may meet a right click or a drag instead of a plain click.
        const int type = 1 + static_cast<int>(Below(13));
        Say("insert a control of type " + std::to_string(type));
        Note(Control().PrepareInsertControl(type), "PrepareInsertControl");
        Gesture("after inserting a control of type " + std::to_string(type) + ", ");
    }

    void ChangeView()
    {
        // Normal design comes up in six steps of ten: half the time directly, and in one of five
        // picks otherwise. That keeps most of the other steps working on a design that is on show.
        const QVDesignerViewMode mode = Below(2) ? qvvmInNormalDesign : Pick(kViewModes);
        Say("view mode " + std::to_string(mode));
        Note(Control().put_ViewMode(mode), "put_ViewMode");
    }

    void Zoom()
    {
        const double percent = Pick(kZooms);
        Say("zoom " + std::to_string(percent));
        Note(Control().put_ZoomPercent(percent), "put_ZoomPercent");
    }

    void EnterOrLeave()
    {
        // Inside a sub-report, half of these steps leave it and the other half try to enter one
        // from there.
        if (Designer().IsDesigningSubReport() && Below(2))
        {
            Say("leave the sub-report");
            return Note(Control().DoAction(qvdaExitSubReportDesign), "DoAction(qvdaExitSubReportDesign)");
        }
        std::wstring names;
        const ObjectVisitor find = [&](CDSObject& object) {
            // The search does not stop at a match, so the last sub-report visited gives the name.
            // With none in the tree the name stays empty, and the call is made all the same.
            if (object.GetClassId() == ClassId::SubReport)
                names = object.Name;
            object.ForEachChild(find);
        };
        find(Report());
        Say("enter the sub-report " + ToUtf8(names));
        Note(Control().EnterSubReport(Bstr(names).Get()), "EnterSubReport");
    }

    void CallAsTheHost()
    {
        switch (Below(6))
        {
        case 0: Say("Post"); return Note(Control().Post(), "Post");
        case 1: Say("Reload"); return Note(Control().Reload(), "Reload");
        case 2: Say("a new report"); return Load(kEveryObject);
        case 3:
            Say("show or hide the inspector");
            return Note(Control().put_ShowInspector(Below(2) ? VARIANT_TRUE : VARIANT_FALSE), "put_ShowInspector");
        case 4:
            Say("show or hide the explorer");
            return Note(Control().put_ShowExplorer(Below(2) ? VARIANT_TRUE : VARIANT_FALSE), "put_ShowExplorer");
        default: Say("UpdateUI"); return Note(Control().UpdateUI(), "UpdateUI");
        }
    }

    void TakeStep()
    {
        // The bounds add up, so the share of a step is the distance from the bound before: 22 in
        // 100 for an action, 22 for a gesture, 4 for a click, and the last 4 for a call of the
        // host. A kind of 90 changes the view. The bounds must keep rising, and changing one
        // changes what a seed plays.
        const size_t kind = Below(100);
        if (kind < 22)
            return RunAction();
        if (kind < 44)
            return Gesture();
        if (kind < 48)
            return ClickAnywhere();
        if (kind < 62)
            return PressAKey();
        if (kind < 65)
            return TypeSomething();
        if (kind < 77)
            return EditAsTheInspector();
        if (kind < 85)
            return SelectSome();
        if (kind < 88)
            return Zoom();
        if (kind < 91)
            return ChangeView();
        if (kind < 93)
            return EnterOrLeave();
        if (kind < 96)
            return Insert();
        return CallAsTheHost();
    }

    // Inside an event, as a host's handler would: some of it changes the design or replaces it.
    void CallFromHandler()
    {
        // The calls below may raise events themselves, and m_inHandler keeps those from nesting
        // further. Otherwise about one event in six is answered. The draw comes last, so no number
        // is used up while handlers are off.
        if (m_inHandler || m_handlerOff || Below(6) != 0)
            return;
        const ScopedValue inside(m_inHandler, true);
        ++m_handlerCalls;
        // This draws from the same generator as the step under way, so the events raised also
        // shape the steps that follow.
        switch (Below(8))
        {
        case 0:
            if (Below(3) == 0)
            {
                Note(Control().Post(), "Post in a handler");
                // Set whatever the result, so that the test takes a new baseline after the step
                // instead of comparing with the old one.
                m_historyReset = true;
            }
            break;
        case 1:
            if (Below(10) == 0)
            {
                Note(Control().Reload(), "Reload in a handler");
                m_historyReset = true;
            }
            break;
        case 2: {
            VARIANT_BOOL dirty = VARIANT_FALSE;
            Note(Control().get_Dirty(&dirty), "get_Dirty in a handler");
            break;
        }
        case 3: Note(Control().UpdateUI(), "UpdateUI in a handler"); break;
        case 4: {
            // Any command, even while another one is asked about; it may replace the tree.
            const QVDesignerAction action = Pick(m_actions);
            if (Controller().IsActionEnabled(action))
            {
                Note(Control().DoAction(action), "DoAction(" + std::to_string(action) + ") in a handler");
                m_historyReset = true;
            }
            break;
        }
        case 5:
            Note(Control().put_ZoomPercent(Pick(kZooms)), "put_ZoomPercent in a handler");
            if (Below(4) == 0)
            {
                Note(Control().put_ViewMode(Pick(kViewModes)), "put_ViewMode in a handler");
                m_historyReset = true;
            }
            break;
        case 6: {
            Bstr name;
            Note(Control().GetObjectFontName(name.Put()), "GetObjectFontName in a handler");
            break;
        }
        // This may change the design without setting m_historyReset, so the next checkpoint relies
        // on the history to take the colour back.
        default: Note(Control().SetObjectForeColor(RGB(0, 0, 200)), "SetObjectForeColor in a handler");
        }
    }

    // Undoes all that the history holds, which must give the design of the last checkpoint, and redoes as much.
    void Checkpoint(const StepLog& log)
    {
        // Undoing, redoing and loading may raise events, and a call from a handler would alter the
        // history while it is being counted. The old value comes back on every way out, failed
        // assertions included.
        const ScopedValue off(m_handlerOff, true);
        const std::string reached = Saved();
        int undone = 0;
        while (History().CanUndo())
        {
            Undo();
            ++undone;
        }
        ASSERT_EQ(Saved(), m_checkpoint) << "after undoing " << undone << " steps before " << log.Where();
        ++m_checkpoints;
        m_undone += undone;
        // Redoes only as many steps as were undone here, not all that can be redone. If ten steps
        // were recorded and the user had already undone three, seven are undone and seven redone;
        // redoing the other three would go past the design in reached.
        for (int step = 0; step < undone; ++step)
            Redo();
        ASSERT_EQ(Saved(), reached) << "after redoing " << undone << " steps before " << log.Where();
        // What the designer saves reads back as it was, unless it has grown too large to go on with.
        if (reached.size() > kLargestDesign || Designer().IsDesigningSubReport())
        {
            // In a sub-report nothing is loaded, however large the design is; its size is looked
            // at again at the next checkpoint.
            if (!Designer().IsDesigningSubReport())
                Load(kEveryObject);
            return Rebase();
        }
        try
        {
            Load(reached);
        }
        catch (const std::exception& failure)
        {
            FAIL() << "The saved design was refused (" << failure.what() << ") before " << log.Where();
        }
        ASSERT_EQ(Saved(), reached) << "after reading back the saved design before " << log.Where();
        Rebase();
    }

    void Rebase()
    {
        // The history and m_checkpoint belong together: undoing everything must lead to exactly
        // these bytes. Whoever clears or replaces one has to renew the other.
        History().ClearHistory();
        m_checkpoint = Saved();
    }

    const CountShownFailures m_shown;
    // Points to a local of the test body. Say follows it without a test for null, so it must be
    // set before the first step.
    StepLog* m_log = nullptr;
    std::mt19937 m_random;
    std::vector<QVDesignerAction> m_actions = AllActions();
    std::map<std::string, int> m_refusals;
    std::string m_checkpoint;
    int m_checkpoints = 0;
    int m_undone = 0;
    int m_handlerCalls = 0;
    bool m_historyReset = false; // by a handler, in the midst of a step that may go on to record more
    bool m_gestured = false;
    bool m_inHandler = false;
    bool m_handlerOff = false;
};

TEST_F(RandomSteps, NeitherCrashNorHangAndTheHistoryGivesBackEachCheckpoint)
{
    const unsigned seed = Seed(1);
    const int steps = Iterations(2500, 100'000);
    m_random.seed(seed);
    StepLog log("random steps", seed);
    m_log = &log;
    const CancelUnexpectedModals modals;
    Load(kEveryObject);
    // Installed after the first load, which therefore runs without calls from handlers.
    Events().Handler = [this](const Event&) { CallFromHandler(); };
    Rebase();

    for (int step = 0; step < steps; ++step)
    {
        log.Begin(step, "");
        m_historyReset = false;
        m_gestured = false;
        // Entering or leaving a sub-report, and any load, start a new history with a new tree.
        const CDSReport* const tree = Designer().Report();
        const std::wstring level = Designer().DesigningSubReportName();
        const std::optional<PageSettings> page = tree ? std::optional(tree->Page) : std::nullopt;
        TakeStep();
        // What the step has posted is handled now, so that its effects are compared and logged as
        // part of this step.
        PumpMessages();
        // The |= keeps what a handler has already set during the step.
        m_historyReset |= Designer().Report() != tree || Designer().DesigningSubReportName() != level;
        // Dragging a margin line makes no undo step: the history then holds what came before it, but not the margin.
        m_historyReset |= m_gestured && !m_historyReset && page && Report().Page != *page;
        ASSERT_FALSE(HasFailure()) << log.Where();
        ASSERT_EQ(Designer().AttachFailure(), nullptr)
            << "The design could not be attached again after " << log.Where();
        // With nothing to undo or redo there is nothing to compare, so the design as it stands
        // becomes the baseline. A step that ends here skips its checkpoint: after a new baseline
        // at step 39 the next one is due at step 79.
        if (m_historyReset || (!History().CanUndo() && !History().CanRedo()))
        {
            Rebase();
        }
        else if (step % kCheckpointEvery == kCheckpointEvery - 1)
        {
            // A failed ASSERT leaves only Checkpoint itself; without this wrapper the loop would
            // go on from a broken state.
            ASSERT_NO_FATAL_FAILURE(Checkpoint(log));
        }
        // The recorded events are dropped after each step, or the list would grow over as many as
        // 100,000 of them.
        Events().Events.clear();
    }

    std::cout << steps << " steps from seed " << seed << ": " << m_checkpoints << " checkpoints undid and redid "
              << m_undone << " steps; " << m_handlerCalls << " calls from event handlers; " << modals.Cancelled()
              << " dialogs and menus cancelled" << std::endl;
    // Refusals and messages shown are printed for the reader and do not fail the test.
    for (const auto& [what, count] : m_refusals)
        std::cout << "  refused " << count << " times: " << what << '\n';
    for (const auto& [message, count] : CountShownFailures::Counts())
        std::cout << "  a window showed " << count << " times: " << message << '\n';
}
}
}
