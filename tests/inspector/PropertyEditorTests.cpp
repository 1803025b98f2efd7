// Editing each kind of value, and what follows a refusal.
#include <colordlg.h>
#include <dlgs.h>

#include "InspectorFixture.h"
#include "controls/graphic/DSPictureBox.h"
#include "controls/text/DSRichTextBox.h"
#include "designer/bands/BandWindowView.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "grids/detail/DSDetailGrid.h"
#include "inspector/property/PropertyTableList.h"
#include "kit/Leaks.h"
#include "model/controls/DSTextBox.h"
#include "model/data/DSParameter.h"
#include "model/properties/PropertyTable.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/PropertyNames.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
// Adds rows to the static box for the length of a test, with callbacks that the test can steer.
class PropertyEditorTest : public InspectorTest
{
public:
    // The layout-only options close the inspector first, so that no open row still uses a table
    // entry when the registry is cleared. Building the registry anew drops the rows a test added,
    // whose callbacks refer to its locals.
    ~PropertyEditorTest() override
    {
        ThrowIfFailed(Control().put_Options(kLayoutOnly));
        ClearPropertyRegistry();
        InitPropertyRegistry();
    }

    // A row added through this table joins the shared registry, not just this object, which is why
    // the destructor has to restore it.
    const PropertyTable<CDSControl> Table{ClassId::StaticBox};
};

TEST_F(PropertyEditorTest, TheEditActionsGoToTheOpenEditorAndOthersCommitIt)
{
    UseEnglish();
    Select({L"A"});
    Grid().Open(L"Tag");
    TypeText(L"ab");
    // Select All and Cut empty the editor of ab, and pasting twice gives abab. Had Select All gone
    // to the layout, more than one object would be selected.
    for (const auto action : {qvdaEditSelectAll, qvdaEditCut, qvdaEditPaste, qvdaEditPaste})
        DoAction(action);
    EXPECT_TRUE(Selection().IsSingle());
    EXPECT_EQ(Find(L"A").Tag, L"");
    // Bold is no action of the text editor, so the open text is stored before it runs.
    DoAction(qvdaFormatFontBold);
    EXPECT_EQ(Find(L"A").Tag, L"abab");
}

TEST_F(PropertyEditorTest, AnEditReachesAllSelectedObjectsAsOneStep)
{
    UseEnglish();
    const GridUser grid = Grid();
    // Only queues the answer, so it has to stand before the grid call that opens the dialog; the
    // comma in the table below keeps that order.
    const auto chooseInDialog = [](int item, const wchar_t* text) {
        ExpectDialog([=](OpenDialog dialog) {
            dialog.Type(item, text);
            dialog.Click(IDOK);
        });
    };
    // The property, its expected text and the edit. A null text means that the test checks only
    // that both objects agree and that something changed. The edits also cover how text is read:
    // 2.5,1 becomes 2.50,1.00, and 12abc becomes 12.
    const std::tuple<const wchar_t*, const wchar_t*, std::function<void()>> edits[] = {
        {L"Size", L"2.50,1.00", [&] { grid.Enter(L"Size", L"2.5,1"); }},
        {L"TextAngle", L"2.50", [&] { grid.Enter(L"TextFormatGroup.TextAngle", L"2.5"); }},
        {L"PaddingLeft", L"12", [&] { grid.Enter(L"Padding.PaddingLeft", L"12abc"); }},
        {L"Visible", L"false", [&] { grid.Choose(L"Visible", L"false"); }},
        {L"Visible", L"false", [&] { grid.DoubleClick(L"Visible"); }},
        {L"Dock", L"Top", [&] { grid.Choose(L"Dock", L"Top"); }},
        {L"Parameter", L"P2", [&] { grid.Choose(L"Parameter", L"P2"); }},
        {L"Anchor", L"[Right,Bottom]", [&] { grid.Enter(L"Anchor", L"Right;Bottom"); }},
        {L"Text", L"typed", [&] { grid.Type(L"Text", L"typed"), grid.Open(L"Tag"); }},
        {L"ForeColor", nullptr, [&] { grid.Choose(L"ForeColor", L"Navy"); }},
        {L"ForeColor", nullptr, [&] { grid.Enter(L"ForeColor", L"RGB(1,2,3)"); }},
        {L"ForeColor", nullptr,
         [&] { chooseInDialog(COLOR_BLUE, L"77"), grid.Choose(L"ForeColor", L"自定义颜色..."); }},
        {L"Font", nullptr, [&] { chooseInDialog(cmb3, L"18"), grid.PressButton(L"Font"); }},
    };
    const std::string before = Saved();
    for (const auto& [name, expected, edit] : edits)
    {
        SCOPED_TRACE(ToUtf8(name));
        Select({L"A", L"B"});
        edit();
        // Some edits leave their value in the open editor, so it is committed before the objects
        // are read.
        ASSERT_TRUE(Designer().CommitPendingEdit());

        CPropertyBase& property = *FindProperty(Find(L"A"), name);
        // Loading from both boxes sets Uniform only if their values agree, which shows that the
        // edit reached B as well as A.
        property.LoadFromSelection({&Find(L"A"), &Find(L"B")});
        EXPECT_TRUE(property.Uniform);
        if (expected)
        {
            EXPECT_EQ(property.GetValueText(false), expected);
        }
        // An assertion, because without a change the undo below would have nothing to take back
        // and the comparison after it would prove nothing.
        ASSERT_NE(Saved(), before);
        Undo();
        EXPECT_EQ(Saved(), before);
        EXPECT_FALSE(History().CanUndo());
    }
}

