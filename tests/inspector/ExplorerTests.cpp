// The object explorer: following the design, selecting from it, and dragging data onto the layout.
#include <cstring>
#include <cwchar>

#include "InspectorFixture.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/inspector/panes/ObjectPicker.h"
#include "designer/inspector/panes/ObjectTree.h"
#include "kit/Engine.h"
#include "model/data/DSRecordset.h"
#include "model/undo/ObjectEdits.h"
#include "platform/window/Subclass.h"
#include "resources/dialogs/DetailGrid.h"

namespace QVTest
{
namespace
{
// The helpers here drive the live tree with window messages, as a mouse would, and reach it
// through Tree(). Most of the tests run on the fixture's design: the band Head with the controls
// A, B and Rule, and the parameters P1 to P3.
class ExplorerTest : public InspectorTest
{
public:
    ObjectTree& Tree() const
    {
        // The tree catches up with the design through messages that are still waiting, so they are
        // handled before the tree is looked at. Where a test calls Tree() and drops the result, it
        // wants only this.
        PumpMessages();
        return Designer().Explorer()->Tree();
    }

    // The texts of the items, up to where the type follows the name, as expanding the object's item shows them.
    Texts ChildrenOf(const CDSObject& object) const
    {
        ObjectTree& tree = Tree();
        const HTREEITEM parent = tree.ItemOf(object);
        // The items below a collapsed object may not exist yet, so they are made here without
        // expanding it. Calling this therefore changes the tree, which matters to a test that
        // counts insertions.
        tree.FillChildren(parent);
        Texts texts;
        for (auto item = TreeView_GetChild(tree, parent); item; item = TreeView_GetNextSibling(tree, item))
        {
            wchar_t text[100]{};
            const TVITEMW request{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
            tree.Send(TVM_GETITEMW, 0, &request);
            // The length is that of the part before the first "(" or ":", or of the whole text
            // when it has neither. A name that holds one of these characters would come back cut.
            texts.emplace_back(text, std::wcscspn(text, L"(:"));
        }
        return texts;
    }

    POINT PlaceOf(const CDSObject& object) const
    {
        ObjectTree& tree = Tree();
        const HTREEITEM item = tree.ItemOf(object);
        // An item under a collapsed parent has no rectangle, and one scrolled out of view can't be
        // clicked, so this has to come before the rectangle is asked for.
        tree.Send(TVM_ENSUREVISIBLE, 0, item);
        RECT area{};
        // The message takes the item's handle in the first bytes of the very RECT that it then
        // fills in. Copying the bytes avoids writing a handle through a pointer to a RECT.
        std::memcpy(&area, &item, sizeof(HTREEITEM));
        // TRUE asks for the rectangle of the text alone, so its centre lies on the label and not
        // on the indent or the expand button.
        tree.Send(TVM_GETITEMRECT, TRUE, &area);
        return RectCenter(area);
    }

    // The tree waits inside the press for the message that follows it.
    void Press(const CDSObject& object, UINT down, UINT next, int offset) const
    {
        const POINT point = PlaceOf(object);
        const ObjectTree& tree = Tree();
        const WPARAM button = down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON;
        // Posted before the press is sent, because the send doesn't return until the tree has seen
        // what follows. It also has to come after PlaceOf() and Tree(), which pump messages and
        // would use it up too early. A move carries the button that is still held; a release
        // carries none.
        PostMessageW(tree, next, next == WM_MOUSEMOVE ? button : 0, MAKELPARAM(point.x + offset, point.y));
        tree.Send(down, button, MAKELPARAM(point.x, point.y));
    }

    void Click(const CDSObject& object) const { Press(object, WM_LBUTTONDOWN, WM_LBUTTONUP, 0); }
    void RightClick(const CDSObject& object) const { Press(object, WM_RBUTTONDOWN, WM_RBUTTONUP, 0); }
    // The move lands 20 pixels to the right of the press, well past the usual drag distance of 4,
    // so it counts as a drag and not as an unsteady click.
    void StartDrag(const CDSObject& object, UINT down = WM_LBUTTONDOWN) const { Press(object, down, WM_MOUSEMOVE, 20); }

    // Ends what StartDrag() began, so the button has to be the one that was pressed there. The
    // pointer moves first, to be over the band by the time the button is released. The design
    // needs a band named Head.
    void ReleaseOverBand(POINT point, int button = VK_LBUTTON) const
    {
        const BandMouse mouse(Find(L"Head"));
        mouse.Move(point);
        mouse.Up(point, button);
    }
};

TEST_F(ExplorerTest, FollowsTheDesign)
{
    UseEnglish();
    EXPECT_EQ(ChildrenOf(Report()), (Texts{L"Head", L"FloatControls", L"Parameters"}));
    // Kept for comparison after the edits in Head: the same handle later means that the branch of
    // the parameters was not rebuilt.
    const HTREEITEM parameter = Tree().ItemOf(Find(L"P1"));

    SetProperty(L"B", L"Name", L"C");
    EXPECT_EQ(ChildrenOf(Find(L"Head")), (Texts{L"A", L"C", L"Rule"}));
    DeleteObject(Find(L"A"));
    EXPECT_EQ(ChildrenOf(Find(L"Head")), (Texts{L"C", L"Rule"}));
    EXPECT_EQ(Tree().ItemOf(Find(L"P1")), parameter) << "other branches stay";
    // Two steps are taken back, first the deletion of A and then the renaming of B.
    Undo();
    Undo();
    EXPECT_EQ(ChildrenOf(Find(L"Head")), (Texts{L"A", L"B", L"Rule"}));
    EXPECT_EQ(Designer().Explorer()->GetSelectedObject(), Selection().First());

    DoAction(qvdaInsertParameter);
    DoAction(qvdaInsertReportFooter);
    // Three parameters and the inserted one make four; the report's three children and the new
    // footer make four as well.
    EXPECT_EQ(ChildrenOf(Report().ParametersNode).size(), 4u);
    EXPECT_EQ(ChildrenOf(Report()).size(), 4u);

    Load(R"({"FormatVersion": 1, "Parameters": [{"Name": "Only"}]})");
    EXPECT_EQ(ChildrenOf(Report().ParametersNode), Texts{L"Only"});
}

TEST_F(ExplorerTest, FollowsTheSelectionOnlyWhenAsked)
{
    CExplorerWnd& explorer = *Designer().Explorer();
    // With the option off, selecting in the design leaves the tree where it is, until
    // FollowSelection() is called.
    ThrowIfFailed(Control().put_Options(Designer().Settings().Options & ~qvdoAutoExpandReportTree));
    Select({L"B", L"A"});
    EXPECT_NE(explorer.GetSelectedObject(), &Find(L"B"));
    // Moves the tree to the first of the two selected objects without touching the selection.
    // Focus() below works the other way and reduces the selection to the tree's object.
    explorer.FollowSelection();
    EXPECT_EQ(explorer.GetSelectedObject(), &Find(L"B"));
    EXPECT_EQ(Selection().Count(), 2);
    explorer.Focus();
    EXPECT_EQ(Selection().Objects(), ObjectList{&Find(L"B")});
}

TEST_F(ExplorerTest, ClicksAndKeysSelectUnlessAnEditIsRefused)
{
    Click(Find(L"A"));
    EXPECT_EQ(Selection().First(), &Find(L"A"));
    PressKey(VK_DOWN);
    EXPECT_EQ(Selection().First(), &Find(L"B"));
    Click(Report().ParametersNode);
    // The node of the parameters is selected in the tree only; the design keeps B.
    EXPECT_EQ(Selection().First(), &Find(L"B"));
    EXPECT_EQ(Designer().Explorer()->GetSelectedObject(), &Report().ParametersNode);

    // The name is already taken by the other control and is still uncommitted in the editor. The
    // click on Rule tries to commit it, is refused, and so leaves B selected.
    Grid().Type(L"Name", L"A");
    ExpectRefusal(IDOK);
    Click(Find(L"Rule"));
    EXPECT_EQ(Selection().First(), &Find(L"B"));
    // Gives up the refused name, so the next click has nothing to commit and goes through.
    PressKey(VK_ESCAPE);

    Click(Find(L"Rule"));
    PressKey(VK_DELETE);
    EXPECT_EQ(ChildrenOf(Find(L"Head")), (Texts{L"A", L"B"}));
}

TEST_F(ExplorerTest, ARightClickTellsTheHostAndOpensTheMenuUnlessOnlyLayout)
{
    ExpectMenu([](OpenMenu) {});
    RightClick(Find(L"B"));
    EXPECT_EQ(Selection().First(), &Find(L"B"));

    ThrowIfFailed(Control().put_OnlyLayout(VARIANT_TRUE));
    // Takes out the earlier events, among them that of the right click on B, so the count below is
    // for A alone.
    Events().Take();
    RightClick(Find(L"A"));
    EXPECT_EQ(std::ranges::count(Events().Take(), EventId::ExplorerContextMenu), 1);
    StartDrag(Find(L"P1"));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ExplorerTest, ADraggedFieldMakesABoundBox)
{
    Load(R"({"FormatVersion": 1, "ReportHeaders": [{"Name": "Head", "Height": 4}],
        "DetailGrid": {"Recordset": {"Fields": [{"Name": "Amount"}]}}})");
    // A band can't be dragged, which shows in that the tree doesn't capture the mouse.
    StartDrag(Find(L"Head"));
    EXPECT_EQ(GetCapture(), nullptr);

