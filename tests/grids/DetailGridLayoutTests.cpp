// Where the cells of the detail grid lie, how it scrolls, what its bands draw, and resizing columns with the mouse.
#include "designer/bands/BandWindowView.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/layout/BandCaptions.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "grids/DetailGridFixture.h"
#include "grids/detail/DSCrossTab.h"
#include "model/controls/DSControl.h"
#include "support/draw/UiGlobals.h"

namespace QVTest
{
namespace
{
using DetailGridLayout = DetailGridTest;
using ScreenScale = DetailGridTest;

// A design width of 240 pixels, and columns of 96.
const std::string kNarrowPage = R"("AlignToGrid": false,
    "Printer": {"PaperSize": 256, "PaperWidth": 2.5, "PaperLength": 11, "LeftMargin": 0, "RightMargin": 0})";
// Three columns of 96 pixels make 288, which is 48 more than the narrow page has.
const std::string kThreeColumns = R"("Border": {"Styles": 0},
    "Columns": [{"Name": "A", "Width": 1}, {"Name": "B", "Width": 1}, {"Name": "C", "Width": 1}])";

TEST_F(DetailGridLayout, TitleCellsSpanTheColumnsBelowThem)
{
    LoadGrid(kThreeColumns + R"(, "ColLine": {"Width": 1.4}, "ColumnTitle": {"Height": 0.635, "TitleCells": [
        {"Column": "A"}, {"Name": "G", "Height": 0.3125, "TitleCells": [
            {"Name": "H", "TitleCells": [{"Column": "B"}]}, {"Column": "C"}]}]})");
    const std::string first = Saved();
    // The loaded height, 0.635 * 96 = 60.96, is rounded to 61. Entered as a property, 0.645 would
    // be 61.92 but becomes 60, the height from which the rectangles below follow.
    ASSERT_EQ(Grid().ColumnTitle().Height.Pixels, 61);
    SetProperty(Grid().ColumnTitle(), L"Height", L"0.645");
    EXPECT_EQ(Grid().ColumnTitle().Height.Pixels, 60);

    // A has no group above it and takes the full height, less one pixel for the line. G has 0.3125
    // * 96 = 30 pixels and spans B and C, from 96 to 286. Of the 30 pixels left, C takes the lot,
    // while H takes 20 and leaves 10 to its child B. Across, cells end two pixels before the next
    // column, which is the room for the column line.
    EXPECT_EQ(Title(L"A").CellRect(), (RECT{0, 0, 94, 59}));
    EXPECT_EQ(Title(L"G").CellRect(), (RECT{96, 0, 286, 29}));
    EXPECT_EQ(Title(L"H").CellRect(), (RECT{96, 30, 190, 49}));
    EXPECT_EQ(Title(L"B").CellRect(), (RECT{96, 50, 190, 59}));
    EXPECT_EQ(Title(L"C").CellRect(), (RECT{192, 30, 286, 59}));
    EXPECT_EQ(Column(L"C").ContentCell->CellRect().left, 192);
    ExpectUndoAllGives(first);
}

TEST_F(DetailGridLayout, GroupBandsMaySpanThePageColumns)
{
    for (const bool spanning : {false, true})
    {
        LoadGrid(kThreeColumns + R"(, "Groups": [{}], "PageColumnSpacing": 0.25, "PageColumnGroupNA": )" +
                     (spanning ? "true" : "false"),
                 kNarrowPage);
        SetProperty(Grid(), L"PageColumn.PageColumnCount", L"3");
        // Two gaps of 24 pixels leave 240 - 48 = 192 for three page columns, hence 64 each. A
        // group band that spans them has the full 240.
        EXPECT_EQ(RectWidth(BandWindowOf(Grid().ColumnContent()).Bounds()), 64);
        EXPECT_EQ(RectWidth(BandWindowOf(Grid().Groups[0].Header()).Bounds()), spanning ? 240 : 64);
        // Without spanning, the header's cell still reaches across the three detail columns, 288
        // less one for the line, although its window shows just 64 pixels.
        EXPECT_EQ(Grid().Groups[0].Header().Cell().CellRect().right, spanning ? 240 : 287);
    }
}