TEST_F(PropertyEditorTest, APictureOrARichTextFromItsDialogReachesAllSelectedBoxesAsOneStep)
{
    Load(R"({"FormatVersion": 1, "ReportHeaders": [{"Height": 5, "Controls": [
        {"ControlType": 7, "Name": "Logo1", "Width": 3, "Height": 2},
        {"ControlType": 7, "Name": "Logo2", "Left": 4, "Width": 3, "Height": 2},
        {"ControlType": 6, "Name": "Rich1", "Top": 3, "Width": 3, "Height": 1},
        {"ControlType": 6, "Name": "Rich2", "Left": 4, "Top": 3, "Width": 3, "Height": 1}]}]})");
    constexpr COLORREF kRed = RGB(200, 0, 0);
    const TemplateFile png;
    Canvas(60, 40, kRed).Snapshot().SavePng(png.Path());
    // These two checks read the boxes themselves, so the loop can ask for either kind after the
    // edit and again after the undo.
    const auto hasPicture = [&](const wchar_t* box) { return bool(Find<CDSPictureBox>(box).Picture); };
    const auto hasText = [&](const wchar_t* box) {
        return Find<CDSRichTextBox>(box).RTF.find(L"typed rich text") != std::wstring::npos;
    };
    // The first box, the second box, the row, what to do in its dialog and how to tell that a box
    // has changed.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*, std::function<void(OpenDialog)>,
                     std::function<bool(const wchar_t*)>>
        edits[] = {
            {L"Logo1", L"Logo2", L"Picture",
             [&](OpenDialog dialog) {
                 ExpectFileDialog(png.Path());
                 dialog.Click(IDC_PICTURE_LOAD);
             },
             hasPicture},
            {L"Rich1", L"Rich2", L"RTF", [](OpenDialog dialog) { dialog.Type(IDC_FIELD_TEXT, L"typed rich text"); },
             hasText},
        };
    const std::string before = Saved();
    for (const auto& [first, second, row, edit, changed] : edits)
    {
        SCOPED_TRACE(ToUtf8(row));
        Select({first, second});
        // The picture edit queues its file dialog from inside this script, since that one opens on
        // top of the picture dialog.
        ExpectDialog([&](OpenDialog dialog) {
            edit(dialog);
            dialog.Click(IDOK);
        });
        Grid().PressButton(row);
        ASSERT_TRUE(Designer().CommitPendingEdit());
        EXPECT_TRUE(changed(first) && changed(second));
        EXPECT_NE(Saved(), before);
        Undo();
        EXPECT_EQ(Saved(), before);
        EXPECT_FALSE(changed(first) || changed(second));
        EXPECT_FALSE(History().CanUndo());
    }

    Select({L"Logo1", L"Logo2"});
    ExpectDialog([&](OpenDialog dialog) {
        ExpectFileDialog(png.Path());
        dialog.Click(IDC_PICTURE_LOAD);
        dialog.Click(IDOK);
    });
    Grid().PressButton(L"Picture");
    EXPECT_GT(Screenshot(Find(L"Logo2")).Count(kRed), 0);
    // Cancel has to leave the picture that is already there, in both boxes.
    ExpectDialog([](OpenDialog dialog) { dialog.Click(IDCANCEL); });
    Grid().PressButton(L"Picture");
    EXPECT_GT(Screenshot(Find(L"Logo1")).Count(kRed), 0);
}

