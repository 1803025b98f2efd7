// Editing texts and data fields in place.
#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "controls/text/DSStaticBox.h"
#include "designer/Editing.h"
#include "designer/quickedit/QuickEditor.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "support/ui/QVComboBox.h"

namespace QVTest
{
namespace
{
// Opens the in-place editor over text boxes, data fields and column cells, and checks when what
// was typed reaches the report. The fixture loads a report that Reload returns to; Open selects an
// object and presses Return, and TypeInA goes on to replace A's text. Return, a click elsewhere or
// an action on the layout stores the text, Escape drops it, and a reload closes the editor without
// storing. Storing raises DataChange, during which the host may run code of its own.
class QuickEdit : public EditingTest
{
public:
    QuickEdit()
    {
        Load(ReportWith({Box("A", kA, QVControlType::StaticBox, R"(, "Text": "old")"),
                         Box("Memo", kB, QVControlType::MemoBox, R"(, "Text": "one\ntwo")"),
                         Box("Field", {200, 80, 300, 104}, QVControlType::FieldBox, R"(, "DataField": "Product")")},
                        kDetailGrid));
    }

    void Open(CDSObject& object) const
    {
        // Return must reach the layout, so it gets the focus first. A failed ASSERT_TRUE leaves
        // Open alone; the calling test goes on.
        FocusLayout();
        object.Select();
        PressKey(VK_RETURN);
        ASSERT_TRUE(IsQuickEditorOpen());
    }

    void TypeInA(std::wstring_view text) const
    {
        Open(Find(L"A"));
        // The caret starts before the old text, so without this the typing would be put in front
        // of it.
        DoAction(qvdaEditSelectAll);
        TypeText(text);
    }

