// The script editor and the script browser.
#include "designer/dialogs/EditingDialogs.h"
#include "inspector/InspectorFixture.h"
#include "inspector/scripts/ScriptListing.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/PropertyNames.h"
#include "resources/strings/Toolbars.h"

using namespace QVTest;

namespace
{
// Each script is the letter of its place in the browser.
constexpr std::string_view kScriptedDesign = R"({
    "PageEndScript": "b", "InitializeScript": "a",
    "DetailGrid": {
        "Recordset": {"FetchRecordScript": "e", "Fields": [{"Name": "F", "GetDisplayTextScript": "f"}]},
        "Groups": [{"GroupEndScript": "g", "Header": {"FormatScript": "h"}}],
        "Columns": [{"Name": "C",
            "TitleCell": {"Controls": [{"ControlType": 8, "Dock": 5, "GetDisplayTextScript": "c"}]},
            "ContentCell": {"Controls": [{"ControlType": 4, "Dock": 5, "GetDisplayTextScript": "d"}]}}]},
    "ReportHeaders": [{"Name": "Head", "Height": 4, "FormatScript": "i", "Controls": [
        {"ControlType": 1, "Name": "A", "CustomDrawScript": "j", "GetDisplayTextScript": "k"},
        {"ControlType": 11, "Name": "Chart",
         "Recordset": {"ProcessRecordScript": "l", "Fields": [{"Name": "V", "GetDisplayTextScript": "m"}]}},
        {"ControlType": 13, "Name": "Form", "Cells": [
            {"Row": 2, "Column": 1, "Controls": [{"ControlType": 8, "Dock": 5, "GetDisplayTextScript": "o"}]},
            {"Row": 1, "Column": 2, "Controls": [{"ControlType": 8, "Dock": 5, "GetDisplayTextScript": "n"}]},
            {"Row": 1, "Column": 1, "FreeCell": true, "Controls": [{"ControlType": 10, "CustomDrawScript": "p"}]}]}]}]
})";

// The dialogs are modal: the call that opens one returns only after it closes. What is to happen
// inside is therefore handed to ExpectDialog before that call, and nested dialogs are prepared the
// same way from within a handler.
class ScriptDialogs : public InspectorTest
{
public:
    // What the editor holds after `script` has worked on it.
    std::wstring Edited(const std::wstring& text, std::function<void(OpenDialog, EditRef)> script) const
    {
        ExpectDialog([&](OpenDialog dialog) {
            script(dialog, dialog.Item(IDC_SCRIPT_TEXT).Handle());
            dialog.Click(IDOK);
        });
        // The editor returns no value when OK finds the text as it was, and the placeholder makes
        // that visible to the caller.
        return EditEventScript(Find(L"A"), text, IDS_CUSTOM_DRAW).value_or(L"(unchanged)");
    }

    // The button's rectangle is in the toolbar's own coordinates, so the click is made on the
    // toolbar and not on the dialog.
    static void PressTool(OpenDialog dialog, int command)
    {
        const WindowRef toolbar = dialog.Item(IDC_SCRIPT_TOOLBAR);
        RECT button{};
        toolbar.Send(TB_GETRECT, command, &button);
        Mouse(toolbar).Click(RectCenter(button));
    }

    static void ExpectRewrite(std::wstring from, std::wstring to)
    {
        // The strings are captured by value because the handler runs after this function has
        // returned. Call it before the click that opens the editor.
        ExpectDialog([=](OpenDialog editor) {
            EXPECT_EQ(editor.ItemText(IDC_SCRIPT_TEXT), from);
            editor.Type(IDC_SCRIPT_TEXT, to);
            editor.Click(IDOK);
        });
    }

    // The scripts are joined in list order with nothing between them, so a design of one-letter
    // scripts shows its order as a single word.
    std::wstring AllScripts() const
    {
        std::wstring scripts;
        for (const ScriptItem& item : ListScripts(Report()).Items)
            scripts += item.Event->ScriptOf(*item.Owner);
        return scripts;
    }
};
}