TEST_F(PropertyEditorTest, AnEditRepaintsTheLayout)
{
    Select({L"A"});
    Grid().Enter(L"ForeColor", L"Lime");
    Grid().Enter(L"Border.Styles", L"DrawTop");
    Grid().Enter(L"Border.Pen.PenColor", L"Lime");
    PumpMessages();
    // The exact lime of the text and of the top border has to be on the screen without a further
    // action; the saved values alone would not show a missing repaint.
    EXPECT_GT(Screenshot(Find(L"A")).Count(RGB(0, 255, 0)), 50);
}

TEST_F(PropertyEditorTest, OneBitOrHalfLeavesTheRestOfEachObjectAlone)
{
    UseEnglish();
    Select({L"A", L"B"});
    // The boxes start with different borders, DrawLeft and DrawRight. Setting the one bit adds
    // DrawTop to each and must not copy the other bits of A to B.
    Grid().Choose(L"Border.Styles.DrawTop", L"true");
    EXPECT_EQ(ValueOf(L"A", L"Border.Styles"), L"[DrawLeft,DrawTop]");
    EXPECT_EQ(ValueOf(L"B", L"Border.Styles"), L"[DrawTop,DrawRight]");

    // Likewise for half of a pair: both tops become 2.00, while the left edges stay at 1.00 and
    // 5.00.
    Grid().Enter(L"Location.Top", L"2");
    EXPECT_EQ(ValueOf(L"A", L"Location"), L"1.00,2.00");
    EXPECT_EQ(ValueOf(L"B", L"Location"), L"5.00,2.00");
}

