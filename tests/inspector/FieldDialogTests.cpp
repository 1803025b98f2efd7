// The data reference picker, the expression builder, and the two text dialogs that open them.
#include "controls/text/DSMemoBox.h"
#include "controls/text/DSRichTextBox.h"
#include "designer/dialogs/ExpressionDialogs.h"
#include "inspector/InspectorFixture.h"
#include "resources/dialogs/Editing.h"
#include "resources/dialogs/Formats.h"

using namespace QVTest;

namespace
{
// Replaces the fixture's design with one for the dialogs. Fields and parameters come with and
// without a space in the name, because the space decides whether a reference needs brackets. The
// handlers run while a dialog is open, so each is set before the step that opens it.
class FieldDialogs : public InspectorTest
{
public:
    FieldDialogs()
    {
        Load(R"({"Parameters": [{"Name": "Qty"}, {"Name": "Due Date"}],
            "DetailGrid": {"Recordset": {"Fields": [{"Name": "Amount"}, {"Name": "Unit Price"}]}},
            "ReportHeaders": [{"Height": 3, "Controls": [
                {"ControlType": 8, "Name": "Memo", "Left": 0, "Top": 0, "Width": 5, "Height": 1, "Text": "合计 "},
                {"ControlType": 6, "Name": "Rich", "Left": 0, "Top": 1, "Width": 5, "Height": 1,
                 "RTF": "{\\rtf1\\ansi {\\b Total} [#Amount#] due}"},
                {"ControlType": 5, "Name": "Total", "Left": 0, "Top": 2, "Width": 5, "Height": 1}]}]})");
    }

    // Chooses the item that begins so.
    static void ChooseItem(OpenDialog picker, const wchar_t* beginning)
    {
        // Searches from the top for the first item with this beginning, ignoring case. The bracket
        // in "Max(" therefore matters, as "Max" would also fit "MaxN(".
        picker.Choose(IDC_PICKER_ITEM,
                      static_cast<int>(picker.Item(IDC_PICKER_ITEM).Send(CB_FINDSTRING, -1, beginning)));
    }

    static void ExpectPick(const wchar_t* field)
    {
        // Captured by value, because the handler runs after this function has returned. Only the
        // pointer is copied, so the text has to live until then, as a literal does.
        ExpectDialog([=](OpenDialog picker) {
            ChooseItem(picker, field);
            picker.Click(IDOK);
        });
    }

    // Gives no value when the dialog is cancelled, and also when OK finds the text unchanged. A
    // rich text is wrapped in a minimal RTF document, so the text must not hold braces or
    // backslashes of its own.
    std::optional<std::wstring> EditText(bool rich, const std::wstring& text) const
    {
        return rich ? EditRichTextInDialog(Report(), L"{\\rtf1\\ansi " + text + L"}")
                    : EditMemoTextInDialog(Report(), text);
    }
};
}

TEST(ExpressionText, SplitsAtTheColonOutsideBrackets)
{
    // All the cases fit one rule: the text splits at the first colon after the last closing
    // bracket. In "a:HH:mm" the second colon stays in the format, and in "[a]:[b]:x" the first one
    // stays in the expression. Without such a colon the format is empty.
    for (const auto& [text, expression, format] : {std::tuple{L"a+b", L"a+b", L""},
                                                   {L"a:HH:mm", L"a", L"HH:mm"},
                                                   {L"[a:b]:0.00", L"[a:b]", L"0.00"},
                                                   {L"[a]+b:0.00", L"[a]+b", L"0.00"},
                                                   {L"[a]:[b]:x", L"[a]:[b]", L"x"},
                                                   {L"[a:b]", L"[a:b]", L""}})
    {
        const ExpressionParts parts = SplitExpressionAndFormat(text);
        EXPECT_EQ(parts.Expression, expression);
        EXPECT_EQ(parts.Format, format);
    }
}

