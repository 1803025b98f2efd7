// The structure of the detail grid through load, save and undo, its links, and what is special about its properties.
#include <fstream>

#include "controls/text/DSSummaryBox.h"
#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandCaptions.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "grids/DetailGridFixture.h"
#include "grids/detail/DSCrossTab.h"
#include "model/data/DSField.h"
#include "model/properties/PropertyKinds.h"
#include "model/undo/ObjectEdits.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
using DetailGrid = DetailGridTest;

// Children stand in parentheses after their group title cell, so a pair with nothing in it, as in
// Column6() further down, is a group that covers no column. Lines, Goods and Product are three
// levels, which gives the title depth of 3 expected below.
constexpr const char* kSampleTree = "Region OrderNo Lines(Goods(Product Unit) Sales(Quantity Price Amount))";

TEST_F(DetailGrid, TheSampleSurvivesLoadPostAndSave)
{
    LoadFile(kSample);
    EXPECT_EQ(Tree(), kSampleTree);
    EXPECT_EQ(Grid().ColumnTitle().TitleDepth, 3);

    // Nothing was edited since the load, so the designer is marked dirty by hand before it posts.
    Designer().SetDirty(true);
    Designer().Post();
    // Opened as binary because the comparison is byte for byte; text mode would turn each CR LF of
    // the file into LF.
    std::ifstream file(kSample, std::ios::binary);
    EXPECT_EQ(TemplateText(Designer().HostReport()), std::string(std::istreambuf_iterator<char>(file), {}));
}

TEST_F(DetailGrid, LoadingRepairsWhatATemplateGetsWrong)
{
    // Each entry has its own defect: a page column count of zero, two columns without a name, a
    // title cell hidden while its column is not, a name that differs from another only in case, a
    // title cell for a column that does not exist, and one that belongs to no column.
    LoadGrid(R"("PageColumnCount": 0,
        "Columns": [{"Width": 1}, {"Width": 2, "Visible": false}, {"Name": "Column3", "TitleCell": {"Visible": false}},
                    {"Name": "COLUMN3", "Width": 3, "ContentCell": {"Controls": [{"ControlType": 1}]}}],
        "ColumnTitle": {"TitleCells": [{"Column": "Gone"}, {"Name": "Column6"}]})");

    // The new names go on from Column6, the highest number in the template: the two unnamed
    // columns become Column7 and Column8, and COLUMN3 becomes Column9 because names are compared
    // without case. The title cell for "Gone" is dropped, and Column6 stays as an empty group.
    EXPECT_EQ(Tree(), "Column6() Column7 Column8 Column3 Column9");
    EXPECT_EQ(Grid().PageColumnCount, 1);
    // The width of 3 shows that the renamed column is the one loaded as COLUMN3.
    EXPECT_EQ(Column(L"Column9").Width.Units, 3);
    EXPECT_EQ(Column(L"Column9").ContentCell->TextBox().ControlType(), QVControlType::FieldBox);
    for (const CDSColumn* column : Grid().Columns)
    {
        // A column and its title cell are shown or hidden together, whichever of them was hidden
        // in the template. Column8 was hidden itself, Column3 through its title cell, so only
        // Column7 and Column9 remain.
        EXPECT_EQ(column->Visible, column->Name == L"Column7" || column->Name == L"Column9");
        EXPECT_EQ(column->TitleCell->Visible, column->Visible);
    }
}