// The current column is the one at the left edge. Going back from A wraps round to C, which ends
// at 288 and doesn't fit into 240. Scrolling by one column puts B at 0 and C at 96, which is
// enough. Going on from C wraps to A and scrolls back.
TEST_F(DetailGridLayout, ScrollsByWholeColumnsToTheSelectedCell)
{
    ThrowIfFailed(Control().put_AsDetailGridWidth(VARIANT_FALSE));
    LoadGrid(kThreeColumns, kNarrowPage);
    Column(L"A").ContentCell->SelectPrevCell();
    EXPECT_TRUE(Column(L"C").ContentCell->IsSelected());
    EXPECT_EQ(Grid().CurrentColumn(), 1);
    EXPECT_EQ(Title(L"B").CellRect().left, 0);
    Column(L"C").ContentCell->SelectNextCell();
    EXPECT_EQ(Grid().CurrentColumn(), 0);

    // A column can't be wider than the page, so 1000 becomes 240. B then fits only when it starts
    // at the left edge, which makes it the current column.
    SetColumnWidth(Column(L"B"), 1000);
    EXPECT_EQ(Column(L"B").Width.Pixels, 240);
    Title(L"B").Select();
    EXPECT_EQ(Grid().CurrentColumn(), 1);

    // An index beyond the end is brought into range. As columns are deleted, the index follows
    // down: 1 with two columns left, 0 with one, and 0 for the empty grid as well.
    Grid().SetCurrentColumn(99);
    for (const int expected : {1, 0, 0})
    {
        DeleteDetailColumn(Grid().Columns[0]);
        EXPECT_EQ(Grid().CurrentColumn(), expected);
    }
}

TEST_F(DetailGridLayout, AColumnIsResizedOnItsEdgeAndOnTheRuler)
{
    LoadGrid(kThreeColumns + R"(, "ColumnContent": {"Height": 0.25},
        "ColumnTitle": {"Height": 0.5, "TitleCells": [
            {"Name": "G", "TitleCells": [{"Column": "A"}, {"Column": "B"}]}]})",
             R"("AlignToGrid": false,
        "PageFooter": {"Controls": [{"ControlType": 1, "Name": "Box", "AlignColumn": "C"}]})");
    const std::string first = Saved();
    // A's cell ends at 95, and the edge can be grabbed from three pixels before that up to, but
    // not including, three pixels after it: 92 to 97.
    for (const auto& [x, hits] : {std::pair{91, false}, {92, true}, {97, true}, {98, false}})
        EXPECT_EQ(Grid().ColumnContent().HitTestColumnEdge({x, 10}) != nullptr, hits) << x;

    // The new width is the pointer's position less the column's left side, and the mouse positions
    // are in unzoomed pixels. Dragging to 120 makes A 120 wide; B then starts at 120, and dragging
    // its edge to 180 leaves it 60.
    Designer().SetZoom(1.5);
    MouseOn(Grid().ColumnContent()).Drag({95, 10}, {120, 10});
    EXPECT_EQ(Column(L"A").Width.Pixels, 120);
    MouseOn(Grid().ColumnTitle()).Drag({215, 10}, {180, 10});
    EXPECT_EQ(Column(L"B").Width.Pixels, 60);
    // The box is aligned to C and moves along with it, to 120 + 60.
    EXPECT_EQ(Find<CDSControl>(L"Box").Left.Pixels, 180);

    Designer().SetZoom(1);
    Mouse(ColumnRulerOf(Grid())).Drag({119, 12}, {100, 12});
    EXPECT_EQ(Column(L"A").Width.Pixels, 100);

    const BandMouse mouse = MouseOn(Grid().ColumnContent());
    mouse.Down({159, 10});
    mouse.Move({200, 10});
    // Losing the capture cancels the drag, so the button's release afterwards changes nothing and
    // B keeps its 60 pixels.
    ReleaseCapture();
    mouse.Up({200, 10});
    EXPECT_EQ(Column(L"B").Width.Pixels, 60);
    // Position 20 lies left of B's own start at 100. The width stops at zero instead of becoming
    // negative.
    mouse.Drag({159, 10}, {20, 10});
    EXPECT_EQ(Column(L"B").Width.Pixels, 0);
    ExpectUndoAllGives(first);
}

