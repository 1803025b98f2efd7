// What a free grid stores, its limits, and how it looks. Its editing is tested with the controller.
#include "grids/free/DSFreeGrid.h"
#include "kit/Designer.h"
#include "support/draw/OleFont.h"
#include "support/util/QVException.h"

using namespace QVTest;

namespace
{
class FreeGrid : public DesignerTest
{
protected:
    // The members are pasted into the grid's own object right after its name, so they must begin
    // with a comma. They may also close that object and open a second control, as the last test
    // does.
    void LoadGrid(const std::string& members = "")
    {
        Load(R"({ "ReportHeaders": [ { "Height": 5, "Controls": [ { "ControlType": 13, "Name": "Form")" + members +
             " } ] } ] }");
    }
    void LoadSample() { LoadFile(QV_SOURCE_DIR "/samples/templates/form.qvf"); }

    CDSFreeGrid& Grid() const { return Find<CDSFreeGrid>(L"Form"); }
    // Asking for a cell creates it if there is none yet.
    CDSFreeGridCell& Cell(int row, int column) const { return Grid().GetOrCreateCellAt(row, column); }
};
}

TEST_F(FreeGrid, AMergedCellIsDrawnAndHitAsOne)
{
    LoadSample();
    Screenshot().Keep(L"free-grid-form");

    const Image band = Screenshot(Grid());
    // The last pixel of column 2 is where its line is drawn, so the colour there tells whether a
    // cell runs on across it. The points lie 2 pixels into each row to stay clear of the row's
    // line.
    const int line = Grid().Column(2).End() - 1;
    const auto inRow = [&](int row) { return POINT{line, Grid().Row(row).Start + 2}; };
    EXPECT_EQ(band.At(line, inRow(1).y), Cell(1, 1).BackColor);
    EXPECT_EQ(band.At(line, inRow(2).y), kWhite);
    EXPECT_EQ(band.At(line, inRow(3).y), Grid().ColLine.Color);
    EXPECT_EQ(Grid().CellAtPoint(inRow(1)), &Cell(1, 1));
    EXPECT_EQ(Grid().CellAtPoint(inRow(5)), &Cell(5, 2));
}

TEST_F(FreeGrid, TheArrowKeysWalkRoundSpans)
{
    LoadSample();
    // Column 3 is covered by the cell at (2, 2), so the next cell is (2, 4). In the same way row 4
    // is passed over between (3, 1) and (5, 1), going down and up.
    Cell(2, 2).SelectNextCell();
    EXPECT_TRUE(Cell(2, 4).IsSelected());
    Cell(3, 1).SelectNextCellDown();
    EXPECT_TRUE(Cell(5, 1).IsSelected());
    Cell(5, 1).SelectPrevCellUp();
    EXPECT_TRUE(Cell(3, 1).IsSelected());
}

TEST_F(FreeGrid, OnlyPartsThatDifferAreSavedAndAllOfThoseComeBack)
{
    LoadGrid();
    // The call is enough to create the cell, which must not be saved while it equals the grid's
    // defaults.
    Cell(2, 2);
    for (const char* const parts : {"\"Columns\"", "\"Rows\"", "\"Cells\""})
        EXPECT_EQ(Saved().find(parts), std::string::npos) << parts;

    LoadGrid(R"(, "BackColor": 255)");
    SetProperty(Grid().Column(2), L"Tag", L"column");
    SetProperty(Grid().Row(3), L"Tag", L"row");
    Cell(1, 1).Select();
    DoAction(qvdaFormatFontBold);
    SetProperty(Cell(1, 2), L"GetDisplayTextScript", L"script");
    // White has to be saved here because the grid itself is red.
    Cell(1, 3).BackColor = kWhite;
    Load(Saved());

    EXPECT_EQ(Grid().Column(2).Tag, L"column");
    EXPECT_EQ(Grid().Row(3).Tag, L"row");
    EXPECT_FALSE(IsSameFont(Cell(1, 1).GetFont(), Grid().GetFont()));
    EXPECT_EQ(GetProperty(Cell(1, 2), L"GetDisplayTextScript"), L"script");
    EXPECT_EQ(Cell(1, 3).BackColor, kWhite);
    // This cell was not changed, so it shows the grid's colour: 255 is pure red, as a COLORREF
    // keeps red in its lowest byte.
    EXPECT_EQ(Cell(2, 2).BackColor, RGB(255, 0, 0));
}

