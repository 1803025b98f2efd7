// The designer window: loading, posting, sub-reports, and hosts that pull the rug from under it.
#include "controls/graphic/DSSubReport.h"
#include "designer/window/ViewTabBar.h"
#include "kit/Designer.h"
#include "kit/Leaks.h"
#include "model/bands/ReportBands.h"
#include "platform/com/Automation.h"

namespace QVTest
{
namespace
{
// The report that the fixture loads before each of its tests. SetProperty, Select and Find look
// the two bands up by these names.
constexpr std::string_view kTwoBands = R"({"Title": "Orders",
    "ReportHeaders": [{"Name": "Head", "Height": 2}], "ReportFooters": [{"Name": "Foot", "Height": 1}]})";

// Three reports inside one another: Top holds A, whose report has the band Middle; Middle holds B,
// whose report has the band Inner. Fresh has no Report member. It stands before A, so A is item 2
// of its band when items are counted from 1. The connection string is set on the report in A and
// nowhere else, so a test can tell whose string it is given.
constexpr std::string_view kNested = R"({"ReportHeaders": [{"Name": "Top", "Height": 3, "Controls": [
    {"ControlType": 9, "Name": "Fresh", "Left": 6, "Width": 4, "Height": 2},
    {"ControlType": 9, "Name": "A", "Width": 4, "Height": 2, "Report": {
        "ConnectionString": "XML", "ReportHeaders": [{"Name": "Middle", "Height": 3, "Controls": [
            {"ControlType": 9, "Name": "B", "Width": 4, "Height": 2, "Report": {
                "ReportHeaders": [{"Name": "Inner", "Height": 1}]}}]}]}}]}]})";

class DesignerWindow : public DesignerTest
{
protected:
    DesignerWindow() { Load(kTwoBands); }
    // The text of the report that the host holds. Saved() is the text of the design, so comparing
    // the two shows whether an edit has been posted.
    std::string HostTemplate() const { return TemplateText(Designer().HostReport()); }
    // The names of the sub-reports from the outermost inward, joined by line feeds. It is empty in
    // the host's own report.
    std::wstring Level() const { return Automation(&Control()).Get(L"DesigningSubReportName").AsText(); }
    // Goes through automation, as a script in a host would, and takes several names joined by line
    // feeds.
    void Enter(const wchar_t* names) const { Automation(&Control()).Call(L"EnterSubReport", {names}); }
};

TEST_F(DesignerWindow, PostWritesOnlyWhatIsDirtyAndClearsTheHistory)
{
    const std::string before = HostTemplate();
    EXPECT_EQ(Saved(), before);
    // An edit raises its events and changes the design, but the host's report keeps its old text
    // until Post.
    SetProperty(L"Head", L"Height", L"3");
    EXPECT_EQ(HostTemplate(), before);
    EXPECT_EQ(Events().Take(), (std::vector{EventId::DataChange, EventId::InspectorChange}));

    Control().Post();
    EXPECT_NE(HostTemplate(), before);
    EXPECT_EQ(HostTemplate(), Saved());
    EXPECT_FALSE(Designer().IsDirty());
    EXPECT_FALSE(History().CanUndo());

    // The design is not dirty here, so Post must leave the host's report alone. If it wrote
    // anyway, the title would go back to "Orders" before Reload could read the new one.
    Designer().HostReport().Put(L"Title", std::wstring(L"By the host"));
    Control().Post();
    Control().Reload();
    EXPECT_EQ(Report().Title, L"By the host");
}

TEST_F(DesignerWindow, ReloadKeepsTheSelectionAndUnpostedEdits)
{
    SetProperty(L"Foot", L"Height", L"3");
    Select({L"Foot"});
    const std::string design = Saved();
    // The reference turns empty when its object is destroyed. That proves the reload built a new
    // Foot, so the selection checked below cannot be the old pointer kept by chance.
    const ObjectRef<CDSObject> old(&Find(L"Foot"));

    Designer().ReloadReportKeepSelection();
    EXPECT_FALSE(old);
    EXPECT_EQ(Selection().Objects(), ObjectList{&Find(L"Foot")});
    EXPECT_EQ(Saved(), design);
    // The history outlives this reload: undoing the one edit brings the design back to what the
    // host still holds.
    Undo();
    EXPECT_EQ(Saved(), HostTemplate());
}

TEST_F(DesignerWindow, StaysUsableWhenAReportCannotBeLoaded)
{
    // An empty report handle makes the attach fail. The window must still have a report to select
    // and something to paint, and Reload must then find the host's report again.
    Designer().AttachReport(EngineReport());
    EXPECT_TRUE(Designer().AttachFailure());
    EXPECT_EQ(Selection().Objects(), ObjectList{&Report()});
    EXPECT_GT(Screenshot().CountInk(), 0);
    Control().Reload();
    EXPECT_EQ(Saved(), HostTemplate());
}

