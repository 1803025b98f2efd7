// The items of the context menu and what they do.
#include "controls/chart/DSChart.h"
#include "controls/text/DSSummaryBox.h"
#include "designer/Editing.h"
#include "designer/actions/MenuCommands.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/inspector/panes/ObjectTree.h"
#include "grids/columns/DSColumn.h"
#include "grids/groups/DSGroup.h"
#include "model/data/DSField.h"
#include "model/data/DSRecordset.h"

namespace QVTest
{
namespace
{
// Opens the designer's context menu by a right click or over the present selection, and checks
// which items it offers and what choosing them does. A script for the menu is registered first,
// then the menu is opened and messages are pumped, after which a test looks at the report, the
// selection or the undo history. The order matters, since the script has to be waiting when the
// menu appears. Commands that insert a control are numbered from a base plus the control type, as
// in this constant.
constexpr UINT kInsertChart = kMenuInsertControlBase + static_cast<UINT>(QVControlType::Chart);

class ContextMenu : public EditingTest
{
public:
    using EditingTest::EditingTest;

    static void RightClick(CDSObject& object, POINT point)
    {
        // The point is relative to the given object, usually a band, and whatever lies under it
        // there is what gets clicked.
        MouseOn(object).Click(point, VK_RBUTTON);
        PumpMessages();
    }

    static void Choose(CDSObject& object, POINT point, UINT command)
    {
        // Registered before the click, because an open menu waits for its choice.
        ExpectMenuChoice(command);
        RightClick(object, point);
    }

    // As another pane opens it, over the present selection.
    void OpenFromElsewhere(const std::function<void(OpenMenu)>& script)
    {
        ExpectMenu(script);
        // No object is clicked here, so commands that need a position have none to work with.
        Controller().OnContextMenu({0, 0}, Designer());
        PumpMessages();
    }

    // The items before those that every menu has.
    Names OwnItems()
    {
        Names items;
        OpenFromElsewhere([&](OpenMenu menu) { items = menu.ItemTexts(); });
        // The "新增" item begins the common part, so it and all that follows is dropped. For the
        // report itself nothing remains.
        items.erase(std::ranges::find(items, L"新增(&I)"), items.end());
        return items;
    }
};

// With the explorer, which does not follow the selection by itself.
class ContextMenuWithExplorer : public ContextMenu
{
public:
    // With this option off the tree stays where it was when the selection changes, which lets a
    // test see the expand command work.
    ContextMenuWithExplorer() : ContextMenu(kAllBits & ~qvdoAutoExpandReportTree) {}