TEST_F(FreeGrid, CountsAndSpansAreClampedOnLoadAndRefusedWhenSet)
{
    LoadGrid(R"(, "Dock": 5, "ColumnCount": 0, "RowCount": 2000,
        "Cells": [ { "Row": 1, "Column": 1, "ColSpan": 2000000000, "RowSpan": -3 } ])");
    // The count of 0 is raised to 1, and with one column left the huge span can only be 1. The
    // negative span becomes 1 as well.
    EXPECT_EQ(Grid().ColumnCount, 1);
    EXPECT_EQ(Cell(1, 1).ColSpan, 1);
    EXPECT_EQ(Cell(1, 1).RowSpan, 1);

    const std::string before = Saved();
    EXPECT_THROW(SetProperty(Grid(), L"RowCount", L"0"), CQVException);
    EXPECT_THROW(SetProperty(Grid().Row(1), L"Height", L"-0.5"), CQVException);
    // A count within its range that would pass the limit of cells says which limit.
    EXPECT_NE(RefusalOf(Grid(), L"ColumnCount", L"501").find(L"1000000"), std::wstring::npos);
    // 1001 is outside the property's own range and gets the general message. 501 is within it, but
    // with 2000 rows makes 1,002,000 cells.
    EXPECT_EQ(RefusalOf(Grid(), L"ColumnCount", L"1001"), L"设定了无效的属性值，属性不能保存");
    EXPECT_EQ(Saved(), before);
}

TEST_F(FreeGrid, PartsBeyondTheCountsOutliveTheUndoOfOtherValues)
{
    LoadGrid(R"(, "Dock": 2)");
    SetProperty(Cell(5, 5), L"Text", L"kept");
    SetProperty(Cell(1, 1), L"RowSpan", L"5");
    const std::string whole = Saved();
    // Row 5 is now hidden with its text but not lost.
    SetProperty(Grid(), L"RowCount", L"3");
    const std::string reduced = Saved();

    SetProperty(Grid(), L"ColumnCount", L"2");
    SetProperty(Cell(1, 1), L"ColSpan", L"2");
    Undo();
    Undo();
    EXPECT_EQ(Saved(), reduced);
    Undo();
    EXPECT_EQ(Saved(), whole);
    Redo();
    SetProperty(Grid(), L"RowCount", L"4");
    // With four rows showing, row 5 is still hidden, and the inserted row is expected to bring its
    // text along, from (5, 5) to (2, 5).
    ASSERT_TRUE(Grid().InsertTrack(Axis::Y, 2));
    EXPECT_EQ(Cell(2, 5).GetCellText(), L"kept");

    // Undoing the insertion rebuilds the grid without the hidden row; the earlier record still has it.
    Undo();
    // These two take back the count of 4 and the redone count of 3.
    Undo();
    Undo();
    EXPECT_EQ(Saved(), whole);
}

TEST_F(FreeGrid, ColumnsAndRowsKeepTheirSizeInAnotherUnit)
{
    LoadGrid(R"(, "Columns": [ { "Column": 2, "Width": 2.54 } ])");
    // Row 1 is not in the template and has the default height, which must stay the same in pixels.
    const int height = Grid().Row(1).Size.Pixels;
    SetProperty(Report(), L"Unit", L"inch");
    Load(Saved());
    EXPECT_NEAR(Grid().Column(2).Size.Units, 1, 0.001);
    EXPECT_EQ(Grid().Row(1).Size.Pixels, height);
}

TEST_F(FreeGrid, UndoInOneGridLeavesTheHiddenPartsOfAnother)
{
    LoadGrid(R"( }, { "ControlType": 13, "Name": "Other")");
    SetProperty(Cell(5, 5), L"Text", L"kept");
    SetProperty(Grid(), L"RowCount", L"3");
    // This step and its undo concern the other grid only, so row 5 of the first must still be
    // there when its count goes back to 5.
    ASSERT_TRUE(Find<CDSFreeGrid>(L"Other").InsertTrack(Axis::Y, 1));
    Undo();
    SetProperty(Grid(), L"RowCount", L"5");
    EXPECT_EQ(Cell(5, 5).GetCellText(), L"kept");
}