TEST_F(DetailGrid, IsBuiltUpByActionsAndUndoneToTheFirstTemplate)
{
    Load("{}");
    const std::string first = Saved();
    // The grid comes without columns or groups, so these steps make Column1, Column2, Group1 and
    // Group2.
    for (const auto action :
         {qvdaInsertDetailGrid, qvdaInsertColumn, qvdaInsertColumn, qvdaInsertGroup, qvdaInsertGroup})
        DoAction(action);
    // The rename makes 9 the highest number in use, so the group title cell inserted next is
    // Column10 and the column after it Column11. The title keeps the text Column2, since a rename
    // changes only the name.
    SetProperty(L"Column2", L"Name", L"Column9");
    InsertGroupTitleCell(Grid());
    DoAction(qvdaInsertColumn);
    EXPECT_EQ(Tree(), "Column1 Column9 Column10() Column11");
    EXPECT_EQ(Title(L"Column9").GetText(), L"Column2");
    // Columns and group title cells share one set of names, compared without case: COLUMN10
    // clashes with the group title cell Column10.
    EXPECT_THROW(SetProperty(L"Column1", L"Name", L"COLUMN10"), CQVException);

    // Index 0 is the outermost group, so its header moves before that of Group1 and its footer
    // behind.
    MoveObjectToIndex(Find(L"Group2"), 0);
    std::wstring order;
    // Top starts at the grid's own top, and each band must lie strictly below the one before it.
    // The two bands without a name, which leave a bare slash in the order, are the column title at
    // the start and the content between headers and footers.
    for (int top = BandTop(Grid()); const CDSDetailChildSectionBase* band : Grid().Bands())
    {
        EXPECT_LT(std::exchange(top, BandTop(*band)), BandTop(*band));
        order += band->Name + L'/';
    }
    EXPECT_EQ(order, L"/Group2/Group1//Group1/Group2/");

    DeleteObject(Find(L"Group2"));
    ExpectUndoAllGives(first);
}

