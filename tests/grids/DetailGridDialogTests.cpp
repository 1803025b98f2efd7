// Generating columns from fields, arranging them in the title layout dialog, and editing a title in the text dialog.
#include "grids/DetailGridFixture.h"
#include "inspector/InspectorFixture.h"
#include "kit/Modal.h"
#include "model/controls/DSTextBox.h"
#include "resources/dialogs/DetailGrid.h"
#include "resources/dialogs/Editing.h"
#include "support/util/Conversions.h"

namespace QVTest
{
namespace
{
using ColumnGeneration = DetailGridTest;

// A member without outer braces, as LoadGrid puts it inside the "DetailGrid" object. Further
// members can follow after a comma.
const std::string kFields =
    R"("Recordset": {"Fields": [{"Name": "ID", "Type": 2}, {"Name": "Title"}, {"Name": "Price", "Type": 4}]})";

// With no columns there is nothing to choose between, so the action runs without a dialog. The
// names, texts and bindings come from the fields, and the alignment follows the type: Price goes
// to the right, Title, which states no type, to the left.
TEST_F(ColumnGeneration, AsksNothingOfAnEmptyGridAndNeedsFields)
{
    LoadGrid(kFields);
    DoAction(qvdaAutoGenColumn);
    EXPECT_EQ(Tree(), "ID Title Price");
    EXPECT_EQ(Title(L"Price").GetText(), L"Price");
    EXPECT_EQ(Column(L"Price").ContentCell->GetDataField(), L"Price");
    EXPECT_EQ(Column(L"Price").ContentCell->TextBox().TextFormat.TextAlign, QVTextAlign::MiddleRight);
    EXPECT_EQ(Column(L"Title").ContentCell->TextBox().TextFormat.TextAlign, QVTextAlign::MiddleLeft);

    // Without fields the generation reports it, returns false and leaves no undo step.
    LoadGrid("");
    ExpectMessageBox(L"没有定义字段");
    EXPECT_FALSE(Grid().AutoGenerateColumns());
    EXPECT_FALSE(History().CanUndo());
}

// Key and Again are both bound to "id", which matches the field ID without regard to case; price
// has no binding. An update renames the first match to ID in its group, keeps Again, drops price
// and appends the missing fields. Regenerating drops the old columns and the group. Supplementing
// keeps price, so the new column for the field Price has to be called Price1, as names also clash
// without regard to case.
TEST_F(ColumnGeneration, UpdatesRegeneratesOrSupplements)
{
    const std::string bound = R"("ContentCell": {"Controls": [{"ControlType": 4, "DataField": "id"}]})";
    const std::pair<int, const char*> cases[] = {
        {IDC_AUTO_GEN_UPDATE, "G(ID) Again Title Price"},
        {IDC_AUTO_GEN_REGENERATE, "ID Title Price"},
        {IDC_AUTO_GEN_SUPPLEMENT, "G(ID price) Again Title Price1"},
        {IDCANCEL, "G(Key price) Again"},
    };
    for (const auto& [choice, tree] : cases)
    {
        LoadGrid(kFields + R"(, "Columns": [{"Name": "Key", )" + bound + R"(}, {"Name": "price"}, {"Name": "Again", )" +
                 bound + R"(}],
            "ColumnTitle": {"TitleCells": [{"Name": "G", "TitleCells": [{"Column": "Key"}, {"Column": "price"}]}]})");
        const std::string first = Saved();
        // The script is registered before the action, because the action doesn't return until its
        // modal dialog is closed.
        ExpectDialog([choice](OpenDialog dialog) {
            EXPECT_EQ(dialog.ItemText(IDC_AUTO_GEN_SUPPLEMENT_HINT), L"保留原有的列，补充新增的列");
            Image::OfWindow(dialog).Keep(L"AutoGenOption");
            dialog.Click(choice);
            // Cancel has already closed the dialog; the other choices are options that OK must
            // confirm.
            if (choice != IDCANCEL)
                dialog.Click(IDOK);
        });
        DoAction(qvdaAutoGenColumn);
        EXPECT_EQ(Tree(), tree);
        EXPECT_EQ(History().CanUndo(), choice != IDCANCEL);
        // After Cancel there is no step to undo, and this checks that the report is still as it
        // was loaded.
        ExpectUndoAllGives(first);
    }
}

TEST_F(ColumnGeneration, AnUpdateThatFindsEveryColumnInPlaceIsNoStep)
{
    LoadGrid(kFields);
    DoAction(qvdaAutoGenColumn);
    // Removes the history, the dirty flag and the events that the first generation left, so that
    // the checks below see the second run alone.
    History().ClearHistory();
    Designer().SetDirty(false);
    Events().Take();
    ExpectDialog([](OpenDialog dialog) {
        dialog.Click(IDC_AUTO_GEN_UPDATE);
        dialog.Click(IDOK);
    });
    DoAction(qvdaAutoGenColumn);
    EXPECT_EQ(Tree(), "ID Title Price");
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(Designer().IsDirty());
    EXPECT_EQ(Events().Count(EventId::DataChange), 0);
}

// Starts from the tree "G(A B) C D": C and D aren't in the title cells of the template and follow
// at the top level. The helpers work on the tree window of the open dialog, so they are to be
// called from within the script given to Run.
class TitleLayoutDialog : public DetailGridTest
{
public:
    TitleLayoutDialog()
    {
        LoadGrid(R"("Columns": [{"Name": "A"}, {"Name": "B"}, {"Name": "C"}, {"Name": "D"}],
            "ColumnTitle": {"TitleCells": [{"Name": "G", "TitleCells": [{"Column": "A"}, {"Column": "B"}]}]})");
    }

