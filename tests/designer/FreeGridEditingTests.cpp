// The mouse, the actions and the menu inside a free grid.
#include "designer/Editing.h"
#include "designer/actions/MenuCommands.h"
#include "designer/quickedit/QuickEditor.h"
#include "grids/free/DSFreeGrid.h"
#include "resources/dialogs/Editing.h"

namespace QVTest
{
namespace
{
// LoadGrid puts a grid named "Grid" and, outside it, a box named "B" into the band. The cells with
// "a" and "b" let a test see where a cell has moved. The helpers look the grid up at each call, so
// they stay usable after a reload.
class FreeGridEditing : public EditingTest
{
public:
    // Three columns of 96 pixels and three rows of 24. The last cell is free and holds a box.
    void LoadGrid(const std::string& counts = R"("ColumnCount": 3, "RowCount": 3)")
    {
        // Makes a cell whose text box fills it. The text ends in a comma because the free cell
        // always comes after it in the list.
        const auto text = [](const std::string& key, const std::string& value) {
            return "{" + key + R"(, "Controls": [{"ControlType": 8, "Dock": 5, "Text": ")" + value + "\"}]}, ";
        };
        // The three columns and rows stay listed when `counts` asks for more, and the others then
        // get no size from the template.
        const std::string parts = ", " + counts + R"(,
            "Columns": [{"Column": 1, "Width": 1}, {"Column": 2, "Width": 1}, {"Column": 3, "Width": 1}],
            "Rows": [{"Row": 1, "Height": 0.25}, {"Row": 2, "Height": 0.25}, {"Row": 3, "Height": 0.25}],
            "Cells": [)" + text(R"("Row": 1, "Column": 1)", "a") +
                                  text(R"("Row": 2, "Column": 2)", "b") +
                                  R"({"Row": 3, "Column": 3, "FreeCell": true, "Controls": [)" +
                                  Box("Inner", {40, 4, 80, 20}) + "]}]";
        // The grid is 289 by 73 pixels: three columns of 96 and three rows of 24, and one pixel
        // more each way. B starts at 400, well to the right of its edge at 305.
        Load(
            ReportWith({Box("Grid", {16, 16, 305, 89}, QVControlType::FreeGrid, parts), Box("B", {400, 16, 440, 40})}));
        FocusLayout();
    }