TEST_F(FieldDialogs, ThePickerWritesEachKindOfReferenceAndRefusesHalfOfOne)
{
    // A name with a space is put in brackets, as in [Unit Price] and [{Due Date}], and one without
    // is not. Sum needs a field while Count does not, group 0 is refused, and a display field
    // equal to the summary field is left out, so Max gets one argument.
    const struct
    {
        const wchar_t* Kind;
        // The beginning of the item to choose, or null to leave the choice alone, as when the name
        // is typed instead.
        const wchar_t* Item;
        // Control ids and their texts, typed in this order after the kind and the item have been
        // chosen.
        std::vector<std::pair<int, const wchar_t*>> Typed;
        // Null means that the picker refuses OK and stays open.
        const wchar_t* Reference;
    } cases[] = {
        {L"字段", L"Unit", {}, L"[Unit Price]"},
        {L"字段", nullptr, {{IDC_PICKER_ITEM, L"Amount"}}, L"Amount"},
        {L"字段", nullptr, {{IDC_PICKER_ITEM, L"Nothing"}}, nullptr},
        {L"参数", L"{Qty", {}, L"{Qty}"},
        {L"参数", L"{Due", {}, L"[{Due Date}]"},
        {L"文字框", nullptr, {{IDC_PICKER_BOX_NAME, L"Box 1"}}, L"[Box 1]"},
        {L"文字框", nullptr, {}, nullptr},
        {L"统计函数", L"Count(", {}, L"Count()"},
        {L"统计函数", L"Sum(", {}, nullptr},
        {L"统计函数", L"Min(", {{IDC_PICKER_SUMMARY_FIELD, L"Amount"}}, L"Min(Amount)"},
        {L"统计函数",
         L"Max(",
         {{IDC_PICKER_SUMMARY_FIELD, L"Amount"}, {IDC_PICKER_DISPLAY_FIELD, L"Amount"}},
         L"Max(Amount)"},
        {L"统计函数", L"MaxN(", {{IDC_PICKER_SUMMARY_FIELD, L"Amount"}, {IDC_PICKER_RANK, L"3"}}, L"MaxN(Amount,3)"},
        {L"系统变量", L"PageCount(", {}, L"SystemVar(PageCount)"},
        {L"系统变量", L"GroupNo(", {{IDC_PICKER_GROUP, L"0"}}, nullptr},
        {L"系统变量", L"GroupNo(", {{IDC_PICKER_GROUP, L"2"}}, L"SystemVar(GroupNo,2)"},
        {L"统计函数",
         L"Max(",
         {{IDC_PICKER_SUMMARY_FIELD, L"Amount"}, {IDC_PICKER_DISPLAY_FIELD, L"Unit Price"}},
         L"Max(Amount,[Unit Price])"},
    };
    for (const auto& input : cases)
    {
        // The difference of the pointers is the index of the case, which a failure then reports.
        SCOPED_TRACE(&input - cases);
        ExpectDialog([&](OpenDialog picker) {
            picker.Choose(IDC_PICKER_KIND, input.Kind);
            if (input.Item)
                ChooseItem(picker, input.Item);
            for (const auto& [id, text] : input.Typed)
                picker.Type(id, text);
            Image::OfWindow(picker).Keep(L"picker");
            picker.Click(IDOK);
            EXPECT_EQ(picker.IsClosed(), input.Reference != nullptr);
        });
        // A picker without a result is compared as an empty text; the check of IsClosed() above is
        // what shows that OK was refused.
        EXPECT_EQ(PickDataReference({&Report()}).value_or(L""), input.Reference ? input.Reference : L"");
    }
}

TEST_F(FieldDialogs, PickerAndBuilderPutAFormattedExpressionIntoAMemo)
{
    // The dialogs nest: the memo opens the builder, which opens the picker and then the format
    // dialog. Each expectation is set inside the handler of the dialog below it, just before the
    // click that needs it.
    ExpectDialog([](OpenDialog memo) {
        // Moves the caret behind the existing text and its trailing space, so the expression is
        // added after them.
        PressKey(VK_END);
        ExpectDialog([](OpenDialog builder) {
            ExpectPick(L"Unit Price");
            // The first click is answered by the picker; the others type the rest, which gives
            // [Unit Price]*10.
            for (const int id : {IDC_INSERT_FIELD, IDC_BUILDER_KEY_TIMES, IDC_BUILDER_KEY_1, IDC_BUILDER_KEY_0})
                builder.Click(id);
            ExpectDialog([](OpenDialog format) {
                format.Type(IDC_FORMAT_TEXT, L"0.00");
                format.Click(IDOK);
            });
            builder.Click(IDC_BUILDER_NUMBER_FORMAT);
            Image::OfWindow(builder).Keep(L"builder");
            builder.Click(IDOK);
        });
        memo.Click(IDC_INSERT_EXPRESSION);
        // The text has to grow with the dialog, its right edge ending within 20 pixels of the new
        // width, and the buttons have to stay below it.
        memo.SetClientSize(600, 320);
        EXPECT_GT(memo.Item(IDC_FIELD_TEXT).Bounds().right, 580);
        EXPECT_GT(memo.Item(IDC_INSERT_FIELD).Bounds().top, memo.Item(IDC_FIELD_TEXT).Bounds().bottom);
        Image::OfWindow(memo).Keep(L"memo");
        memo.Click(IDOK);
    });
    MouseOn(Find(L"Memo")).DoubleClick({30, 20});
    // The builder joins expression and format with a colon, and the memo puts the whole between
    // "[#" and "#]".
    EXPECT_EQ(Find<CDSMemoBox>(L"Memo").Text, L"合计 [#[Unit Price]*10:0.00#]");
}