    for (const auto& [down, button] : {std::pair(WM_LBUTTONDOWN, VK_LBUTTON), std::pair(WM_RBUTTONDOWN, VK_RBUTTON)})
    {
        StartDrag(Find(L"Amount"), down);
        ReleaseOverBand({100, 50}, button);
        const Texts boxes = ChildrenOf(Find(L"Head"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(ValueOf(boxes.front(), L"DataField"), L"Amount");
        Screenshot().Keep(L"explorer");
        // Empties the band again, so the second pass also finds exactly one box, and leaves
        // nothing to undo for the check at the end.
        Undo();
    }

    StartDrag(Find(L"Amount"));
    // Reloading in the middle of a drag ends it, so the release that follows makes no box and no
    // undo step.
    Designer().ReloadReportKeepSelection();
    EXPECT_EQ(GetCapture(), nullptr);
    ReleaseOverBand({100, 50});
    EXPECT_FALSE(History().CanUndo());
}

// Fields generated below a collapsed recordset cost the tree nothing until it is expanded, however many they are;
// expanding it, or selecting one of them, makes their items. (Following the selection would expand the recordset,
// which the generation selects.)
TEST_F(ExplorerTest, ItemsBelowACollapsedObjectWaitUntilItIsShown)
{
    ThrowIfFailed(Control().put_Options(Designer().Settings().Options & ~qvdoAutoExpandReportTree));
    constexpr int kFields = 2'000;
    std::string record;
    for (int index = 0; index < kFields; ++index)
        record += (index > 0 ? "," : "") + ("\"f" + std::to_string(index) + "\":1");
    // A single record whose keys become the fields, {"t":[{"f0":1,"f1":1, and so on up to f1999.
    const TemplateFile data(R"({"t":[{)" + record + "}]}");
    Load(R"({"FormatVersion": 1, "DetailGrid": {"Recordset": {"Fields": [{"Name": "Old"}]}}})");
    CDSRecordset& recordset = *Report().DetailRecordset();
    recordset.ConnectionString = L"XML";
    recordset.QuerySQL = data.Path();
    ObjectTree& tree = Tree();
    const HTREEITEM item = tree.ItemOf(recordset);
    ASSERT_TRUE(item);
    EXPECT_EQ(tree.FindItem(&Find(L"Old")), nullptr);

    int insertions = 0;
    Subclass counting;
    // The empty result lets each message go on to the tree, so the insertions are counted and
    // still happen.
    counting.Attach(tree, [&](const Message& message) {
        insertions += message.Id == TVM_INSERTITEMW;
        return MessageResult();
    });
    ExpectDialog([](OpenDialog dialog) {
        dialog.Click(IDC_AUTO_GEN_REGENERATE);
        dialog.Click(IDOK);
    });
    DoAction(qvdaAutoGenField);
    ASSERT_EQ(recordset.Fields.Count(), kFields);
    Tree();
    EXPECT_LT(insertions, 10);
    TVITEMW state{.mask = TVIF_HANDLE | TVIF_CHILDREN, .hItem = item};
    tree.Send(TVM_GETITEMW, 0, &state);
    EXPECT_EQ(state.cChildren, 1) << "the recordset shows that it can be expanded";

    // Expanded through the tree view itself, which tells its owner before it expands an item.
    const auto childCount = [&] {
        // Counts the items as they are. ChildrenOf() would make them itself and so hide whether
        // the expansion had.
        int count = 0;
        for (auto child = TreeView_GetChild(tree, item); child; child = TreeView_GetNextSibling(tree, child))
            ++count;
        return count;
    };
    TreeView_Expand(tree, item, TVE_EXPAND);
    EXPECT_EQ(childCount(), kFields);
    // Collapsed and changed, they wait again, and the next expansion asks for them again.
    TreeView_Expand(tree, item, TVE_COLLAPSE);
    DeleteObject(Find(L"f0"));
    Tree();
    EXPECT_EQ(tree.FindItem(&Find(L"f1")), nullptr);
    TreeView_Expand(tree, item, TVE_EXPAND);
    EXPECT_EQ(childCount(), kFields - 1);
    // The two expansions insert 2000 and 1999 items, 3999 in all, which leaves a few to spare
    // below 4010.
    EXPECT_LT(insertions, 2 * kFields + 10);

    TreeView_Expand(tree, item, TVE_COLLAPSE);
    DeleteObject(Find(L"f1"));
    // The recordset is collapsed and its items are gone, so finding the place of f1999 has to make
    // them again.
    Click(Find(L"f1999"));
    EXPECT_EQ(Selection().First(), &Find(L"f1999"));
    EXPECT_EQ(ChildrenOf(recordset).size(), size_t{kFields - 2});
}

TEST_F(ExplorerTest, DeletingManyControlsRefillsTreeAndPickerOnce)
{
    constexpr int kControls = 200;
    std::string controls = R"({"ControlType": 1, "Name": "Kept"})";
    for (int index = 0; index < kControls; ++index)
        controls += R"(, {"ControlType": 1, "Name": "Box)" + std::to_string(index) + R"("})";
    Load(R"({"FormatVersion": 1, "ReportHeaders": [{"Name": "Head", "Controls": [)" + controls + "]}]}");

    int insertions = 0;
    const auto count = [&](const Message& message) {
        insertions += message.Id == TVM_INSERTITEMW || message.Id == CB_ADDSTRING;
        return MessageResult();
    };
    Subclass tree, picker;
    tree.Attach(Tree(), count);
    picker.Attach(GetDlgItem(*Designer().Inspector(), ObjectPicker::kId), count);
    {
        // Joins the deletions into one step that ends with this block, so a single Undo() brings
        // all the boxes back.
        const UndoGroup step(History());
        for (int index = 0; index < kControls; ++index)
            DeleteObject(Find(L"Box" + std::to_wstring(index)));
    }
    EXPECT_EQ(ChildrenOf(Find(L"Head")), Texts{L"Kept"});
    Undo();
    EXPECT_EQ(ChildrenOf(Find(L"Head")).size(), kControls + 1u);
    // The undo puts about 200 entries into the tree and as many into the picker, together under
    // 600. A refill at each deletion would insert 199, 198 and so on, some 20,000 in each of them.
    EXPECT_LT(insertions, 3 * kControls);
}
}
}