// A column's edge is as easy to grab and its drag as easy to see as a band's edge, on every screen.
TEST_F(ScreenScale, AColumnEdgeGrowsWithTheScreen)
{
    LoadGrid(kThreeColumns + R"(, "ColumnContent": {"Height": 0.5})", R"("AlignToGrid": false)");
    CDSColumnContent& content = Grid().ColumnContent();
    // The reach is in pixels of the screen, as a band's edge's is, whatever the zoom.
    const int reach = ScaleToScreen(3);
    // Zoom 1 comes last, so that the drag further down runs with unzoomed positions.
    for (const double zoom : {0.5, 2.0, 1.0})
    {
        Designer().SetZoom(zoom);
        // The hit test takes zoomed positions, so the edge must be zoomed as well, while the reach
        // around it stays the same.
        const int edge = Designer().Settings().Zoomed(Column(L"A").ContentCell->CellRect().right);
        for (const auto& [x, hits] : {std::pair{edge - reach - 1, false},
                                      {edge - reach, true},
                                      {edge + reach - 1, true},
                                      {edge + reach, false}})
            EXPECT_EQ(content.HitTestColumnEdge({x, 10}) != nullptr, hits) << zoom << ": " << x - edge;
    }
    const int edge = Column(L"A").ContentCell->CellRect().right;

    // The picture before the drag is the reference: what differs from it while the button is down
    // is the line that marks the new edge.
    const Image before = Screenshot(content);
    const BandMouse mouse = MouseOn(content);
    mouse.Down({edge, 10});
    mouse.Move({edge + 20, 10});
    const Image dragging = Screenshot(content);
    mouse.Up({edge + 20, 10});
    int line = 0;
    // Looks at 20 pixels around the pointer in a single row of the band, so the count of changed
    // pixels is the width of the line.
    for (int x = edge + 10; x < edge + 30; ++x)
        line += dragging.At(x, 20) != before.At(x, 20) ? 1 : 0;
    EXPECT_EQ(line, ScaleToScreen(2));
}

TEST_F(DetailGridLayout, AnEmptyGroupTitleCellLeavesTheEdgeBesideItToItsColumn)
{
    LoadGrid(kThreeColumns + R"(, "ColumnTitle": {"Height": 0.5, "TitleCells": [
        {"Column": "A"}, {"Name": "Empty"}, {"Column": "B"}, {"Column": "C"}]})",
             R"("AlignToGrid": false)");
    // The group has no children and so no width. It lies between A and B, with its edge where A's
    // is, and the drag there must reach A's column and not the empty cell.
    ASSERT_LE(RectWidth(Title(L"Empty").CellRect()), 0);
    MouseOn(Grid().ColumnTitle()).Drag({95, 10}, {120, 10});
    EXPECT_EQ(Column(L"A").Width.Pixels, 120);
}

TEST_F(DetailGridLayout, GroupBandsDrawTheirLinesTheBorderAndTheOccupiedColumns)
{
    LoadGrid(R"("Columns": [{"Name": "A", "Width": 1}, {"Name": "B", "Width": 1}], "ColLine": {"Color": "#FF0000"},
        "RowLine": {"Color": "#00FF00"}, "Border": {"InnerStyles": 4, "InnerPen": {"Color": "#0000FF"}},
        "Groups": [{"Header": {"Height": 0.25, "BackColor": "#FFFF00", "OccupyColumn": true, "SameAsColumn": false,
                               "OccupiedColumns": "B"}}])",
             kNarrowPage + R"(, "ShowGrid": false)");
    CDSGroupHeader& header = Grid().Groups[0].Header();
    const Image image = Screenshot(header);
    // The border takes the pixel at 0, so the columns start at 1 and the last column line is at 1
    // + 192 - 1 = 192. No red is found at 96, as A isn't occupied. The header is 24 high and its
    // bottom pixel row belongs to the row line, so the red and the yellow end at 23.
    EXPECT_EQ(image.BoundsOf(RGB(255, 0, 0)), (RECT{192, 0, 193, 23}));
    EXPECT_EQ(image.BoundsOf(RGB(0, 255, 0)), (RECT{1, 23, 193, 24}));
    EXPECT_EQ(image.BoundsOf(RGB(0, 0, 255)), (RECT{236, 0, 237, 24}));
    EXPECT_EQ(image.BoundsOf(RGB(255, 255, 0)), (RECT{97, 0, 192, 23}));
    // The part over A, which the header doesn't occupy, is filled with grey instead of its back
    // colour. Turning on PageGroup puts an end to this, and the back colour appears there too.
    EXPECT_EQ(image.At(50, 10), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(image.At(0, 10), RGB(0, 0, 0));
    EXPECT_EQ(image.At(239, 10), RGB(0, 0, 0));

    SetProperty(Grid().Groups[0], L"PageGroup", L"true");
    EXPECT_EQ(Screenshot(header).At(50, 10), RGB(255, 255, 0));

    // The gaps of a dashed line are white whatever the grid's colour; a shadow stands right of the border.
    LoadGrid(R"("Columns": [{"Name": "A", "Width": 1}], "BackColor": "#C0C0C0", "ColLine": {"Color": "#FF0000",
        "Style": 1}, "Border": {"Shadow": true, "ShadowColor": "#0000FF"}, "Groups": [{}])",
             kNarrowPage + R"(, "ShowGrid": false)");
    const Image dashed = Screenshot(Grid().Groups[0].Header());
    const int bottom = dashed.Bounds().bottom;
    const RECT line{96, 0, 97, bottom - 1};
    EXPECT_EQ(dashed.BoundsOf(RGB(255, 0, 0)).left, 96);
    EXPECT_GT(dashed.CountInk(line, RGB(255, 0, 0)), 0);
    // CountInk counts the pixels that differ from the given colour. The left side is thus the
    // number of pixels that aren't red and the right side the number of white ones; if they are
    // equal, the gaps contain no other colour.
    EXPECT_EQ(dashed.CountInk(line, RGB(255, 0, 0)), RectHeight(line) - dashed.CountInk(line, kWhite));
    // The shadow takes the last four pixels of the 240, which moves the border's right line from
    // 239 to 235.
    EXPECT_EQ(dashed.BoundsOf(RGB(0, 0, 255)), (RECT{236, 0, 240, bottom}));
    EXPECT_EQ(dashed.At(235, 10), RGB(0, 0, 0));
}