TEST_F(DesignerWindow, EditsTwoSubReportsDeepReachTheHostAtPost)
{
    Load(kNested);
    const std::string before = HostTemplate();
    SetProperty(L"Top", L"Height", L"4");

    // The second round edits reports that the first has already copied once.
    for (const wchar_t* height : {L"5", L"6"})
    {
        // Three names lead down one level: after B is entered as well, the level reads A and B.
        // The name in lower case and the unknown one neither stop the call nor add levels.
        Enter(L"a\nMissing\nA");
        SetProperty(L"Middle", L"Height", height);
        Enter(L"B");
        EXPECT_EQ(Level(), L"A\nB");
        // Inside B the outer report is the one in A, which is where the template sets XML.
        EXPECT_EQ(Designer().GetOuterConnectionString(), L"XML");
        SetProperty(L"Inner", L"Height", height);
        for (int level = 0; level < 2; ++level)
        {
            // A click on the button leaves one level, so two clicks lead from B back to the host's
            // report. The rectangle is asked for before each click, and is empty once there is no
            // level to leave.
            const RECT exit = Designer().TabBar().ButtonRect(ViewTabButton::ExitSubReport);
            Mouse(Designer()).Click({exit.left + 2, exit.top + 2});
        }
        EXPECT_EQ(Level(), L"");
        EXPECT_EQ(Designer().TabBar().ButtonRect(ViewTabButton::ExitSubReport), RECT{});
    }
    Enter(L"A\nB");
    Screenshot().Keep(L"designer-sub-report");
    // The design stays inside B from here until Post, which therefore has to carry an edit of the
    // innermost report outward through both levels.
    SetProperty(L"Inner", L"Tag", L"posted from inside");
    EXPECT_EQ(HostTemplate(), before);

    Control().Post();
    // The first header of the report inside a control of the band. The index counts from 1.
    const auto childOf = [](const EngineObject& band, int index) {
        return band.Collection(L"Controls").Item(index).Get<EngineReport>(L"Report").ReportHeaders().Item(1);
    };
    const EngineObject top = Designer().HostReport().ReportHeaders().Item(1);
    const EngineObject middle = childOf(top, 2), inner = childOf(middle, 1);
    // Both inner heights must be 6, from the second round. A 5 would mean that the second round
    // edited a copy that no longer reaches the host.
    EXPECT_EQ(top.Get<double>(L"Height"), 4);
    EXPECT_EQ(middle.Get<double>(L"Height"), 6);
    EXPECT_EQ(inner.Get<double>(L"Height"), 6);
    EXPECT_EQ(inner.Get<std::wstring>(L"Tag"), L"posted from inside");

    Control().Reload();
    EXPECT_EQ(Level(), L"");
}

TEST_F(DesignerWindow, OpensASubReportWithoutAReportButNotOneThatIsGone)
{
    Load(kNested);
    Designer().OpenSubReport(Find<CDSSubReport>(L"A"));
    // Reload comes between the request and the messages that carry it out, so A is gone by the
    // time they are pumped. The request must then lapse and leave the level alone.
    Control().Reload();
    PumpMessages();
    EXPECT_EQ(Level(), L"");

    Designer().OpenSubReport(Find<CDSSubReport>(L"Fresh"));
    PumpMessages();
    EXPECT_EQ(Level(), L"Fresh");
    EXPECT_TRUE(Designer().IsBlank());
}

TEST_F(DesignerWindow, PostsAfterTheWindowIsGoneButNeverIntoAnotherReport)
{
    SetProperty(L"Head", L"Height", L"3");
    const std::string design = Saved();
    Host().CloseControl();
    // The window is closed, but the unposted height still has to reach the report it was made for.
    Control().Post();
    EXPECT_EQ(HostTemplate(), design);

    // Marks the design dirty by hand, so that the next Post has a reason to write. The host has
    // loaded another report by then, and must not get the old design.
    Control().put_Dirty(VARIANT_TRUE);
    Load(R"({"Title": "Other"})");
    Control().Post();
    Host().AttachControl(&Control());
    EXPECT_EQ(Report().Title, L"Other");
    EXPECT_TRUE(Designer().IsBlank());
}

TEST(DesignerLife, LeavesNothingBehind)
{
    // The designer is made and destroyed inside the callback, so whatever it fails to free is
    // still there when the callback returns. Entering a sub-report, changing the view and painting
    // make it create more than a plain load would.
    ExpectNoLeaks([] {
        TestDesigner designer(kAllBits);
        designer.Load(kNested);
        designer.Designer().EnterSubReport(L"A");
        designer.Control().put_ViewMode(qvvmInPrint);
        designer.Screenshot();
    });
}
}
}