    CExplorerWnd& Explorer() const { return *Designer().Explorer(); }
};

TEST_F(ContextMenu, ARightClickSelectsAndOffersTheControlsItems)
{
    LoadThreeBoxes();
    ExpectMenu([](OpenMenu menu) {
        Image::OfWindow(menu).Keep(L"context-menu");
        EXPECT_EQ(menu.ItemTexts(), (Names{L"自动调整大小(&A)", L"置于顶层(&T)", L"至于底层(&B)", L"-", L"新增(&I)",
                                           L"参数数据源(&Q)", L"参数集合(&C)...", L"页面设置(&P)...", L"-", L"粘贴(&P)",
                                           L"复制(&C)", L"剪切(&T)", L"删除(&D)"}));
        // The item is shown but greyed, as opposed to being left out.
        EXPECT_TRUE(menu.Has(qvdaInsertColumn));
        EXPECT_FALSE(menu.CanChoose(qvdaInsertColumn));
        menu.Choose(qvdaEditDelete);
    });
    // The click lands on B inside the band and selects it first, so the delete chosen in the
    // script removes B.
    RightClick(Find(L"Band"), RectCenter(kB));
    EXPECT_FALSE(TryFind(L"B"));

    SetOption(qvdoCanPopupMenu, false);
    // No menu is expected here, as the option forbids it.
    RightClick(Find(L"Band"), RectCenter(kA));
}

TEST_F(ContextMenu, EachKindOfSelectionHasItsOwnItems)
{
    Load(ReportWith({Box("Chart", kA, QVControlType::Chart)}, kDetailGrid));
    // Shared by two cases, since a field and a group footer both offer the items of the detail
    // grid.
    const Names grid{L"明细数据源(&D)...", L"自动生成字段(&F)", L"自动生成列(&A)",          L"-", L"字段集合(&F)...",
                     L"分组集合(&G)...",   L"列集合(&O)...",    L"列顺序与多层表头(&L)...", L"-"};
    const std::pair<CDSObject*, Names> cases[] = {
        {&Report(), {}},
        {&Find(L"Band"), {L"上移(&U)", L"下移(&D)", L"-"}},
        {&Find(L"Amount"), grid},
        {&Find<CDSGroup>(L"Group").Footer(), grid},
        {&Find<CDSChart>(L"Chart").Recordset(),
         {L"记录集数据查询(&S)...", L"记录集自动生成字段(&F)", L"字段集合(&F)...", L"-"}},
        {&Find(L"Chart"),
         {L"图表增加序列", L"图表设置数据源...", L"图表自动生成记录集字段", L"-", L"充满单元格(&F)",
          L"自动调整大小(&A)", L"置于顶层(&T)", L"至于底层(&B)", L"-"}},
    };
    for (const auto& [object, items] : cases)
    {
        // Selected by code, so the result depends on the selection alone and not on a click.
        object->Select();
        EXPECT_EQ(OwnItems(), items);
    }
}

TEST_F(ContextMenu, AControlIsInsertedAtTheClickOrElseArmed)
{
    LoadThreeBoxes();
    ExpectOneStep([&] { Choose(Find(L"Band"), {96, 128}, kInsertChart); });
    // The click gives the top left corner, and the default size of 104 by 24 gives the rest.
    EXPECT_EQ(RectOf(L"Chart1"), (RECT{96, 128, 200, 152}));

    Select({L"Band"});
    OpenFromElsewhere([](OpenMenu menu) { menu.Choose(kInsertChart); });
    // Without a click the control goes to the corner of the selected band.
    EXPECT_EQ(RectOf(L"Chart2"), (RECT{0, 0, 104, 24}));

    // The click lies on another control, so nothing is inserted yet. The command only arms the
    // insertion, which waits for the mouse.
    ExpectNoStep([&] { Choose(Find(L"Band"), RectCenter(kB), kInsertChart); });
    EXPECT_TRUE(Controller().IsInsertingControl());
}

TEST_F(ContextMenu, AChartGetsSeriesFillsItsCellAndGuardsItsDataSource)
{
    Load(ReportWith({Box("Chart", kA, QVControlType::Chart)}));
    ExpectOneStep([&] { Choose(Find(L"Band"), RectCenter(kA), kMenuAddChartSeries); });
    EXPECT_EQ(Find<CDSChart>(L"Chart").Series.Count(), 2);
    ExpectOneStep([&] { Choose(Find(L"Band"), RectCenter(kA), kMenuFillCell); });
    // The whole cell of the band, 576 by 192 pixels.
    EXPECT_EQ(RectOf(L"Chart"), (RECT{0, 0, 576, 192}));

    ExpectDialog([](OpenDialog) {});
    Controller().OnMenuCommand(kMenuChartDataSource);
    const TemplateFile data(R"({"Sales": [{"Month": "一月", "Amount": 3.5}]})");
    CDSRecordset& recordset = Find<CDSChart>(L"Chart").Recordset();
    recordset.ConnectionString = L"XML";
    // Here the query is the path of the data file, whose columns become the fields.
    recordset.QuerySQL = data.Path();
    ExpectOneStep([&] { Choose(Find(L"Band"), RectCenter(kA), kMenuGenerateChartFields); });
    EXPECT_EQ(NamesOf(Find<CDSChart>(L"Chart").Recordset().Fields), (Names{L"Month", L"Amount"}));

    Find(L"Chart").Select();
    SetOption(qvdoCanModifyDBSettings, false);
    OpenFromElsewhere([](OpenMenu menu) {
        EXPECT_FALSE(menu.CanChoose(kMenuChartDataSource));
        EXPECT_FALSE(menu.CanChoose(kMenuGenerateChartFields));
    });
    // Sent past the greyed menu items, the commands must still respect the option. No dialog is
    // expected this time.
    Controller().OnMenuCommand(kMenuChartDataSource);
    Controller().OnMenuCommand(kMenuGenerateChartFields);
}

TEST_F(ContextMenu, ASummaryBoxIsInsertedUnderTheClickedColumn)
{
    Load(ReportWith({}, kDetailGrid));
    // The first column ends at 96 pixels, so a click at 140 belongs to "Second", which supplies
    // the alignment, the data field and the left edge.
    ExpectOneStep([&] { Choose(Find<CDSGroup>(L"Group").Footer(), {140, 12}, kMenuInsertAlignedSummaryBox); });
    const auto& box = Find<CDSSummaryBox>(L"SummaryBox1");
    EXPECT_EQ(box.AlignColumn.Text(), L"Second");
    EXPECT_EQ(box.GetDataField(), L"Amount");
    EXPECT_EQ(box.Height.Pixels, 24);
    // Allows one pixel for rounding.
    EXPECT_NEAR(box.Left.Pixels, 96, 1);
    ExpectOneStep([&] { Choose(Find<CDSGroup>(L"Group").Header(), {40, 12}, kMenuInsertAlignedMemoBox); });
    EXPECT_EQ(Find<CDSControl>(L"MemoBox1").AlignColumn.Text(), L"First");
    EXPECT_EQ(Find<CDSControl>(L"MemoBox1").Parent(), &Find<CDSGroup>(L"Group").Header().Cell());
    // At 400 pixels there is no column to align with, so nothing is inserted.
    ExpectNoStep([&] { Choose(Find<CDSGroup>(L"Group").Header(), {400, 12}, kMenuInsertAlignedMemoBox); });
}

TEST_F(ContextMenu, TheViewItemsToggleAndShowTheirSettings)
{
    Load(ReportWith({}, kDetailGrid));
    // Checks the mark before choosing the item, so a second call with the opposite value proves
    // that the first took effect.
    const auto toggle = [&](UINT command, bool checked) {
        OpenFromElsewhere([&](OpenMenu menu) {
            EXPECT_EQ(menu.IsChecked(command), checked) << command;
            // The floating section can be switched only in page design.
            EXPECT_EQ(menu.Has(kMenuShowFloatSection), Designer().IsPageDesign());
            menu.Choose(command);
        });
    };
    toggle(kMenuAsDetailGridWidth, true);
    toggle(kMenuAsDetailGridWidth, false);
    // The toolbar and floating section items are tried after this change of mode.
    Designer().SetViewMode(qvvmInPageDesign);
    toggle(kMenuShowDetailGridToolbar, false);
    Screenshot().Keep(L"page-design-grid-toolbar");
    toggle(kMenuShowDetailGridToolbar, true);
    toggle(kMenuShowFloatSection, false);
    toggle(kMenuShowFloatSection, true);
}

TEST_F(ContextMenuWithExplorer, TheExplorersItemsRun)
{
    Load(ReportWith({Box("A", kA), Box("Chart", kB, QVControlType::Chart)}));
    Report().Select();
    const ObjectTree& tree = Explorer().Tree();
    // The parameters node is picked in the tree itself, and the menu then follows that node.
    TreeView_SelectItem(tree, tree.FindItem(&Report().ParametersNode));
    EXPECT_EQ(OwnItems(), (Names{L"新增参数(&P)", L"-"}));
    ExpectOneStep([&] { OpenFromElsewhere([](OpenMenu menu) { menu.Choose(qvdaInsertParameter); }); });
    EXPECT_EQ(Selection().Kind(), qvdssParameter);

    Find<CDSChart>(L"Chart").Recordset().Select();
    ExpectNoStep([&] {
        OpenFromElsewhere([](OpenMenu menu) {
            // Registered inside the menu script, just before the choice that opens the dialog.
            // Closing it without edits must leave no undo step.
            ExpectDialog([](OpenDialog) {});
            menu.Choose(kMenuRecordsetFields);
        });
    });

    Select({L"A"});
    // Shows that the explorer has not followed yet, so the match below is the work of the command,
    // which also moves the focus to the tree.
    EXPECT_NE(Explorer().GetSelectedObject(), &Find(L"A"));
    OpenFromElsewhere([](OpenMenu menu) { menu.Choose(kMenuExpandReportTree); });
    EXPECT_EQ(Explorer().GetSelectedObject(), &Find(L"A"));
    EXPECT_EQ(GetFocus(), tree.Handle());
}
}
}