TEST_F(FieldDialogs, TheBuilderRewritesAFieldOfARichTextAndKeepsItsFormatting)
{
    ExpectDialog([](OpenDialog rich) {
        // The text reads "Total [#Amount#] due", where the name starts at 8, so a caret at 10
        // stands inside the field. The builder then opens with that field's expression, and its
        // result replaces the field.
        EditRef(rich.Item(IDC_FIELD_TEXT)).Select(10, 10);
        ExpectDialog([](OpenDialog builder) {
            EXPECT_EQ(builder.ItemText(IDC_BUILDER_EXPRESSION), L"Amount");
            builder.Type(IDC_BUILDER_EXPRESSION, L"Sum(Amount)");
            builder.Click(IDOK);
        });
        rich.Click(IDC_INSERT_EXPRESSION);
        Image::OfWindow(rich).Keep(L"rich-text");
        rich.Click(IDOK);
    });
    MouseOn(Find(L"Rich")).DoubleClick({30, 56});
    const std::wstring rtf = Find<CDSRichTextBox>(L"Rich").RTF;
    EXPECT_NE(rtf.find(L"[#Sum(Amount)#] due"), rtf.npos) << ToUtf8(rtf);
    // The bold of "Total" is still there, so the field was rewritten in place and the document not
    // rebuilt from plain text.
    EXPECT_NE(rtf.find(L"\\b"), rtf.npos);
}

TEST_F(FieldDialogs, AReferenceReplacesOnlyTheFieldRoundTheCaret)
{
    // Puts the caret far from the start of its field. In the last case the memo still replaces the
    // whole field, while the rich text takes the reference as an insertion at the caret.
    const std::wstring filler(130, L'x');
    const struct
    {
        std::wstring Text; // With "|" for the caret.
        std::wstring InMemo;
        // Follows the memo's result unless a case gives its own, as only the last one does.
        std::wstring InRichText = InMemo;
    } cases[] = {
        {L"a [#x|y#] b", L"a [#Amount#] b"},
        {L"|[#a#]", L"[#Amount#][#a#]"},
        {L"[#a#] | [#b#]", L"[#a#] [#Amount#] [#b#]"},
        {L"[#a| [#b#]", L"[#a[#Amount#] [#b#]"},
        {L"[|#]", L"[[#Amount#]#]"},
        {L"[#" + filler + L"|#]", L"[#Amount#]", L"[#" + filler + L"[#Amount#]#]"},
    };
    // A field is replaced only when the caret stands between its "[#" and "#]". In front of a
    // field, between two, after a "[#" that isn't closed before the next one, or between "[" and
    // "#", the reference is inserted.
    for (const auto& input : cases)
    {
        for (const bool rich : {false, true})
        {
            ExpectDialog([&](OpenDialog dialog) {
                // The marker is taken out of the text before the dialog opens, so its index is the
                // caret's position there.
                const auto caret = static_cast<int>(input.Text.find(L'|'));
                EditRef(dialog.Item(IDC_FIELD_TEXT)).Select(caret, caret);
                ExpectPick(L"Amount");
                dialog.Click(IDC_INSERT_FIELD);
                EXPECT_EQ(dialog.ItemText(IDC_FIELD_TEXT), rich ? input.InRichText : input.InMemo) << rich;
                dialog.Click(IDOK);
            });
            EXPECT_TRUE(EditText(rich, ReplaceAll(input.Text, L"|", L"")));
        }
    }
}

TEST_F(FieldDialogs, ChartTextsAndSummaryArgumentsAreOfferedLess)
{
    // A chart text is offered no date format, and its picker lists only parameters and chart
    // variables.
    ExpectDialog([](OpenDialog builder) {
        EXPECT_FALSE(builder.Item(IDC_BUILDER_DATE_TIME_FORMAT).IsShown());
        ExpectDialog([](OpenDialog picker) {
            EXPECT_EQ(picker.ItemTexts(IDC_PICKER_KIND), (Texts{L"参数", L"图表变量"}));
            ChooseItem(picker, L"YVal(");
            picker.Click(IDOK);
        });
        builder.Click(IDC_INSERT_FIELD);
        builder.Click(IDOK);
    });
    EXPECT_EQ(BuildExpression({&Report(), MemoTextMode::Chart}, L""), L"ChartVar(YVal)");

    UseEnglish();
    Select({L"Total"});
    ExpectDialog([](OpenDialog builder) {
        EXPECT_FALSE(builder.Item(IDC_BUILDER_FORMAT).IsEnabled());
        // This handler only looks at the kinds and picks nothing, so the expression is typed into
        // the builder afterwards. The statistical functions are not offered, as the expression is
        // itself the argument of a summary.
        ExpectDialog([](OpenDialog picker) {
            EXPECT_EQ(picker.ItemTexts(IDC_PICKER_KIND), (Texts{L"参数", L"字段", L"文字框", L"系统变量"}));
        });
        builder.Click(IDC_INSERT_FIELD);
        builder.Type(IDC_BUILDER_EXPRESSION, L"Amount*2");
        builder.Click(IDOK);
    });
    Grid().Choose(L"DataField", L"<表达式...>");
    // Handles what is still waiting after the choice before the value is read.
    PumpMessages();
    EXPECT_EQ(ValueOf(L"Total", L"DataField"), L"Amount*2");
}