TEST_F(PropertyEditorTest, LookingAtEveryRowOfAMixedSelectionStoresNothing)
{
    Select({L"A", L"B"});
    Grid().Reveal(L"Border.Styles.DrawTop");
    Grid()->Focus();
    // One press more than there are rows, so the last one tries to go past the end. Rows where A
    // and B differ are passed as well, and leaving them must not store a blank value.
    for (int row = 0; row <= Grid()->Rows().Count(); ++row)
        PressKey(VK_DOWN);
    EXPECT_TRUE(Designer().CommitPendingEdit());
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(PropertyEditorTest, ArrowKeysStepAndLeavingCommitsButEscapeDoesNot)
{
    Select({L"A"});
    Grid().Open(L"Visible");
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    // Down and Enter change only the text in the editor; the box still has true. The value is
    // stored when the editor leaves the row, here by typing into Tag.
    EXPECT_EQ(GetActiveTextEditor().Text(), L"否");
    EXPECT_EQ(ValueOf(L"A", L"Visible"), L"true");
    Grid().Type(L"Tag", L"dropped");
    EXPECT_EQ(ValueOf(L"A", L"Visible"), L"false");

    // Escape throws away the text of Tag, but not the value of Visible that was stored before it.
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(GetActiveTextEditor());
    EXPECT_EQ(Find(L"A").Tag, L"");

    Grid().Type(L"Tag", L"kept");
    // Moving the focus out of the grid commits just as moving to another row does.
    Host().Focus();
    EXPECT_EQ(Find(L"A").Tag, L"kept");
}

TEST_F(PropertyEditorTest, OkReturnsToARefusedTextAndCancelRestoresIt)
{
    Select({L"A"});
    // OK in the message means that the user wants to correct the text, so the editor stays open
    // with B in it and gets the focus back.
    ExpectRefusal(IDOK, L"'B' Name属性值重名");
    Grid().Enter(L"Name", L"B");
    PumpMessages();
    EXPECT_EQ(GetFocus(), GetActiveTextEditor());
    EXPECT_EQ(GetActiveTextEditor().Text(), L"B");

    // The refused text is still pending, so a commit asks again and reports failure, which lets
    // the caller stop.
    ExpectRefusal(IDOK);
    EXPECT_FALSE(Designer().CommitPendingEdit());
    PressKey(VK_ESCAPE);
    EXPECT_EQ(Grid().Open(L"Name").Text(), L"A");

    // Cancel closes the editor and brings back A, so the later commit has nothing pending and
    // succeeds.
    ExpectRefusal(IDCANCEL);
    Grid().Enter(L"Name", L"B");
    EXPECT_FALSE(GetActiveTextEditor());
    EXPECT_EQ(Grid().Open(L"Name").Text(), L"A");
    EXPECT_TRUE(Designer().CommitPendingEdit());
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(PropertyEditorTest, ARefusedValueThatTheUserGoesBackToStopsTheAction)
{
    // Gives undo a step to take back; without one the undo case would pass even if the action went
    // through.
    SetProperty(L"A", L"Tag", L"an earlier step");
    // The detail grid brings the column ruler that the last action clicks on.
    DoAction(qvdaInsertDetailGrid);
    const std::string before = Saved();
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"delete", [&] { DoAction(qvdaEditDelete); }},
        {"undo", [&] { DoAction(qvdaEditUndo); }},
        {"preview", [&] { ThrowIfFailed(Control().put_ViewMode(qvvmInPrint)); }},
        {"column ruler", [&] { Mouse(ColumnRulerOf(*DetailGridOf(Report()))).Click({20, 12}); }},
    };
    for (const auto& [name, action] : actions)
    {
        SCOPED_TRACE(name);
        Select({L"A"});
        Grid().Type(L"Name", L"B");
        // OK goes back to the text, so the action that forced the commit must not go on: the view,
        // the selection and the report stay as they were.
        ExpectRefusal(IDOK, L"'B' Name属性值重名");
        action();
        PumpMessages();
        EXPECT_EQ(GetActiveTextEditor().Text(), L"B");
        EXPECT_EQ(Designer().ViewMode(), qvvmInNormalDesign);
        EXPECT_EQ(Selection().Objects(), ObjectList{&Find(L"A")});
        EXPECT_EQ(Saved(), before);
        // Drops the refused text, or the selection at the start of the next pass would meet it
        // again.
        PressKey(VK_ESCAPE);
    }
}

// Nothing changes, so there is no step, and the host hears of none.
TEST_F(PropertyEditorTest, AnEditThatChangesNothingMakesNoStep)
{
    Select({L"A"});
    // The blanks around the name are cut off before the comparison, which leaves the old name A.
    Grid().Enter(L"Name", L" A ");
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(Designer().IsDirty());
    EXPECT_EQ(Events().Count(EventId::DataChange), 0);
}

TEST_F(PropertyEditorTest, ObjectsBeforeARefusingOneKeepTheDialogsValue)
{
    // The row stores into Tag. Its button gives chosen without a real dialog, and the check
    // accepts that for A but throws for B.
    Table.CommandString(L"Note", &CDSControl::Tag, IDS_TAG, 0)
        .Edit([](CDSControl&, const std::wstring&) { return std::wstring(L"chosen"); })
        .Check([](CDSControl& box, const std::wstring&) {
            if (box.Name == L"B")
                throw CQVException(L"not for B");
        });
    Select({L"A", L"B"});
    ExpectRefusal(IDCANCEL, L"not for B");
    Grid().PressButton(L"Note");
    // A is stored before B refuses, and the refusal does not take it back. The row then shows no
    // text, because the two values differ.
    EXPECT_EQ(Find(L"A").Tag, L"chosen");
    EXPECT_EQ(Find(L"B").Tag, L"");
    EXPECT_EQ(Grid().ValueInk(L"Note"), 0);
}