    // The cast throws std::bad_cast for an editor that is not a combo box, so this fits data
    // fields, not texts.
    static CQVComboBox& Combo() { return dynamic_cast<CQVComboBox&>(*GetOpenQuickEditor()); }
    std::wstring TextOfA() const { return Find<CDSStaticBox>(L"A").Text; }
};

TEST_F(QuickEdit, ASecondClickEditsInPlace)
{
    Designer().SetZoom(2);
    OnBand().Click(RectCenter(kA));
    EXPECT_FALSE(IsQuickEditorOpen());
    OnBand().Click(RectCenter(kA));
    ASSERT_TRUE(IsQuickEditorOpen());
    EXPECT_EQ(WindowRef(GetFocus()).Bounds(), Designer().Settings().Zoomed(kA));

    ExpectOneStep([&] {
        TypeText(L"订单");
        Screenshot().Keep(L"quick-edit-text");
        PressKey(VK_RETURN, {VK_SHIFT});
    });
    EXPECT_EQ(TextOfA(), L"订单old");
    EXPECT_FALSE(IsQuickEditorOpen());
    EXPECT_EQ(GetFocus(), Designer().BandContainer().Handle());
}

TEST_F(QuickEdit, OnlyATypedTextThatIsNotEscapedIsStored)
{
    ExpectNoStep([&] {
        TypeInA(L"new");
        PressKey(VK_ESCAPE);
        Open(Find(L"Memo"));
        EXPECT_EQ(WindowRef(GetFocus()).Text(), L"one\r\ntwo");
        // Return on an untouched text stores nothing, so the line break shown as \r\n for the
        // loaded \n must not pass for an edit.
        PressKey(VK_RETURN);
    });

    ExpectOneStep([&] {
        TypeInA(L"clicked away");
        OnBand().Click({170, 150});
    });
    TypeInA(L"before an action");
    DoAction(qvdaFormatFontBold);
    EXPECT_EQ(TextOfA(), L"before an action");
}

TEST_F(QuickEdit, TheHostCanSwitchItOff)
{
    FocusLayout();
    Select({L"A"});
    const auto attempt = [&] {
        PressKey(VK_RETURN);
        OnBand().DoubleClick(RectCenter(kA));
        EXPECT_FALSE(IsQuickEditorOpen());
    };
    SetOption(qvdoEnableQuickEdit, false);
    attempt();
    SetOption(qvdoEnableQuickEdit, true);
    Control().put_OnlyLayout(VARIANT_TRUE);
    attempt();
}

TEST_F(QuickEdit, TheEditActionsGoToTheOpenEditor)
{
    Open(Find(L"A"));
    EXPECT_FALSE(IsEnabled(qvdaEditCopy));
    // All of "old" is selected, cut and pasted twice, giving "oldold"; actions that went to the
    // layout would not edit the text this way.
    for (const auto action : {qvdaEditSelectAll, qvdaEditCut, qvdaEditPaste, qvdaEditPaste})
        DoAction(action);
    PressKey(VK_RETURN);
    EXPECT_EQ(TextOfA(), L"oldold");

    Open(Find(L"Field"));
    // With a field's list open, the action must not fall through to the layout, where it would
    // change which controls are selected.
    DoAction(qvdaEditSelectAll);
    EXPECT_EQ(Selected(), Names{L"Field"});
    EXPECT_FALSE(IsEnabled(qvdaEditCut) || IsEnabled(qvdaEditCopy) || IsEnabled(qvdaEditPaste));
}

TEST_F(QuickEdit, ADoubleClickInTheEditorGoesOnToTheDialog)
{
    TypeInA(L"typed");
    // Runs while the dialog is open: the typed text must have been stored by then.
    ExpectDialog([&](OpenDialog) { EXPECT_EQ(TextOfA(), L"typed"); });
    OnBand().DoubleClick(RectCenter(kA));
    EXPECT_FALSE(IsQuickEditorOpen());
}

TEST_F(QuickEdit, FieldsAreChosenFromASortedList)
{
    ExpectNoStep([&] {
        Open(Find(L"Field"));
        EXPECT_EQ(Combo().List().ItemTexts(), (Names{L"Amount", L"Product"}));
        Screenshot().Keep(L"quick-edit-field");
        PressKey(VK_UP);
        PressKey(VK_RETURN);
        Open(Find(L"Field"));
        Combo().SetCurSel(0);
        PressKey(VK_ESCAPE);
    });
    ExpectOneStep([&] {
        Open(Find(L"Field"));
        Combo().SetCurSel(0);
        OnBand().Click({170, 150});
    });
    EXPECT_EQ(Find<CDSFieldBox>(L"Field").GetDataField(), L"Amount");
}

TEST_F(QuickEdit, ColumnCellsAreEditedToo)
{
    const auto column = [&]() -> CDSColumn& { return Find<CDSColumn>(L"First"); };
    ExpectOneStep([&] {
        MouseOn(*column().TitleCell).Click({40, 24});
        MouseOn(*column().TitleCell).Click({40, 24});
        TypeText(L"第");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(column().TitleCell->GetText(), L"第One");

    ExpectOneStep([&] {
        Open(*column().ContentCell);
        Combo().SetCurSel(0);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(column().ContentCell->GetDataField(), L"Amount");
}

TEST_F(QuickEdit, AHandlerOfTheCommitCannotCommitAgainOrHarmTheEditor)
{
    const std::function<void()> handlers[] = {
        [&] { SetFocus(Designer()); },
        [&] { DoAction(qvdaFormatTextAlignMiddleLeft); },
        [&] { Control().Reload(); },
    };
    for (const auto& handler : handlers)
    {
        TypeInA(L"new");
        Events().Take();
        Events().Handler = [&](const Event& event) {
            if (event.Id == EventId::DataChange)
                handler();
        };
        PressKey(VK_RETURN);
        // Cleared before the next pass, whose own edits would otherwise run this handler.
        Events().Handler = {};
        EXPECT_EQ(Events().Count(EventId::DataChange), 1);
    }
}

TEST_F(QuickEdit, WhatDestroysTheEditedControlClosesTheEditor)
{
    TypeInA(L"new");
    // The typed text is stored before the control is deleted, so undoing the deletion brings back
    // A with "new", not "old".
    DoAction(qvdaEditDelete);
    EXPECT_FALSE(IsQuickEditorOpen());
    DoAction(qvdaEditUndo);
    EXPECT_EQ(TextOfA(), L"new");

    TypeInA(L"newer");
    // The open text "newer" is stored as a step first, and undo takes back that very step, which
    // leaves "new".
    DoAction(qvdaEditUndo);
    EXPECT_EQ(TextOfA(), L"new");

    TypeInA(L"lost");
    Control().Reload();
    EXPECT_FALSE(IsQuickEditorOpen());
    EXPECT_EQ(TextOfA(), L"old");
    EXPECT_FALSE(Designer().IsDirty());
}
}
}