TEST_F(ScriptDialogs, KeysAndToolsInsertBesideTheSelection)
{
    EXPECT_EQ(Edited(L"a", [](OpenDialog, EditRef) {}), L"(unchanged)");
    // The lone line feed becomes a full line break on the way in. Tab puts four spaces after the
    // selected "ab" instead of replacing it, the two tools and Return go on from there, and "cd"
    // keeps its own line.
    EXPECT_EQ(Edited(L"ab\ncd",
                     [](OpenDialog dialog, EditRef edit) {
                         EXPECT_EQ(dialog.Text(), L"编辑事件脚本 - 自绘[静态框](Report.Head.A)");
                         EXPECT_EQ(edit.Selection(), EditRef::Range());
                         edit.Select(0, 2);
                         PressKey(VK_TAB);
                         PressTool(dialog, IDS_TIP_INSERT_REPORT_VARIABLE);
                         PressKey(VK_RETURN);
                         PressTool(dialog, IDS_TIP_INSERT_SENDER_VARIABLE);
                         // Plain Tab types spaces here, so Ctrl+Tab is the key that leaves the
                         // text.
                         PressKey(VK_TAB, {VK_CONTROL});
                         EXPECT_EQ(GetFocus(), dialog.Item(IDC_SCRIPT_BROWSE).Handle());
                     }),
              L"ab    Report\r\nSender\r\ncd");
}

TEST_F(ScriptDialogs, IndentationChangesTheSelectedLines)
{
    // The command is pressed twice, so one step of four columns shows as eight. The second press
    // also relies on the first leaving the same lines selected.
    const auto changed = [this](const wchar_t* text, int start, int end, int command) {
        return Edited(text, [=](OpenDialog dialog, EditRef edit) {
            edit.Select(start, end);
            PressTool(dialog, command);
            PressTool(dialog, command);
        });
    };
    // The selection ends at offset 8, just before "c", so that line isn't touched, and the empty
    // line gets no spaces. In the next case nothing is selected, and the line of the caret is
    // indented.
    EXPECT_EQ(changed(L"a\r\n\r\nb\r\nc", 0, 8, IDS_TIP_INCREASE_INDENT), L"        a\r\n\r\n        b\r\nc");
    EXPECT_EQ(changed(L"a\r\nb", 4, 4, IDS_TIP_INCREASE_INDENT), L"a\r\n        b");
    // Each press takes up to four columns, with a tab ending the step. From the first line go "
    // \t" and then " \t", which leaves one tab; nine spaces become one; the space inside "c d"
    // stays; and the last line, only two spaces, ends up empty.
    EXPECT_EQ(changed(L"  \t \t\ta\r\n         b\r\nc d\r\n  ", 0, -1, IDS_TIP_DECREASE_INDENT),
              L"\ta\r\n b\r\nc d\r\n");
    EXPECT_EQ(changed(L"a", 0, 1, IDS_TIP_DECREASE_INDENT), L"(unchanged)");
}

TEST_F(ScriptDialogs, TheGutterNumbersTheLinesThatAreShown)
{
    std::wstring script = L"// 金额\r\n";
    for (int line = 2; line <= 100; ++line)
        script += FormatText(L"var line%d = Report.FieldByName(\"Amount\").AsFloat;\r\n", line);
    Edited(script, [](OpenDialog dialog, EditRef edit) {
        constexpr COLORREF kGrey = RGB(228, 228, 228);
        const WindowRef gutter = FindChild(edit, L"Static");
        // The top of a line is the y position of its first character.
        const auto top = [&](int line) { return HIWORD(edit.Send(EM_POSFROMCHAR, edit.Send(EM_LINEINDEX, line))); };
        const int height = top(1) - top(0);
        const auto inkInRow = [&, first = top(0)](int row) {
            PumpMessages();
            return Image::OfWindow(gutter).CountInk({0, first + row * height, 100, first + (row + 1) * height}, kGrey);
        };
        EXPECT_GT(LOWORD(edit.Send(EM_POSFROMCHAR, 0)), gutter.Bounds().right);
        const int eighth = inkInRow(7);
        // The number 8 must differ in ink from the number 1, or the comparisons after scrolling
        // would prove nothing.
        EXPECT_NE(inkInRow(0), eighth);
        // Seven lines down, the top row shows number 8. One line back up, the top row shows 7 and
        // the 8 stands in row 1. The gutter has to follow both ways of scrolling.
        edit.Send(EM_LINESCROLL, 0, 7);
        EXPECT_EQ(inkInRow(0), eighth);
        edit.Send(WM_VSCROLL, SB_LINEUP);
        EXPECT_EQ(inkInRow(1), eighth);
        edit.Send(WM_VSCROLL, SB_TOP);
        Image::OfWindow(dialog).Keep(L"script");

        // With two lines of text, row 1 has a number and row 2 is blank, so the old numbers are
        // gone.
        dialog.Type(IDC_SCRIPT_TEXT, L"one\r\ntwo");
        EXPECT_GT(inkInRow(1), 0);
        EXPECT_EQ(inkInRow(2), 0);
    });
}