TEST_F(FieldDialogs, TheSummaryListsItsFieldsInTheOrderOfTheRecordset)
{
    Load(R"({"DetailGrid": {"Recordset": {"Fields": [{"Name": "Qty"}, {"Name": "Unit Price"}, {"Name": "Amount"}]}},
        "ReportHeaders": [{"Height": 1, "Controls": [{"ControlType": 5, "Name": "Total", "Width": 5, "Height": 1}]}]})");
    Select({L"Total"});
    UseEnglish();
    Grid().PressButton(L"DataField");
    // Sorted by name, Amount would come first, so this order can only be that of the recordset.
    // The entry for the expression builder stands before the fields.
    EXPECT_EQ(ListBoxRef(GetFocus()).ItemTexts(), (Texts{L"<表达式...>", L"Qty", L"[Unit Price]", L"Amount"}));
    PressKey(VK_ESCAPE);
}

TEST_F(FieldDialogs, ARichTextIsLoadedAndClearedButNotLostToAnUnreadableFile)
{
    const TemplateFile empty;
    ExpectDialog([&](OpenDialog rich) {
        // One click on the load button leads to both: the file dialog gives the empty file, and a
        // message box then names it. The text stays as it was.
        ExpectFileDialog(empty.Path());
        ExpectMessageBox(empty.Path());
        rich.Click(IDC_RICH_TEXT_LOAD);
        EXPECT_EQ(rich.ItemText(IDC_FIELD_TEXT), L"kept");
        rich.Click(IDOK);
    });
    // The dialog was closed with OK, but nothing had changed, so there is no new text.
    EXPECT_FALSE(EditText(true, L"kept"));

    const TemplateFile file(R"({\rtf1\ansi loaded})");
    ExpectDialog([&](OpenDialog rich) {
        ExpectFileDialog(file.Path());
        rich.Click(IDC_RICH_TEXT_LOAD);
        EXPECT_EQ(rich.ItemText(IDC_FIELD_TEXT), L"loaded");
        rich.Click(IDC_RICH_TEXT_CLEAR);
        EXPECT_EQ(rich.ItemText(IDC_FIELD_TEXT), L"");
        rich.Click(IDOK);
    });
    // A cleared text is a change too, so there is a value here although no text is left in it.
    EXPECT_TRUE(EditText(true, L"old"));
}

TEST_F(FieldDialogs, EveryTextDialogAsksBeforeItDropsAChange)
{
    // Each opens its dialog on "a" and gives a value only when a change is kept.
    const std::function<std::optional<std::wstring>()> dialogs[] = {
        [&] { return EditText(false, L"a"); },
        [&] { return EditText(true, L"a"); },
        [&] { return BuildExpression({&Report()}, L"a"); },
        [&] { return EditEventScript(Report(), L"a", 0); },
    };
    for (const auto& run : dialogs)
    {
        SCOPED_TRACE(&run - dialogs);
        // Nothing was typed, so the dialog closes without a question and gives no value.
        ExpectDialog([](OpenDialog) {});
        EXPECT_FALSE(run());
        for (const int answer : {IDNO, IDYES})
        {
            ExpectDialog([=](OpenDialog dialog) {
                TypeText(L"更");
                // Cancelling the question keeps the dialog and its text. Escape and the Cancel
                // button are both tried, since each of them has to ask.
                ExpectMessageBox(L"是否保存", IDCANCEL);
                PressKey(VK_ESCAPE);
                PumpMessages();
                ASSERT_FALSE(dialog.IsClosed());
                ExpectMessageBox(L"是否保存", answer);
                dialog.Click(IDCANCEL);
            });
            // No drops the change and Yes keeps it, even though the dialog was left by Cancel.
            EXPECT_EQ(run().has_value(), answer == IDYES);
        }
    }
}