    void Run(const std::function<void(OpenDialog)>& script)
    {
        // The script runs while DoAction below is still inside the modal dialog. The closing OK
        // belongs to Run, so a script must leave the dialog open; a test whose dialog closes by
        // itself can't use Run.
        ExpectDialog([&](OpenDialog dialog) {
            m_tree = dialog.Item(IDC_TITLE_TREE);
            script(dialog);
            dialog.Click(IDOK);
        });
        DoAction(qvdaReportColumnTitleLayout);
    }

    // The node with that label; null when there is none.
    HTREEITEM Node(std::wstring_view label) const
    {
        // Goes down the tree in display order and enters expanded nodes only, so a label inside a
        // collapsed group isn't found. Of equal labels the upper one is returned.
        for (HTREEITEM node = TreeView_GetRoot(m_tree); node; node = TreeView_GetNextVisible(m_tree, node))
        {
            wchar_t text[MAX_PATH]{};
            TVITEMW item{.mask = TVIF_TEXT, .hItem = node, .pszText = text, .cchTextMax = MAX_PATH};
            if (TreeView_GetItem(m_tree, &item) && text == label)
                return node;
        }
        return nullptr;
    }

    // For an unknown label Node gives null, which clears the selection.
    void SelectNode(std::wstring_view label) const { TreeView_SelectItem(m_tree, Node(label)); }
    HTREEITEM SelectedNode() const { return TreeView_GetSelection(m_tree); }

    POINT LabelOf(std::wstring_view label) const
    {
        RECT rect{};
        // TRUE asks for the rectangle of the text alone, so the centre is on the label and not on
        // the indent before it.
        TreeView_GetItemRect(m_tree, Node(label), &rect, TRUE);
        return RectCenter(rect);
    }

    // A point left of the label at the same height. Dropping on a group's label puts a node into
    // the group, whereas dropping here puts it after the node, as its sibling.
    POINT IndentOf(std::wstring_view label) const { return {2, LabelOf(label).y}; }