TEST_F(ScriptDialogs, AScriptIsListedAsAFunction)
{
    // A line feed, a carriage return and the pair of both each count as one break. The script thus
    // has four lines: a, an empty one, b and c. The empty one gets no indentation in the listing.
    Load(R"({"InitializeScript": "a\n\r\nb\rc", "ReportHeaders": [{"Name": "Head", "FormatScript": "d"}]})");
    const ScriptListing listing = ListScripts(Report());
    const ScriptItem& second = listing.Items.at(1);
    EXPECT_EQ(
        listing.Text.substr(0, second.Start),
        L"//Report.InitializeScript(报表主对象.初始化脚本)\r\nfunction Report.InitializeScript(Report, Sender)\r\n"
        L"{\r\n    a\r\n\r\n    b\r\n    c\r\n}\r\n\r\n");
    // The last item's End lies one short of the length of the whole text.
    EXPECT_EQ(second.End + 1u, listing.Text.size());
}

TEST_F(ScriptDialogs, TheBrowserFindsEveryScriptAndStoresEachAsAStep)
{
    Load(kScriptedDesign);
    const std::string before = Saved();
    // The list doesn't follow the order in the file: "b" is written before "a". The cells of the
    // form go by row, so "n" in row 1 comes before "o" in row 2, and the free cell "p" comes last
    // although it is in row 1 too.
    ASSERT_EQ(AllScripts(), L"abcdefghijklmnop");
    ExpectDialog([](OpenDialog browser) {
        for (int index = 0; index < 16; ++index)
        {
            browser.Choose(IDC_BROWSER_LIST, index);
            if (index == 3)
                Image::OfWindow(browser).Keep(L"script-browser");
            // Prepared before the click, since the click opens the editor and returns once it has
            // closed.
            ExpectRewrite(std::wstring(1, L'a' + index), std::wstring(1, L'A' + index));
            browser.Click(IDC_BROWSER_EDIT);
        }
    });
    DoAction(qvdaBrowseScriptCode);
    const std::string after = Saved();
    // Sixteen undos, one for each rewritten script, must lead back to the saved text from before.
    for (int step = 0; step < 16; ++step)
        Undo();
    EXPECT_EQ(Saved(), before);
    // Loading the saved result shows that the new scripts were stored in the file as well.
    Load(after);
    EXPECT_EQ(AllScripts(), L"ABCDEFGHIJKLMNOP");
}

TEST_F(ScriptDialogs, ADoubleClickEditsTheScriptAsItIsNow)
{
    Load(kScriptedDesign);
    ExpectDialog([](OpenDialog browser) {
        const EditRef text(browser.Item(IDC_BROWSER_TEXT));
        // The small offset from the line's first character puts the click inside the line and not
        // on its edge.
        const auto doubleClickLine = [&](int line) {
            const LRESULT place = text.Send(EM_POSFROMCHAR, text.Send(EM_LINEINDEX, line));
            Mouse(text).DoubleClick({LOWORD(place) + 2, HIWORD(place) + 4});
        };
        doubleClickLine(5); // Between the first two scripts.

        ExpectDialog([](OpenDialog editor) {
            // From the first script's editor a second browser opens and changes script "b", while
            // the outer browser still holds its older listing.
            ExpectDialog([](OpenDialog inner) {
                inner.Choose(IDC_BROWSER_LIST, 1);
                ExpectRewrite(L"b", L"inner");
                inner.Click(IDC_BROWSER_EDIT);
            });
            editor.Click(IDC_SCRIPT_BROWSE);
        });
        doubleClickLine(0);
        EXPECT_NE(text.Text().find(L"inner"), std::wstring::npos);
        ExpectRewrite(L"inner", L"outer");
        doubleClickLine(7);
    });
    DoAction(qvdaBrowseScriptCode);
    EXPECT_EQ(Report().PageEndScript, L"outer");
}

TEST_F(ScriptDialogs, AScriptFromTheInspectorReachesItsObjectThoughTheBrowserSelectsAnother)
{
    Load(kScriptedDesign);
    UseEnglish();
    Select({L"A"});
    ExpectDialog([](OpenDialog editor) {
        editor.Type(IDC_SCRIPT_TEXT, L"J");
        ExpectDialog([](OpenDialog browser) {
            // No item is chosen first: the browser starts on the first script, which belongs to
            // the report and not to A.
            ExpectRewrite(L"a", L"A");
            browser.Click(IDC_BROWSER_EDIT);
        });
        editor.Click(IDC_SCRIPT_BROWSE);
        // The typed "J" is stored only now, after the browser has been at another object, and it
        // must still go to A.
        editor.Click(IDOK);
    });
    Grid().PressButton(L"CustomDrawScript");
    // Only the first and the tenth letter are capitals: the report's script from the browser and
    // A's own from the inspector.
    EXPECT_EQ(AllScripts(), L"AbcdefghiJklmnop");
}