TEST_F(PropertyEditorTest, ADialogsResultGoesToTheObjectsItWasOpenedFor)
{
    // Runs while the button's callback is at work, so the test can change the selection or the
    // report as if during an open dialog. Messages are pumped after it to let the effects arrive
    // before the callback returns.
    std::function<void()> meanwhile = [] {};
    Table.CommandString(L"Note", &CDSControl::Tag, IDS_TAG, 0).Edit([&](CDSControl&, const std::wstring& text) {
        meanwhile();
        PumpMessages();
        return text + L"!";
    });
    Select({L"A"});
    Grid().Enter(L"Note", L"typed");
    EXPECT_EQ(Find(L"A").Tag, L"typed!") << "Enter commits and then opens the dialog";

    // The button starts from the stored typed! and not from the text in the editor; otherwise the
    // result would be left over!.
    Grid().Type(L"Note", L"left over");
    Grid().PressButton(L"Note");
    EXPECT_TRUE(Designer().CommitPendingEdit());
    EXPECT_EQ(Find(L"A").Tag, L"typed!!");

    // The selection moves to Rule while the callback runs, yet the result still goes to A, the
    // object it was opened for.
    meanwhile = [&] { Select({L"Rule"}); };
    Grid().PressButton(L"Note");
    EXPECT_EQ(Find(L"A").Tag, L"typed!!!");
    EXPECT_EQ(Find(L"Rule").Tag, L"");

    Select({L"A"});
    // The load replaces the objects and the options close the inspector, so the result has nowhere
    // to go and the new A stays without a tag.
    meanwhile = [&] { Load(kInspectedDesign), ThrowIfFailed(Control().put_Options(kLayoutOnly)); };
    Grid().PressButton(L"Note");
    EXPECT_EQ(Find(L"A").Tag, L"");
}

TEST_F(PropertyEditorTest, ACommandItemIsNeverSteppedOntoOrStored)
{
    // Without a value the command has been dismissed; with one, that text becomes the value of the
    // row.
    std::optional<std::wstring> answer;
    Table.ListStringEx(L"Source", &CDSControl::Tag, IDS_TAG, 0)
        .List([](CDSControl&) { return Texts{L"<more>", L"b", L"1"}; })
        .Sorted()
        .OnSelect([&](CDSControl&, int index, const std::wstring&) { return ListChoice{index == 0, answer}; });
    Select({L"A"});
    Grid().Open(L"Source");
    // The arrow keys end on 1, a real value, and not on the command.
    PressKey(VK_DOWN);
    PressKey(VK_UP);
    EXPECT_EQ(GetActiveTextEditor().Text(), L"1");

    Grid().Choose(L"Source", L"b");
    Grid().Choose(L"Source", L"<more>");
    // The dismissed command leaves the earlier choice in the editor instead of its own caption.
    EXPECT_EQ(GetActiveTextEditor().Text(), L"b");
    // The text built by the command need not be in the list.
    answer = L"built";
    Grid().Choose(L"Source", L"<more>");
    EXPECT_TRUE(Designer().CommitPendingEdit());
    EXPECT_EQ(Find(L"A").Tag, L"built");
}