    // The tree view waits for the start of a drag in a message loop of its own, so the first move is posted ahead.
    void Drag(std::wstring_view label, POINT to, int button = VK_LBUTTON) const
    {
        const bool left = button == VK_LBUTTON;
        const WPARAM keys = left ? MK_LBUTTON : MK_RBUTTON;
        const POINT from = LabelOf(label);
        // Empties the queue, so that the move posted next is what the tree view's loop finds.
        // Pumping between the post and the button message would use up the move too early.
        PumpMessages();
        // Twenty pixels are beyond the usual distance at which a press becomes a drag.
        PostMessageW(m_tree, WM_MOUSEMOVE, keys, MAKELPARAM(from.x + 20, from.y));
        m_tree.Send(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, keys, MAKELPARAM(from.x, from.y));
        Mouse(m_tree).Move(to);
        Mouse(m_tree).Up(to, button);
    }

private:
    WindowRef m_tree;
};

// The first three steps change nothing: G is already first, B has no group before it among its
// siblings, and C is already at the top level. D is demoted into G although C stands between them.
// A promoted cell lands right after its old group. Removing a group leaves its children in its
// place, while removing B deletes the column.
TEST_F(TitleLayoutDialog, ButtonsRearrangeTheGridOneStepAtATime)
{
    const std::string first = Saved();
    const struct
    {
        const wchar_t* Node;
        int Button;
        const char* Tree;
    } steps[] = {
        {L"G", IDC_TITLE_MOVE_UP, "G(A B) C D"},   {L"B", IDC_TITLE_DEMOTE, "G(A B) C D"},
        {L"C", IDC_TITLE_PROMOTE, "G(A B) C D"},   {L"D", IDC_TITLE_DEMOTE, "G(A B D) C"},
        {L"D", IDC_TITLE_MOVE_UP, "G(A D B) C"},   {L"A", IDC_TITLE_PROMOTE, "G(D B) A C"},
        {L"G", IDC_TITLE_MOVE_DOWN, "A G(D B) C"}, {L"G", IDC_TITLE_REMOVE, "A D B C"},
        {L"B", IDC_TITLE_REMOVE, "A D C"},
    };
    Run([&](OpenDialog dialog) {
        for (const auto& [node, button, tree] : steps)
        {
            SelectNode(node);
            dialog.Click(button);
            EXPECT_EQ(Tree(), tree);
            // A moved cell stays selected even if the button had no effect; a removed one has lost
            // its node.
            EXPECT_TRUE(button == IDC_TITLE_REMOVE ? !Node(node) : Title(node).IsSelected());
        }
        for (const UINT command : {ID_TITLE_ADD_GROUP, ID_TITLE_ADD_COLUMN})
        {
            ExpectMenuChoice(command);
            dialog.Click(IDC_TITLE_ADD);
            PumpMessages();
        }
        // The new group took the name Column1, so the new column is Column2: groups and columns
        // draw on the same names.
        EXPECT_TRUE(Title(L"Column2").IsSelected());
        SetProperty(Title(L"Column1"), L"Name", L"Extra");
        EXPECT_TRUE(Node(L"Extra"));
    });
    EXPECT_EQ(Tree(), "A D C Extra() Column2");
    // Takes back the renaming and then the added column, which shows that they are separate steps.
    // The two redos restore the end state, from which the whole history is then undone.
    Undo();
    Undo();
    EXPECT_EQ(Tree(), "A D C Column1()");
    Redo();
    Redo();
    ExpectUndoAllGives(first);
}

TEST_F(TitleLayoutDialog, NodesAreDraggedIntoGroupsAndAfterOthers)
{
    Run([&](OpenDialog) {
        // A column can't take children and a group can't go among its own, so both drops are
        // refused without an undo step.
        Drag(L"C", LabelOf(L"D"));
        Drag(L"G", IndentOf(L"A"));
        EXPECT_FALSE(History().CanUndo());

        // On a group's label the node becomes the group's last child; beside A's label it is put
        // right after A.
        Drag(L"D", LabelOf(L"G"));
        EXPECT_EQ(Tree(), "G(A B D) C");
        Drag(L"C", IndentOf(L"A"));
        EXPECT_EQ(Tree(), "G(A C B D)");
        // Above the first node means first at the top level, and below the last node means last
        // there, even for a node that comes out of a group.
        Drag(L"B", {30, -10});
        EXPECT_EQ(Tree(), "B G(A C D)");
        Drag(L"A", {30, LabelOf(L"D").y + 50});
        EXPECT_EQ(Tree(), "B G(C D) A");
        EXPECT_TRUE(Title(L"A").IsSelected());
        // The right button drags just as the left one does.
        Drag(L"B", LabelOf(L"G"), VK_RBUTTON);
        EXPECT_EQ(Tree(), "G(C D B) A");
    });
}

TEST_F(TitleLayoutDialog, ShowsWhatTheColumnCollectionHasChanged)
{
    Run([&](OpenDialog dialog) {
        // Stands in for a user who deletes C in the column dialog opened from this one. Back in
        // the layout dialog, the tree must have dropped the node without being reopened.
        ExpectDialog([&](OpenDialog) { DeleteDetailColumn(Column(L"C")); });
        dialog.Click(IDC_TITLE_COLUMNS);
        EXPECT_FALSE(Node(L"C"));
        EXPECT_TRUE(Title(L"G").IsSelected());
    });
}

TEST_F(TitleLayoutDialog, ItsInspectorRenamesAGroupAndEditsItsText)
{
    Run([&](OpenDialog dialog) {
        SelectNode(L"G");
        const GridUser inspector(dialog);
        inspector.Enter(L"Name", L"Header");
        EXPECT_TRUE(Node(L"Header"));
        ExpectDialog([](OpenDialog text) {
            text.Type(IDC_FIELD_TEXT, L"Both");
            text.Click(IDOK);
        });
        inspector.PressButton(L"Text");
        // The node is labelled with the name and not with the text, so the tree still reads Header
        // after the text has become "Both".
        EXPECT_EQ(Title(L"Header").GetText(), L"Both");
    });
    EXPECT_EQ(Tree(), "Header(A B) C D");
}

TEST_F(TitleLayoutDialog, ARefusedValueThatTheUserGoesBackToKeepsTheTreeOnItsCell)
{
    Run([&](OpenDialog dialog) {
        SelectNode(L"G");
        const GridUser inspector(dialog);
        // Column A already has this name. Type leaves the value in the editor, and it is submitted
        // only when selecting another node takes the user away from it.
        inspector.Type(L"Name", L"A");
        ExpectDialog([](OpenDialog refusal) {
            EXPECT_EQ(refusal.Text(), L"提交属性值");
            refusal.Click(IDOK);
        });
        SelectNode(L"C");
        PumpMessages();
        // The selection is back on G, so the inspector's refused value and the tree still refer to
        // the same cell.
        EXPECT_EQ(SelectedNode(), Node(L"G"));
        EXPECT_EQ(GetActiveTextEditor().Text(), L"A");
        // Gives up the refused value; otherwise it would still be pending when Run presses OK.
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(Tree(), "G(A B) C D");
}

TEST_F(TitleLayoutDialog, GrowsAndClosesWhenTheHostReplacesTheReport)
{
    LoadFile(kSample);
    // Run isn't used, because this dialog is closed by the new report and there is no OK left to
    // press.
    ExpectDialog([&](OpenDialog dialog) {
        PumpMessages();
        Image::OfWindow(dialog).Keep(L"TitleLayout");
        const RECT inspector = dialog.Item(IDC_TITLE_INSPECTOR).Bounds();
        const RECT client = dialog.ClientRect();
        dialog.SetClientSize(client.right + 100, client.bottom + 50);
        // The inspector takes up the whole growth of the dialog in both directions.
        EXPECT_EQ(RectSize(dialog.Item(IDC_TITLE_INSPECTOR).Bounds()),
                  (SIZE{RectWidth(inspector) + 100, RectHeight(inspector) + 50}));

        Load("{}");
        EXPECT_TRUE(dialog.IsClosed());
    });
    DoAction(qvdaReportColumnTitleLayout);
}

using TitleText = DetailGridTest;

// A double click on a title cell opens its text in the text dialog, while quick editing is allowed.
TEST_F(TitleText, IsEditedInTheTextDialogOnADoubleClick)
{
    LoadFile(kSample);
    const std::string first = Saved();
    // Looks the cell up on each call, so the click still hits it after the title or the layout has
    // changed.
    const auto doubleClickPrice = [&] {
        MouseOn(Grid().ColumnTitle()).DoubleClick(RectCenter(Title(L"Price").CellRect()));
        PumpMessages();
    };
    const std::wstring price = Title(L"Price").GetText();

    ExpectDialog([&](OpenDialog dialog) {
        // An edit control breaks lines at CR LF, so the title's line feeds are converted before
        // the comparison.
        EXPECT_EQ(dialog.ItemText(IDC_FIELD_TEXT), ConvertLfToCrLf(price));
        dialog.Type(IDC_FIELD_TEXT, L"Gone");
        // Answering No to the question about the changed text discards it, so the report is
        // unchanged and no step is recorded.
        ExpectMessageBox(L"数据已经被修改", IDNO);
        dialog.Click(IDCANCEL);
    });
    doubleClickPrice();
    EXPECT_EQ(Saved(), first);
    EXPECT_FALSE(History().CanUndo());

    ExpectDialog([](OpenDialog dialog) {
        dialog.Type(IDC_FIELD_TEXT, L"Each\r\n[#Price#]");
        Image::OfWindow(dialog).Keep(L"TitleText");
        dialog.Click(IDOK);
    });
    doubleClickPrice();
    EXPECT_EQ(Title(L"Price").GetText(), L"Each\r\n[#Price#]");

    // The title's quick editor goes on to the dialog too.
    MouseOn(Grid().ColumnTitle()).Click(RectCenter(Title(L"Price").CellRect()));
    ExpectDialog([](OpenDialog dialog) { EXPECT_EQ(dialog.ItemText(IDC_FIELD_TEXT), L"Each\r\n[#Price#]"); });
    // The single click has opened the quick editor and given it the focus, so this double click
    // goes to the editor and not to the band.
    Mouse(GetFocus()).DoubleClick({5, 5});

    // With quick editing off, no dialog is expected from the double click. The single Undo that
    // follows must be enough to reach the loaded state, so the text dialog made one step in all.
    ThrowIfFailed(Control().put_EnableQuickEdit(VARIANT_FALSE));
    doubleClickPrice();
    Undo();
    EXPECT_EQ(Saved(), first);
}
}
}