// On the page the title may follow the group headers, and it moves there at once.
TEST_F(DetailGridLayout, ThePageShowsTheTitleWhereItRepeats)
{
    LoadGrid(kThreeColumns + R"(, "Groups": [{}, {}])");
    Designer().SetViewMode(qvvmInPageDesign);
    // Measures against the header of the second group, the lower of the two, so true means that
    // the title comes after both.
    const auto titleFollowsGroups = [&] { return BandTop(Grid().ColumnTitle()) > BandTop(Grid().Groups[1].Header()); };
    EXPECT_FALSE(titleFollowsGroups());
    for (const auto& [style, follows] : {std::pair{L"OnGroupHeader", true}, {L"OnPage", false}})
    {
        SetProperty(Grid().ColumnTitle(), L"RepeatStyle", style);
        EXPECT_EQ(titleFollowsGroups(), follows) << ToUtf8(style);
    }
    // Takes back the change to OnPage alone, so the title has to return below the headers.
    Undo();
    EXPECT_TRUE(titleFollowsGroups());
}

class DetailGridPanes : public DetailGridTest
{
public:
    DetailGridPanes() : DetailGridTest(kAllBits) {}
};

TEST_F(DetailGridPanes, EveryCellOfTheSampleShowsItsText)
{
    LoadFile(kSample);
    // The marks of the design grid would count as ink and let a cell without text pass.
    SetProperty(Report(), L"ShowGrid", L"false");
    for (CDSColumnSection* band :
         std::initializer_list<CDSColumnSection*>{&Grid().ColumnTitle(), &Grid().ColumnContent()})
    {
        const Image image = Screenshot(*band);
        for (const CDSCellRoot* cell : band->Cells)
        {
            // Leaves out the outermost pixel column on both sides of the band, so that the grid's
            // border isn't taken for text, and limits a cell that runs out of the picture to the
            // part that shows.
            const RECT shown = Intersection(cell->CellRect(), Inflated(image.Bounds(), -1, 0));
            EXPECT_GT(image.CountInk(shown, cell->BackColor), 0) << ToUtf8(cell->GetName());
        }
    }
    Title(L"Sales").Select();
    PumpMessages();
    Screenshot().Keep(L"DetailGrid");
    Designer().SetViewMode(qvvmInPageDesign);
    PumpMessages();
    Screenshot().Keep(L"DetailGridPage");
}

TEST_F(DetailGridPanes, TheExplorerShowsWhatIsInserted)
{
    // Messages are pumped between the selection and the question, so that the explorer has handled
    // what the selection sent before it is asked.
    const auto shownInExplorer = [&](CDSObject& object) {
        object.Select();
        PumpMessages();
        return Designer().Explorer()->GetSelectedObject() == &object;
    };
    DoAction(qvdaInsertDetailGrid);
    EXPECT_TRUE(shownInExplorer(Grid()));
    DoAction(qvdaInsertColumn);
    EXPECT_TRUE(shownInExplorer(Column(L"Column1")));
    EXPECT_TRUE(shownInExplorer(Title(L"Column1")));
    DoAction(qvdaInsertGroup);
    EXPECT_TRUE(shownInExplorer(Grid().Groups[0].Footer()));

    SetProperty(Grid(), L"IsCrossTab", L"true");
    EXPECT_TRUE(shownInExplorer(Grid().CrossTab()));
    Undo();
    // The cross tab object can still be reached after the undo, but the grid is no longer a cross
    // tab, so selecting the object must not make it the explorer's selection.
    EXPECT_FALSE(shownInExplorer(Grid().CrossTab()));
}
}
}