    CDSFreeGrid& Grid() const { return Find<CDSFreeGrid>(L"Grid"); }
    // Also answers for a cell that the template does not list, such as (1, 2).
    CDSFreeGridCell& Cell(int row, int column) const { return Grid().GetOrCreateCellAt(row, column); }
    // A point in the band, 20 pixels right of and 12 below the start of the cell. That is half the
    // height of a row of 24, and in the cell (3, 3) it is empty ground, since Inner starts at 40.
    POINT In(int row, int column) const { return {Grid().Column(column).Start + 20, Grid().Row(row).Start + 12}; }
};

// Runs its tests once for each zoom. They give the same coordinates every time, so an error in
// converting between screen and design shows at 0.5 or 2.0.
class FreeGridAtZoom : public FreeGridEditing, public testing::WithParamInterface<double>
{
public:
    FreeGridAtZoom() { Designer().SetZoom(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Zooms, FreeGridAtZoom, testing::Values(0.5, 1.0, 2.0));

TEST_P(FreeGridAtZoom, IsCreatedAndTakesControls)
{
    Load(ReportWith({}));
    Controller().PrepareInsertControl(QVControlType::FreeGrid);
    ExpectOneStep([&] { OnBand().Drag({16, 16}, {200, 100}); });
    // The new grid is open for editing at once, so a control can go into its cells without another
    // click.
    EXPECT_EQ(Controller().EditedFreeGrid(), &Find(L"FreeGrid1"));

    LoadGrid();
    Controller().PrepareInsertControl(QVControlType::Line);
    // The cell (2, 2) is not a free one, so the designer asks before it takes a control. The
    // answer is arranged before the click, because the box is modal and the click would not return
    // without one.
    ExpectMessageBox(L"自由格", IDYES);
    ExpectOneStep([&] { OnBand().Click(In(2, 2)); });
    EXPECT_EQ(Find(L"Line1").Parent(), &Cell(2, 2));
    EXPECT_EQ(Controller().EditedFreeGrid(), nullptr);
}

TEST_P(FreeGridAtZoom, DragsMoveTheGridItsLinesAndItsTracks)
{
    LoadGrid();
    Grid().Select();
    // The grid is taken by its top edge and moves by 20 and 30 pixels, from (16, 16) to (36, 46).
    // Neither number is a multiple of 8, so the move does not snap to the design grid.
    ExpectOneStep([&] { OnBand().Drag({24, 16}, {44, 46}); });
    EXPECT_EQ(RectOf(L"Grid").left, 36);
    EXPECT_EQ(RectOf(L"Grid").top, 46);

    // The line at the right of a column, at the height of row 2. It is worked out at each call, as
    // the drags before have moved the grid and its lines.
    const auto lineOf = [&](int column) { return POINT{Grid().Column(column).End(), In(2, 1).y}; };
    ExpectOneStep([&] { OnBand().Drag(lineOf(1), {lineOf(1).x - 30, 150}); });
    // 96 less 30 is 66. One pixel of tolerance allows for the rounding at other zooms.
    EXPECT_NEAR(Grid().Column(1).Size.Pixels, 66, 1);
    ExpectOneStep([&] {
        OnBand().Down({In(1, 2).x, Grid().Row(2).End()});
        OnBand().Move({20, 150});
        OnBand().Up({20, 5000});
    });
    // The mouse is released at 5000, but the row stops at 864 pixels. That equals the paper's 11
    // inches less the two margins of 1. The undo that follows brings the row back to its former
    // height, which the later drags rely on.
    EXPECT_EQ(Grid().Row(2).Size.Pixels, 9 * 96);
    Undo();

    // Pressed on the top edge over column 2 and dropped to the right of the grid, which makes it
    // the last column: "b" goes from (2, 2) to (2, 3). The next drag takes row 2 by the left edge
    // above row 1, and "b" ends in (1, 3).
    ExpectOneStep([&] { OnBand().Drag({In(1, 2).x, Grid().Row(1).Start}, {500, 100}); });
    EXPECT_EQ(Cell(2, 3).GetCellText(), L"b");
    ExpectOneStep([&] { OnBand().Drag({Grid().Column(1).Start, In(2, 1).y}, {40, 2}); });
    EXPECT_EQ(Cell(1, 3).GetCellText(), L"b");

    // The mouse ends left of where the column starts, and the width must stop at 0 instead of
    // turning negative.
    ExpectOneStep([&] { OnBand().Drag(lineOf(2), {2, 100}); });
    EXPECT_EQ(Grid().Column(2).Size.Pixels, 0);
}

TEST_F(FreeGridEditing, ADraggedRangeIsMergedAndSplit)
{
    LoadGrid();
    // Dragged from the lower right to the upper left, so the range must not depend on the
    // direction. It covers two rows and two columns, hence 4 cells.
    OnBand().Drag(In(2, 2), In(1, 1));
    EXPECT_EQ(Selection().Count(), 4);
    EXPECT_FALSE(IsEnabled(qvdaFreeGridCellSplit));
    Screenshot(Grid()).Keep(L"free-grid-range");
    // The cell (2, 2) holds a text that the merge would hide.
    ExpectMessageBox(L"保存时丢失", IDCANCEL);
    ExpectNoStep([&] { DoAction(qvdaFreeGridCellMerge); });
    EXPECT_EQ(Selection().Count(), 4);
    ExpectMessageBox(L"保存时丢失", IDOK);
    ExpectOneStep([&] {
        DoAction(qvdaFreeGridCellMerge);
        // Checked inside the callback, right after the merge, before ExpectOneStep undoes and
        // redoes it.
        EXPECT_EQ(Selection().Single(), &Cell(1, 1));
    });
    EXPECT_EQ(Cell(1, 1).LastKey(), (FreeGridCellKey{2, 2}));

    OnBand().Drag(In(1, 3), In(1, 1));
    // Three cells were dragged over, but (1, 1) now reaches down to (2, 2). The range grows to
    // take it in whole: two rows of three columns, 6 cells, counting those under the span.
    EXPECT_EQ(Selection().Count(), 6);
    Cell(1, 1).Select();
    // The merged cell and (1, 3) make no rectangle, as (2, 3) is missing, so there is nothing to
    // merge or copy.
    Cell(1, 3).Select(true);
    EXPECT_FALSE(IsEnabled(qvdaFreeGridCellMerge) || IsEnabled(qvdaEditCopy));

    Cell(1, 1).Select();
    ExpectOneStep([&] {
        DoAction(qvdaFreeGridCellSplit);
        EXPECT_EQ(Selection().Count(), 4);
    });
    // The first undo takes back the split and the second the merge. The text "b" comes back with
    // them, although the merge had dropped it.
    Undo();
    Undo();
    EXPECT_EQ(Cell(2, 2).GetCellText(), L"b");

    // The free cell (3, 3) holds a box; the empty cells (1, 2) and (1, 3) merge without a question.
    Cell(2, 3).Select();
    Cell(3, 3).Select(true);
    ExpectMessageBox(L"保存时丢失", IDCANCEL);
    ExpectNoStep([&] { DoAction(qvdaFreeGridCellMerge); });
    Cell(1, 2).Select();
    Cell(1, 3).Select(true);
    ExpectOneStep([&] { DoAction(qvdaFreeGridCellMerge); });
}

TEST_F(FreeGridEditing, ColumnsAndRowsAreInsertedMovedAndDeleted)
{
    // One action tried on the middle column or row. Count is the number of columns or rows
    // afterwards. Middle is left empty when the cell with "b" is deleted.
    struct Case
    {
        QVDesignerAction Action;
        Axis Direction;
        int Count;
        std::optional<FreeGridCellKey> Middle; // Where the middle cell ends up.
    };
    const Case cases[] = {
        {qvdaFreeGridColumnInsertLeft, Axis::X, 4, {{2, 3}}}, {qvdaFreeGridColumnInsertRight, Axis::X, 4, {{2, 2}}},
        {qvdaFreeGridColumnMoveLeft, Axis::X, 3, {{2, 1}}},   {qvdaFreeGridColumnMoveRight, Axis::X, 3, {{2, 3}}},
        {qvdaFreeGridRowInsertUp, Axis::Y, 4, {{3, 2}}},      {qvdaFreeGridRowInsertDown, Axis::Y, 4, {{2, 2}}},
        {qvdaFreeGridRowMoveUp, Axis::Y, 3, {{1, 2}}},        {qvdaFreeGridRowMoveDown, Axis::Y, 3, {{3, 2}}},
        {qvdaFreeGridColumnDelete, Axis::X, 2, {}},           {qvdaFreeGridRowDelete, Axis::Y, 2, {}},
    };
    for (const auto& [action, direction, count, middle] : cases)
    {
        for (const bool byCell : {false, true})
        {
            SCOPED_TRACE(testing::Message() << action << " " << byCell);
            // Every case starts from a fresh grid, so the expected positions do not depend on the
            // cases before.
            LoadGrid();
            (byCell ? static_cast<CDSObject&>(Cell(2, 2)) : Grid().Track(direction, 2)).Select();
            // Only a selected column or row can be moved.
            ASSERT_EQ(IsEnabled(action), !byCell || count != 3);
            if (!IsEnabled(action))
                continue;
            ExpectOneStep(action);
            EXPECT_EQ(Grid().Count(direction), count);
            // After a deletion the place (2, 2) is looked at instead. The next column or row has
            // moved up into it, and its cell there holds no text. So an insertion to the left must
            // find "b" at (2, 3), and a deletion must find nothing at (2, 2).
            const FreeGridCellKey key = middle.value_or(FreeGridCellKey{2, 2});
            EXPECT_EQ(Cell(key.Row, key.Column).GetCellText(), middle ? L"b" : L"");
        }
    }
}

TEST_F(FreeGridEditing, WhatCannotBeDoneChangesNothing)
{
    LoadGrid();
    Grid().Column(1).Select();
    // The first column has nowhere to go on the left, and with a column selected no row can be
    // moved.
    EXPECT_FALSE(IsEnabled(qvdaFreeGridColumnMoveLeft) || IsEnabled(qvdaFreeGridRowMoveTo));
    EXPECT_TRUE(IsEnabled(qvdaFreeGridColumnMoveTo));
    // The action is enabled, but calling it changes nothing by itself.
    ExpectNoStep([&] { DoAction(qvdaFreeGridColumnMoveTo); });

    Cell(2, 2).Select();
    // Deleting a column from within a cell must obey the option too, although the selected object
    // is a cell and not the column.
    SetOption(qvdoCanDeleteObject, false);
    ExpectNoStep([&] { DoAction(qvdaFreeGridColumnDelete); });
    SetOption(qvdoCanDeleteObject, true);
    Control().put_OnlyLayout(VARIANT_TRUE);
    ExpectNoStep([&] { DoAction(qvdaFreeGridRowDelete); });

    // A grid that cannot grow says so wherever the insertions are offered.
    const auto enabled = [&](QVDesignerAction action) {
        // Asks through the control's interface, as a host would, and not through the controller as
        // IsEnabled does. The answer starts as true, so a call that failed to write it could not
        // pass for a no.
        VARIANT_BOOL answer = VARIANT_TRUE;
        ThrowIfFailed(Control().IsActionEnabled(action, &answer));
        return answer != VARIANT_FALSE;
    };
    // How many rows fit depends on the columns: with 1000 columns, 3 rows can still grow and 1000
    // cannot. With 3 columns the rows are full at 32768, while columns can still be added.
    for (const auto& [counts, columnsFull, rowsFull] :
         {std::tuple{R"("ColumnCount": 1000, "RowCount": 3)", true, false},
          {R"("ColumnCount": 1000, "RowCount": 1000)", true, true},
          {R"("ColumnCount": 3, "RowCount": 32768)", false, true}})
    {
        SCOPED_TRACE(counts);
        LoadGrid(counts);
        Cell(2, 2).Select();
        EXPECT_EQ(enabled(qvdaFreeGridColumnInsertLeft), !columnsFull);
        EXPECT_EQ(enabled(qvdaFreeGridColumnInsertRight), !columnsFull);
        EXPECT_EQ(enabled(qvdaFreeGridRowInsertUp), !rowsFull);
        EXPECT_EQ(enabled(qvdaFreeGridRowInsertDown), !rowsFull);
        // The action is called in spite of being disabled, since a host can do that. It must
        // refuse by itself and not rely on the menu.
        ExpectNoStep([&] { DoAction(columnsFull ? qvdaFreeGridColumnInsertLeft : qvdaFreeGridRowInsertDown); });
    }
}

TEST_F(FreeGridEditing, TheBandIsFittedToTheGrid)
{
    LoadGrid();
    Cell(1, 1).Select();
    ExpectOneStep(qvdaFreeGridSectionAutoHeight);
    // The band shrinks from 192 pixels to the bottom edge of the grid. One selected cell is enough
    // for the action to find both.
    EXPECT_EQ(Find<CDSSectionBase>(L"Band").Height.Pixels, RectOf(L"Grid").bottom);
}

TEST_F(FreeGridEditing, DeletingTheGridWithAControlInItIsOneStep)
{
    for (const bool gridFirst : {true, false})
    {
        LoadGrid();
        // Inner lies in the grid and goes with it, so the deletion meets it twice, in either
        // order. The object selected first decides what is selected afterwards, which is checked
        // before the undo.
        Select({gridFirst ? L"Grid" : L"Inner", gridFirst ? L"Inner" : L"Grid"});
        ExpectOneStep([&] {
            DoAction(qvdaEditDelete);
            EXPECT_EQ(Selection().Kind(), gridFirst ? qvdssReport : qvdssControl);
        });
    }
}

TEST_F(FreeGridEditing, SelectAllAndTheRubberBandKeepToTheirSideOfTheGrid)
{
    LoadGrid();
    // What Select All takes depends on where it starts. From B it is the two controls of the band,
    // from Inner the one control of its cell, from a row the three rows, and from a cell all nine
    // cells.
    const std::pair<CDSObject*, int> cases[] = {
        {&Find(L"B"), 2}, {&Find(L"Inner"), 1}, {&Grid().Row(2), 3}, {&Cell(1, 2), 9}};
    for (const auto& [start, count] : cases)
    {
        start->Select();
        DoAction(qvdaEditSelectAll);
        EXPECT_EQ(Selection().Count(), count);
    }
    const POINT from = In(3, 3);
    // The band starts on empty ground in the free cell, 20 pixels from its left, and ends at 60.
    // Inner reaches from 40 to 80, so touching it is enough and the rectangle need not enclose it.
    OnBand().Drag(from, {from.x + 40, from.y + 4});
    EXPECT_EQ(Selected(), Names{L"Inner"});
    // Now the press is at 50, on Inner itself, and the drag moves it by 16 pixels to the left: 40
    // becomes 24, measured from its cell.
    ExpectOneStep([&] { OnBand().Drag({from.x + 30, from.y}, {from.x + 14, from.y}); });
    EXPECT_EQ(RectOf(L"Inner").left, 24);
}

TEST_F(FreeGridEditing, OnlyACellIsEditedInPlace)
{
    LoadGrid();
    // Neither the grid, nor a column, nor a free cell has a text of its own to edit, so Enter must
    // not open the editor.
    for (CDSObject* part : ObjectList{&Grid(), &Grid().Column(1), &Cell(3, 3)})
    {
        part->Select();
        PressKey(VK_RETURN);
        EXPECT_FALSE(IsQuickEditorOpen());
    }
    ExpectOneStep([&] {
        // The first click selects the cell and the second opens the editor. The typed character
        // lands in front of the old text, and Enter closes the editor with the whole edit as one
        // step.
        OnBand().Click(In(2, 2));
        EXPECT_FALSE(IsQuickEditorOpen());
        OnBand().Click(In(2, 2));
        TypeText(L"格");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Cell(2, 2).GetCellText(), L"格b");
    // With the editor closed the arrow belongs to the layout again and moves from (2, 2) to the
    // cell below.
    PressKey(VK_DOWN);
    EXPECT_EQ(Selection().Single(), &Cell(3, 2));
}

TEST_F(FreeGridEditing, ADoubleClickOnACellOpensTheDialogOfItsText)
{
    LoadGrid();
    // Arranged before the double click, because the dialog is modal and the callback has to answer
    // it while it is open.
    ExpectDialog([](OpenDialog dialog) {
        dialog.Type(IDC_FIELD_TEXT, L"格");
        dialog.Click(IDOK);
    });
    ExpectOneStep([&] {
        OnBand().DoubleClick(In(1, 2));
        // The messages are pumped inside the change, so that the text entered in the dialog is
        // counted as its one step.
        PumpMessages();
    });
    EXPECT_EQ(Cell(1, 2).GetCellText(), L"格");
}

TEST_F(FreeGridEditing, TheMenuWorksOnTheSelectedCells)
{
    LoadGrid();
    for (const Axis direction : {Axis::X, Axis::Y})
    {
        OnBand().Drag(In(1, 1), In(2, 2));
        ExpectMenu([&](OpenMenu menu) {
            Names items = menu.ItemTexts();
            // Cuts the list off at the first entry that is not about cells, so the test does not
            // depend on the rest. If that entry were missing, nothing would be cut and the
            // comparison would fail.
            items.erase(std::ranges::find(items, L"新增(&I)"), items.end());
            EXPECT_EQ(items, (Names{L"合并单元格", L"拆分单元格", L"-", L"上面插入行", L"下面插入行", L"删除行", L"-",
                                    L"左边插入列", L"右边插入列", L"删除列", L"-", L"选中父自由表格",
                                    L"选中对应自由表格列", L"选中对应自由表格行", L"自动调整节高度", L"-"}));
            menu.Choose(direction == Axis::Y ? kMenuSelectFreeGridRows : kMenuSelectFreeGridColumns);
        });
        // The right click falls inside the dragged range and must keep it. The menu entry then
        // turns the four cells into the two columns or two rows that they cover.
        OnBand().Click(In(2, 1), VK_RBUTTON);
        PumpMessages();
        EXPECT_EQ(Selection().Objects(), (ObjectList{&Grid().Track(direction, 1), &Grid().Track(direction, 2)}));
    }

    // The loop ended with rows 1 and 2 selected. A right click on (2, 3) lies in them and keeps
    // them, which is why the menu can offer to move rows. The last entry then selects the grid as
    // a whole.
    ExpectMenu([](OpenMenu menu) {
        EXPECT_TRUE(menu.CanChoose(qvdaFreeGridRowMoveDown));
        menu.Choose(kMenuSelectFreeGrid);
    });
    OnBand().Click(In(2, 3), VK_RBUTTON);
    PumpMessages();
    EXPECT_EQ(Selected(), Names{L"Grid"});
}
}

// A column strip dropped where a span would hide what the column holds asks first; a no leaves the grid as it was.
TEST_F(FreeGridEditing, ADraggedColumnAsksBeforeItGoesUnderASpan)
{
    // The first cell spans columns 1 and 2 of row 1, and the text "beside" stands in column 3.
    // Moving column 3 in front of column 2 would put that text at (1, 2), under the span.
    const std::string parts = R"(, "ColumnCount": 3, "RowCount": 3,
        "Columns": [{"Column": 1, "Width": 1}, {"Column": 2, "Width": 1}, {"Column": 3, "Width": 1}],
        "Cells": [{"Row": 1, "Column": 1, "ColSpan": 2},
                  {"Row": 1, "Column": 3, "Controls": [{"ControlType": 8, "Dock": 5, "Text": "beside"}]}])";
    Load(ReportWith({Box("Grid", {16, 16, 305, 89}, QVControlType::FreeGrid, parts)}));
    FocusLayout();
    Grid().Select();
    // The points are worked out anew for each drag, from where the columns are at that moment. The
    // press is on the top edge over column 3, which takes the column and not a cell.
    const auto drag = [&] {
        const int top = Grid().Row(1).Start;
        OnBand().Drag({Grid().Column(3).Start + 20, top}, {Grid().Column(2).Start + 10, top});
    };

    ExpectMessageBox(L"保存时丢失", IDCANCEL);
    ExpectNoStep(drag);
    ExpectMessageBox(L"保存时丢失", IDOK);
    ExpectOneStep(drag);
    // Agreeing to the question means losing the text: it is no longer in what the design saves.
    EXPECT_EQ(Saved().find("beside"), std::string::npos);
}

}