TEST_F(PropertyEditorTest, SeveralObjectsAreChosenAndOrderedInADialog)
{
    Table.Relation(L"Related", &CDSControl::Tag, IDS_TAG, 0).List([](CDSControl& box) {
        return ObjectList(box.Report().Parameters.begin(), box.Report().Parameters.end());
    });
    // The stored text has an empty part and a name that no parameter has, so the test can see what
    // becomes of both.
    Find(L"A").Tag = L"P1;;Gone";
    Select({L"A"});
    ExpectDialog([](OpenDialog dialog) { dialog.Click(IDOK); });
    Grid().Choose(L"Related", L"<多选...>");
    // OK without a change keeps the text to the letter, the empty part included, and makes no
    // step.
    EXPECT_EQ(GetActiveTextEditor().Text(), L"P1;;Gone");
    EXPECT_FALSE(History().CanUndo());

    ExpectDialog([&](OpenDialog dialog) {
        EXPECT_FALSE(Host().IsEnabled());
        // P1 is already chosen, so only the other two parameters are offered.
        EXPECT_EQ(dialog.ItemTexts(IDC_AVAILABLE_OBJECTS), (Texts{L"P2", L"P3"}));
        dialog.Choose(IDC_AVAILABLE_OBJECTS, L"P3");
        dialog.Click(IDC_CHOOSE_OBJECT);
        dialog.Choose(IDC_CHOSEN_OBJECTS, L"P3");
        // The clicks bring P3 to the front; one at the top does nothing.
        for (int click = 0; click < 3; ++click)
            dialog.Click(IDC_ITEM_UP);
        dialog.Choose(IDC_CHOSEN_OBJECTS, L"P1");
        dialog.Click(IDC_GIVE_BACK_OBJECT);
        EXPECT_EQ(dialog.ItemTexts(IDC_AVAILABLE_OBJECTS), (Texts{L"P1", L"P2"}));
        Image::OfWindow(dialog).Keep(L"multi-select");
        dialog.Click(IDOK);
    });
    Grid().Choose(L"Related", L"<多选...>");
    // P1 was given back. The unknown name survives the edit, while the empty part is gone once the
    // list is written anew.
    EXPECT_EQ(Find(L"A").Tag, L"P3;Gone");
}