// The band windows in the container: one for each section that it lists and the float section, and the grid's ruler.
int BandWindowCount(const CDesignerWnd& designer)
{
    int count = 0;
    for (HWND child = GetWindow(designer.BandContainer().Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        // Both class names fit with room to spare. GetClassNameW cuts a longer name to 15
        // characters, which can match neither of them.
        wchar_t name[16]{};
        GetClassNameW(child, name, std::size(name));
        count += std::wstring_view(name) == L"QVBand" || std::wstring_view(name) == L"QVRuler";
    }
    return count;
}

// A step that replaces the grid sets the old bands aside with their windows; the windows go with those bands.
TEST_F(DetailGrid, EachListedBandHasOneWindowAndAReplacedGridTakesItsWindowsAlong)
{
    LoadFile(kSample);
    const auto expectOneWindowEach = [&](const char* when) {
        // Fetched anew at each call, because an undo or redo may have replaced the grid and with
        // it the sections of the call before.
        const std::vector<CDSSectionBase*> sections = Designer().BandContainer().Sections();
        EXPECT_EQ(BandWindowCount(Designer()), std::ssize(sections) + 2) << when;
        // The total alone would also be right if one band had two windows and another had none.
        for (const CDSSectionBase* section : sections)
            EXPECT_TRUE(BandWindowOf(*section).Exists()) << when;
        EXPECT_TRUE(ColumnRulerOf(Grid()).Exists()) << when;
    };
    expectOneWindowEach("after the load");
    for (int step = 0; step < 2; ++step)
        DoAction(qvdaInsertColumn);
    expectOneWindowEach("after the insertions");
    Undo();
    expectOneWindowEach("after an undo");
    Redo();
    expectOneWindowEach("after a redo");
    DeleteObject(Grid());
    ASSERT_EQ(Report().DetailGrid(), nullptr);
    // The ruler has gone with the grid, so only the window of the float section is added to those
    // of the listed sections.
    EXPECT_EQ(BandWindowCount(Designer()), std::ssize(Designer().BandContainer().Sections()) + 1);
    Undo();
    expectOneWindowEach("after the deletion was undone");
}

// The text is recorded by a path into a title tree that later steps rebuild.
TEST_F(DetailGrid, OlderStepsFindTheirTitleCellAfterTheTreeWasRearranged)
{
    LoadFile(kSample);
    const std::string first = Saved();
    // With null for both places, Sales goes to the top level and in front of the others, as the
    // tree below shows.
    MoveTitleCell(Title(L"Sales"), nullptr, nullptr);
    SetTitleCellText(Title(L"Price"), L"Each");
    EXPECT_EQ(Tree(), "Sales(Quantity Price Amount) Region OrderNo Lines(Goods(Product Unit))");

    // Deleting a group title cell keeps its columns: Product and Unit move up into Lines, which
    // takes the depth from 3 to 2.
    DeleteGroupTitleCell(Title(L"Goods"));
    EXPECT_EQ(Grid().ColumnTitle().TitleDepth, 2);
    // Deleting a content cell takes the whole column with it, so the title cell that got the text
    // "Each" no longer exists when the undo begins. It has to be rebuilt before the older text
    // step can find it by its path.
    DeleteObject(*Column(L"Price").ContentCell);
    SetProperty(Title(L"Lines"), L"Name", L"Items");
    EXPECT_EQ(Tree(), "Sales(Quantity Amount) Region OrderNo Items(Product Unit)");
    ExpectUndoAllGives(first);
}

TEST_F(DetailGrid, LinksFollowRenamesAndComeBackAfterDeletions)
{
    LoadFile(kSample);
    const std::string first = Saved();
    SetProperty(Grid(), L"IsCrossTab", L"true");
    SetProperty(Grid().CrossTab(), L"HCrossFields", L"Unit;Region");
    SetProperty(Grid().CrossTab(), L"HorzSummary.HPercentColumns", L"OrderNo;Amount");
    // Puts the seven links into one text in a fixed order, with a bar between them: the group's
    // fields, its summary box for sorting, the columns a header occupies, the cross fields, the
    // percent columns, and the two alignments of controls. An empty link leaves its place between
    // the bars, so the position tells which one changed.
    const auto links = [&] {
        return Find<CDSGroup>(L"ByRegion").ByFields.Text() + L'|' + Find<CDSGroup>(L"ByRegion").SortSummaryBox.Text() +
               L'|' + Find<CDSGroup>(L"ByOrder").Header().OccupiedColumns.Text() + L'|' +
               Grid().CrossTab().HCrossFields.Text() + L'|' + Grid().CrossTab().HPercentColumns.Text() + L'|' +
               Find<CDSControl>(L"TotalAmount").AlignColumn.Text() + L'|' +
               Find<CDSControl>(L"Caption").AlignColumnEx.Text();
    };

    SetProperty(Column(L"OrderNo"), L"Name", L"No");
    // The type is given because a column is called Region too. The field is what the group and the
    // cross tab name, so their links change and the column keeps its name.
    SetProperty(Find<CDSField>(L"Region"), L"Name", L"Area");
    SetProperty(L"RegionAmount", L"Name", L"Sum");
    // One rename can reach several links: Area stands in the group and in the second place of the
    // cross fields, and No in the occupied and the percent columns. "(GridRight)" names no object,
    // so no rename or deletion touches it.
    const std::wstring renamed = L"Area|Sum|No|Unit;Area|No;Amount|Amount|(GridRight)";
    EXPECT_EQ(links(), renamed);

    DeleteObject(Find<CDSField>(L"Area"));
    DeleteObject(Find(L"Sum"));
    DeleteDetailColumn(Column(L"No"));
    DeleteDetailColumn(Column(L"Amount"));
    // A deletion takes out just the deleted name. Unit stays in the cross fields when Area goes,
    // whereas the percent columns have lost both No and Amount and are empty.
    EXPECT_EQ(links(), L"|||Unit|||(GridRight)");
    // Four deletions, four undos: each deletion must bring the object and the links to it back in
    // a single step.
    for (int step = 0; step < 4; ++step)
        Undo();
    EXPECT_EQ(links(), renamed);

    DeleteObject(Grid());
    ExpectUndoAllGives(first);
}

TEST_F(DetailGrid, AChangeOfUnitKeepsEverySize)
{
    // Every size differs from its neighbours in kind, and all are multiplied by 2.54: 0.5 becomes
    // 1.27, 2 becomes 5.08, 0.25 becomes 0.635 and 3 becomes 7.62.
    LoadGrid(R"("PageColumnSpacing": 0.5, "AppendBlankColWidth": 2, "Columns": [{"Name": "A", "Width": 1}],
        "ColumnTitle": {"Height": 1, "TitleCells": [{"Name": "G", "Height": 0.25}]},
        "Groups": [{"Name": "Group1", "Footer": {"Height": 3}}])");
    Report().SetUnit(QVUnit::Centimeter);
    EXPECT_DOUBLE_EQ(Grid().PageColumnSpacing.Units, 1.27);
    EXPECT_DOUBLE_EQ(Grid().AppendBlankColWidth, 5.08);
    EXPECT_DOUBLE_EQ(Column(L"A").Width.Units, 2.54);
    EXPECT_DOUBLE_EQ(Grid().ColumnTitle().Height.Units, 2.54);
    EXPECT_DOUBLE_EQ(Title(L"G").Height.Units, 0.635);
    EXPECT_DOUBLE_EQ(Grid().Groups[0].Footer().Height.Units, 7.62);
}

TEST_F(DetailGrid, UndoRestoresWhatASetterChangedBesidesItsOwnObject)
{
    LoadFile(kSample);
    // The change must show in the saved text, or an undo that does nothing would pass. A single
    // undo has to take back all of it, and the redo leaves the change in place for the checks that
    // follow each call.
    const auto expectUndone = [&](const std::function<void()>& change) {
        const std::string before = Saved();
        change();
        EXPECT_NE(Saved(), before);
        Undo();
        EXPECT_EQ(Saved(), before);
        Redo();
    };

    // One cell has a colour of its own, and one already has the band's new colour.
    Column(L"Unit").ContentCell->BackColor = RGB(0, 255, 0);
    Column(L"Price").ContentCell->BackColor = RGB(255, 255, 0);
    // The band hands its new colour on to the cells that followed the old one. Price was yellow
    // before, so an undo that gave the old colour back to every yellow cell would change Price as
    // well.
    expectUndone([&] {
        static_cast<CColorProperty&>(Property(Grid().ColumnContent(), L"BackColor"))
            .SetOn(Grid().ColumnContent(), RGB(255, 255, 0));
    });
    EXPECT_EQ(Column(L"Amount").ContentCell->BackColor, RGB(255, 255, 0));
    EXPECT_EQ(Column(L"Unit").ContentCell->BackColor, RGB(0, 255, 0));

    // The format set on the cell is stored in the field Price that it shows, so the undo has to
    // reach the field.
    expectUndone([&] { SetProperty(*Column(L"Price").ContentCell, L"Format", L"0.0"); });
    EXPECT_EQ(Find<CDSField>(L"Price").Format, L"0.0");

    // Visibility is passed on in both directions, from the column to its title cell here and from
    // the title cell to its column in the next step.
    expectUndone([&] { SetProperty(Column(L"Unit"), L"Visible", L"false"); });
    EXPECT_FALSE(Title(L"Unit").Visible);
    expectUndone([&] { SetProperty(Title(L"Price"), L"Visible", L"false"); });
    EXPECT_FALSE(Column(L"Price").Visible);

    // The field is found without regard to case and kept in its own spelling, "Price". Binding it
    // also sets the alignment of the text, which the same undo must restore.
    expectUndone([&] { SetContentCellDataField(*Column(L"Unit").ContentCell, L"price"); });
    EXPECT_EQ(Column(L"Unit").ContentCell->GetDataField(), L"Price");
    EXPECT_EQ(Column(L"Unit").ContentCell->TextBox().TextFormat.TextAlign, QVTextAlign::MiddleRight);

    expectUndone([&] { SetProperty(L"ByOrder", L"SortSummaryBox", L"OrderAmount"); });
}

TEST_F(DetailGrid, RefusesValuesBeyondTheirLimits)
{
    LoadFile(kSample);
    // The cases run in order on one report, and each accepted value stays set for the next ones.
    // Most rows take the last value inside a limit and one just beyond it; the others refuse names
    // that do not fit, such as Cost, or Lines, which is a group title cell and no column.
    const struct
    {
        CDSObject& Object;
        const wchar_t* Property;
        const wchar_t* Accepted;
        const wchar_t* Refused;
    } cases[] = {
        {Grid(), L"FixCols", L"20", L"21"},
        {Grid(), L"PageColumn.PageColumnCount", L"50", L"51"},
        {Grid(), L"PageColumn.PageColumnCount", L"1", L"0"},
        {Grid(), L"PageColumn.PageColumnSpacing", L"5", L"5.01"},
        {Grid(), L"PrintAdapt.PrintAdaptRFCStep", L"10", L"11"},
        {Grid().ColumnContent(), L"RowsPerPage", L"200", L"-1"},
        {Column(L"Unit"), L"Width", L"21", L"21.1"},
        {Column(L"Unit"), L"Width", L"0", L"-0.001"},
        {*Column(L"Unit").ContentCell, L"DataField", L"Price", L"Cost"},
        {Find(L"ByRegion"), L"ByFields", L"Region desc;Unit", L"Region;Cost"},
        {Find(L"ByRegion"), L"SortSummaryBox", L"RegionQuantity", L"RegionLabel"},
        {Find(L"ByRegion"), L"SortSummaryBox", L"", L"OrderAmount"},
        {Find<CDSGroup>(L"ByOrder").Header(), L"GroupCellMerged.OccupiedColumns", L"Region;OrderNo", L"Lines"},
    };
    for (const auto& [object, property, accepted, refused] : cases)
    {
        SCOPED_TRACE(ToUtf8(property));
        EXPECT_NO_THROW(SetProperty(object, property, accepted));
        // Taken after the accepted value, since a refusal must leave that value whole.
        // "Region;Cost" starts with a valid field, yet the group must keep "Region desc;Unit".
        const std::string before = Saved();
        EXPECT_THROW(SetProperty(object, property, refused), CQVException);
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(DetailGrid, OffersOnlyThePropertiesThatApply)
{
    LoadFile(kSample);
    // The first object supplies the property, but its visibility is worked out for the whole
    // selection. ComputeVisibility has to run first, because GetVisibility only reads the result.
    const auto applies = [](const wchar_t* path, const ObjectList& selection) {
        CPropertyBase& property = Property(*selection.front(), path);
        property.ComputeVisibility(selection);
        return property.GetVisibility() == PropertyVisibility::Editable;
    };
    const auto content = [&](const wchar_t* name) { return Column(name).ContentCell; };
    CDSGroup& byRegion = Find<CDSGroup>(L"ByRegion");
    CDSGroup& byOrder = Find<CDSGroup>(L"ByOrder");

    EXPECT_TRUE(applies(L"Format", {content(L"Price"), content(L"Amount")}));
    EXPECT_FALSE(applies(L"Format", {content(L"Price"), content(L"Quantity")}));
    EXPECT_FALSE(applies(L"Format", {content(L"Unit")}));
    // One free cell in the selection is enough to withdraw the format and the data field from all
    // of it.
    SetProperty(*content(L"Amount"), L"FreeCell", L"true");
    EXPECT_FALSE(applies(L"Format", {content(L"Price"), content(L"Amount")}));
    EXPECT_FALSE(applies(L"DataField", {content(L"Price"), content(L"Amount")}));
    // The first object of a selection decides here: the same kind of pair gives the opposite
    // answer when a column's title cell comes before the group's.
    EXPECT_TRUE(applies(L"Height", {&Title(L"Goods"), &Title(L"Unit")}));
    EXPECT_FALSE(applies(L"Height", {&Title(L"Unit"), &Title(L"Goods")}));

    EXPECT_FALSE(applies(L"HCrossPeriod.BeginDateParameter", {&Grid().CrossTab()}));
    Grid().CrossTab().HCrossPeriodType = QVPeriodType::Day;
    EXPECT_TRUE(applies(L"HCrossPeriod.BeginDateParameter", {&Grid().CrossTab()}));

    // ByOrder is offered this property on its own further down, but not together with another
    // group.
    EXPECT_FALSE(applies(L"SortSummaryBox", {&byRegion, &byOrder}));
    EXPECT_TRUE(applies(L"GroupCellMerged.OccupyColumn", {&byRegion.Header()}));
    EXPECT_FALSE(applies(L"GroupCellMerged.VAlign", {&byRegion.Header()}));
    EXPECT_FALSE(applies(L"NewPageColumn", {&byOrder.Header()}));
    const std::pair<const wchar_t*, CDSObject*> notForPageGroups[] = {
        {L"ByFields", &byOrder},
        {L"SortAsc", &byOrder},
        {L"SortSummaryBox", &byOrder},
        {L"GroupCellMerged.OccupyColumn", &byOrder.Header()},
        {L"GroupCellMerged.VAlign", &byOrder.Header()},
        {L"GroupKeepTogether", &byOrder.Header()},
        {L"NewPage", &byOrder.Footer()},
        {L"NewPageColumn", &byOrder.Footer()},
        {L"RepeatOnPage", &byOrder.Footer()},
    };
    // The pass with false shows that each property is offered to an ordinary group, so that the
    // pass with true can put its absence down to PageGroup.
    for (const bool pageGroup : {false, true})
    {
        byOrder.PageGroup = pageGroup;
        for (const auto& [path, object] : notForPageGroups)
            EXPECT_EQ(applies(path, {object}), !pageGroup) << ToUtf8(path);
    }
}

// A content cell takes only fields; a title cell anything else, as its text.
TEST_F(DetailGrid, CellsTakeTheDroppedItemsThatSuitThem)
{
    LoadGrid(R"("Recordset": {"Fields": [{"Name": "Qty", "Type": 2}]}, "Columns": [{"Name": "A"}])",
             R"("Parameters": [{"Name": "Due"}])");
    const std::string first = Saved();
    CDSObject& field = Find<CDSField>(L"Qty");
    CDSObject& parameter = Find(L"Due");
    CDSColumnContentCell& content = *Column(L"A").ContentCell;
    const POINT point = RectCenter(content.CellRect());
    EXPECT_FALSE(content.DropItem(parameter, point, true));
    EXPECT_FALSE(Title(L"A").DropItem(field, point, true));

    // The explorer drops at a point of the screen, which the band container hands to the band under it.
    const POINT onScreen = BandWindowOf(Grid().ColumnContent()).ToScreen(Designer().Settings().Zoomed(point));
    // The point is zoomed first and then taken from the band's window to the screen, so the
    // container has to undo both to find the cell.
    EXPECT_TRUE(Designer().BandContainer().DropExplorerItem(field, onScreen, false));
    EXPECT_EQ(content.GetDataField(), L"Qty");
    EXPECT_EQ(content.TextBox().TextFormat.TextAlign, QVTextAlign::MiddleRight);
    EXPECT_TRUE(Title(L"A").DropItem(parameter, point, false));
    EXPECT_EQ(Title(L"A").GetText(), parameter.GetReferenceText());
    ExpectUndoAllGives(first);
}

TEST_F(DetailGrid, CellsTakeOnlyTheControlsThatCanPrintThere)
{
    LoadFile(kSample);
    CDSGroupHeader& header = Find<CDSGroup>(L"ByOrder").Header();
    EXPECT_FALSE(Title(L"Unit").CanHoldControlType(QVControlType::SubReport));
    EXPECT_FALSE(Column(L"Unit").ContentCell->CanHoldControlType(QVControlType::SummaryBox));
    EXPECT_TRUE(header.Cell().CanHoldControlType(QVControlType::StaticBox));
    // Sets both flags at once; each turns round one of the answers above, the first for the
    // content cell and the second for the header's cell.
    Grid().IsCrossTab = header.SameAsColumn = true;
    EXPECT_TRUE(Column(L"Unit").ContentCell->CanHoldControlType(QVControlType::SummaryBox));
    EXPECT_FALSE(header.Cell().CanHoldControlType(QVControlType::StaticBox));

    // The footer of a group with no settings refuses a static box from the start, unlike the
    // header of ByOrder above.
    LoadGrid(R"("Groups": [{}])");
    EXPECT_FALSE(Grid().Groups[0].Footer().Cell().CanHoldControlType(QVControlType::StaticBox));
}
}
}