TEST_F(PropertyEditorTest, TypedTextDoesNotFollowTheSelectionOrALoad)
{
    Select({L"A"});
    Grid().Type(L"Tag", L"for A");
    Select({L"B"});
    EXPECT_TRUE(Designer().CommitPendingEdit());
    // The text was typed for A, so the commit after the change of selection must not write it to
    // B.
    EXPECT_EQ(Find(L"B").Tag, L"");

    Grid().Type(L"Tag", L"for B");
    // A load closes the editor without storing its text, so the new report starts with no step.
    Load(kInspectedDesign);
    EXPECT_FALSE(GetActiveTextEditor());
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(PropertyEditorTest, OnlyLayoutOpensNoEditor)
{
    ThrowIfFailed(Control().put_OnlyLayout(VARIANT_TRUE));
    Select({L"A"});
    // Open gives no window here, and the double clicks neither toggle the value nor bring up the
    // font dialog, for which no answer is queued.
    EXPECT_FALSE(Grid().Open(L"Tag"));
    Grid().DoubleClick(L"Visible");
    Grid().DoubleClick(L"Font");
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(PropertyEditorTest, WhatADialogStoresItselfIsNotReplacedByTypedText)
{
    // Writes to the box by itself and adds one plus sign, so the length of the tag counts the
    // calls.
    const auto store = [&](CDSControl& box) { SetProperty(box, L"Tag", box.Tag + L"+"); };
    Table.Custom(L"Stamp", store, IDS_TAG, 0);
    // The empty result tells the grid that there is nothing to store; the callback has already
    // done it.
    Table.CommandString(L"Note", &CDSControl::Tag, IDS_TAG, 0).Edit([&](CDSControl& box, const std::wstring&) {
        store(box);
        return std::nullopt;
    });
    Select({L"A"});
    Grid().DoubleClick(L"Stamp");
    Grid().Type(L"Note", L"left over");
    Grid().PressButton(L"Note");
    EXPECT_TRUE(Designer().CommitPendingEdit());
    // One sign from Stamp and one from Note. If the text left in the editor were stored
    // afterwards, it would replace both.
    EXPECT_EQ(Find(L"A").Tag, L"++");
}

TEST_F(PropertyEditorTest, AHostMayTakeEverythingAwayDuringACommit)
{
    // The handler below takes the inspector away, so the options are kept here and given back
    // before each pass.
    const DWORD options = Designer().Settings().Options;
    // The ways to commit: Enter, a choice from the list, a double click, a move to another row and
    // the loss of the focus. Each has code of the grid still running when the event arrives.
    const std::function<void()> commits[] = {
        [&] { Grid().Enter(L"Name", L"C"); },
        [&] { Grid().Choose(L"Visible", L"否"); },
        [&] { Grid().DoubleClick(L"Visible"); },
        [&] { Grid().Type(L"Name", L"C"), Grid().Open(L"Tag"); },
        [&] { Grid().Type(L"Name", L"C"), Host().Focus(); },
    };
    for (const auto& commit : commits)
    {
        ThrowIfFailed(Control().put_Options(options));
        Select({L"A"});
        // In the middle of the commit the host closes the inspector and reloads the report, so the
        // grid may not touch its editor, its rows or the old objects after the event.
        Events().Handler = [&](const Event& event) {
            if (event.Id != EventId::DataChange)
                return;
            ThrowIfFailed(Control().put_Options(kLayoutOnly));
            ThrowIfFailed(Control().Reload());
        };
        commit();
        // The handler has to go before the load that ends the pass, or a change reported there
        // would run it again.
        Events().Handler = {};
        PumpMessages();
        EXPECT_EQ(Designer().Inspector(), nullptr);
        EXPECT_FALSE(GetActiveTextEditor());
        Load(kInspectedDesign);
    }
}

TEST(PropertyEditor, ADesignerClosesCleanlyOverATextThatWouldBeRefused)
{
    // The designer lives inside the function, so it has been destroyed when the leaks are counted.
    ExpectNoLeaks([] {
        TestDesigner designer(kAllBits);
        designer.Load(kInspectedDesign);
        designer.Select({L"A"});
        const GridUser grid(designer.Designer().Inspector()->Grid());
        grid.Choose(L"ForeColor", L"Navy");
        // The name B is taken, so a commit would be refused. No refusal is queued, so closing has
        // to drop the text without a message.
        grid.Type(L"Name", L"B");
    });
    EXPECT_FALSE(GetActiveTextEditor());
}
}

// A chart keeps the data beyond a lowered count, and so does every undo record of it: a change made meanwhile and
// undone does not take that data away.
TEST_F(PropertyEditorTest, ChartDataBeyondALoweredCountOutlivesTheUndoOfAnotherChange)
{
    Load(R"({"ReportHeaders": [{"Height": 6, "Controls": [{"ControlType": 11, "Name": "Chart", "Width": 8,
        "Height": 5, "SeriesCount": 1, "Series": [{}], "GroupLabels": ["a", "b", "c", "d", "e"],
        "Values": [[1, 2, 3, 4, 5]]}]}]})");
    const std::string first = Saved();
    // The two changes are of different kinds, one of the chart's text and one of its place; both
    // have to keep the hidden data.
    for (const auto& [row, value] : {std::pair{L"Title", L"changed"}, std::pair{L"Location.Left", L"2"}})
    {
        SCOPED_TRACE(ToUtf8(row));
        Select({L"Chart"});
        Grid().Enter(L"GroupCount", L"3");
        const std::string lowered = Saved();
        // The saved text leaves out the labels beyond the count, so from here on only the chart in
        // memory and its undo records hold them.
        EXPECT_EQ(lowered.find(R"("d")"), std::string::npos);
        Grid().Enter(row, value);
        // Puts the chart back from an undo record that was made while the count was 3.
        DoAction(qvdaEditUndo);
        EXPECT_EQ(Saved(), lowered);
        Grid().Enter(L"GroupCount", L"5");
        // With the count back at 5 the labels d and e and the values 4 and 5 have to be there
        // again.
        EXPECT_EQ(Saved(), first);
        // The first undo takes back the raised count and the second the lowered one, which leaves
        // no step for the next pass.
        DoAction(qvdaEditUndo);
        DoAction(qvdaEditUndo);
        EXPECT_EQ(Saved(), first);
        EXPECT_FALSE(History().CanUndo());
    }
}
}
