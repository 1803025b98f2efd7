// What a free grid holds is not lost quietly. A span that would cover cells which hold something a save keeps asks
// first, whichever way it comes, because covered cells are not saved; and what lies beyond a lowered count stays.
#include "designer/Editing.h"
#include "grids/free/DSFreeGrid.h"
#include "inspector/InspectorFixture.h"

using namespace QVTest;

namespace
{
constexpr wchar_t kQuestion[] = L"保存时丢失";

struct Covered
{
    const char* What;
    std::string Cell; // the members of the covered cell, after its key
};

// Text, a box and each kind of setting that a template keeps of a cell.
const Covered kCovered[] = {
    {"text", R"("Controls": [{"ControlType": 8, "Dock": 5, "Text": "kept"}])"},
    {"a box in a free cell", R"("FreeCell": true, "Controls": [{"ControlType": 1, "Name": "Inner", "Width": 0.4,
        "Height": 0.2}])"},
    {"a back colour", R"("BackColor": "#FFFF00")"},
    {"a data name", R"("DataName": "Amount")"},
    {"a border of its own", R"("BorderCustom": true, "Border": {"Styles": 5})"},
    {"a tag", R"("Tag": "kept")"},
};

class CoveredCells : public InspectorTest
{
public:
    // Three by three, in inches; the cell at `key` holds what `cell` says, the others nothing.
    void LoadGrid(const std::string& key, const std::string& cell)
    {
        const std::string parts = R"(, "ColumnCount": 3, "RowCount": 3, "Cells": [{)" + key + ", " + cell + "}]";
        Load(ReportWith({Box("Grid", {16, 16, 305, 89}, QVControlType::FreeGrid, parts)}));
        m_first = Saved();
    }

    // The same grid, with the cells of a JSON list.
    void LoadCells(const std::string& cells, const std::string& more = "")
    {
        const std::string parts = R"(, "ColumnCount": 3, "RowCount": 3, "Cells": [)" + cells + "]" + more;
        Load(ReportWith({Box("Grid", {16, 16, 305, 89}, QVControlType::FreeGrid, parts)}));
        m_first = Saved();
    }

    CDSFreeGrid& FreeGrid() const { return Find<CDSFreeGrid>(L"Grid"); }
    CDSFreeGridCell& Cell(int row, int column) const { return FreeGrid().GetOrCreateCellAt(row, column); }

    // Nothing changed, and no step was made.
    void ExpectUnchanged(const std::string& before)
    {
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Events().Count(EventId::DataChange), 0);
    }

    void ExpectFirstBytesAfterUndoingAll() const
    {
        while (History().CanUndo())
            Undo();
        EXPECT_EQ(Saved(), m_first);
    }

private:
    std::string m_first;
};
}

TEST_F(CoveredCells, ATypedSpanAsksBeforeCoveringContentAndCancelKeepsTheOldValue)
{
    struct Span
    {
        const char* Row;
        std::string CoveredKey;
        FreeGridCellKey Last;
    };
    const Span spans[] = {{"ColSpan", R"("Row": 1, "Column": 2)", {1, 2}},
                          {"RowSpan", R"("Row": 2, "Column": 1)", {2, 1}}};
    for (const Span& span : spans)
    {
        for (const Covered& covered : kCovered)
        {
            SCOPED_TRACE(std::string(span.Row) + " over " + covered.What);
            LoadGrid(span.CoveredKey, covered.Cell);
            const std::string before = Saved();
            Cell(1, 1).Select();
            const std::wstring row = FromUtf8(span.Row);

            Events().Take();
            ExpectMessageBox(kQuestion, IDCANCEL);
            Grid().Enter(row, L"2");
            EXPECT_EQ(Cell(1, 1).LastKey(), (FreeGridCellKey{1, 1}));
            EXPECT_EQ(Grid().Open(row).Text(), L"1");
            PressKey(VK_ESCAPE);
            ExpectUnchanged(before);
            EXPECT_FALSE(History().CanUndo());

            ExpectMessageBox(kQuestion, IDOK);
            Grid().Enter(row, L"2");
            EXPECT_EQ(Cell(1, 1).LastKey(), span.Last);
            Undo();
            EXPECT_EQ(Saved(), before);
            EXPECT_FALSE(History().CanUndo());
        }
    }
}

// A cell like a new one loses nothing, and a cell that the span covers already is lost to the save either way.
TEST_F(CoveredCells, ASpanOverCellsThatHoldNothingAsksNothing)
{
    LoadGrid(R"("Row": 1, "Column": 2)", kCovered[0].Cell);
    Cell(2, 1).Select();
    Grid().Enter(L"ColSpan", L"3");
    EXPECT_EQ(Cell(2, 1).LastKey(), (FreeGridCellKey{2, 3}));
    ExpectMessageBox(kQuestion, IDOK);
    SetProperty(Cell(1, 1), L"ColSpan", L"2");
    SetProperty(Cell(1, 1), L"ColSpan", L"3");
    EXPECT_EQ(Cell(1, 1).LastKey(), (FreeGridCellKey{1, 3}));
    ExpectFirstBytesAfterUndoingAll();
}

TEST_F(CoveredCells, AMergeAsksBeforeCoveringAnyKindOfContent)
{
    for (const Covered& covered : kCovered)
    {
        SCOPED_TRACE(covered.What);
        LoadGrid(R"("Row": 1, "Column": 2)", covered.Cell);
        const std::string before = Saved();
        Cell(1, 1).Select();
        Cell(1, 2).Select(true);
        Events().Take();
        ExpectMessageBox(kQuestion, IDCANCEL);
        DoAction(qvdaFreeGridCellMerge);
        ExpectUnchanged(before);
        EXPECT_EQ(Selection().Count(), 2);

        ExpectMessageBox(kQuestion, IDOK);
        DoAction(qvdaFreeGridCellMerge);
        EXPECT_EQ(Cell(1, 1).LastKey(), (FreeGridCellKey{1, 2}));
        ExpectFirstBytesAfterUndoingAll();
    }
}

// The pasted cell spans two columns, over a neighbour that is not pasted over.
TEST_F(CoveredCells, APastedSpanAsksBeforeCoveringContentBeyondThePastedCells)
{
    for (const Covered& covered : kCovered)
    {
        SCOPED_TRACE(covered.What);
        LoadGrid(R"("Row": 1, "Column": 2)", covered.Cell);
        SetProperty(Cell(3, 1), L"ColSpan", L"2");
        Cell(3, 1).Select();
        DoAction(qvdaEditCopy);
        const std::string before = Saved();
        Cell(1, 1).Select();

        Events().Take();
        ExpectMessageBox(kQuestion, IDCANCEL);
        DoAction(qvdaEditPaste);
        ExpectUnchanged(before);

        ExpectMessageBox(kQuestion, IDOK);
        DoAction(qvdaEditPaste);
        EXPECT_EQ(Cell(1, 1).LastKey(), (FreeGridCellKey{1, 2}));
        ExpectFirstBytesAfterUndoingAll();
    }
}

namespace
{
std::string TextCell(int row, int column, const std::string& text)
{
    return R"({"Row": )" + std::to_string(row) + R"(, "Column": )" + std::to_string(column) +
           R"(, "Controls": [{"ControlType": 8, "Dock": 5, "Text": ")" + text + R"("}]})";
}

// Every way of changing a free grid, each on a grid with content beside a span. One that hides the content under a
// span asks first; a no leaves the grid as it was, with no step.
struct GridChange
{
    const char* What;
    std::string Cells;
    std::function<void(CoveredCells&)> Make;
    const char* Hidden; // the text that the change hides; null for one that hides nothing
    int Left = 0;       // how often the template holds it afterwards: a paste leaves what was copied
};

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const std::string kWideFirst = R"({"Row": 1, "Column": 1, "ColSpan": 2}, )" + TextCell(1, 3, "beside");
const std::string kTallFirst = R"({"Row": 1, "Column": 1, "RowSpan": 2}, )" + TextCell(3, 1, "below");

void Act(CoveredCells& test, CDSObject& target, QVDesignerAction action)
{
    target.Select();
    test.DoAction(action);
}

void CopyAndPaste(CoveredCells& test, CDSObject& from, CDSObject& to)
{
    from.Select();
    test.DoAction(qvdaEditCopy);
    to.Select();
    test.DoAction(qvdaEditPaste);
}

void Type(CoveredCells& test, CDSObject& target, const wchar_t* row, const wchar_t* value)
{
    target.Select();
    test.Grid().Enter(row, value);
    PressKey(VK_ESCAPE);
}

const GridChange kGridChanges[] = {
    {"paste of cells into a covered cell",
     R"({"Row": 1, "Column": 2, "RowSpan": 2}, )" + TextCell(3, 1, "P1") + ", " + TextCell(3, 2, "P2"),
     [](CoveredCells& test) {
         test.Cell(3, 1).Select();
         test.Cell(3, 2).Select(true);
         test.DoAction(qvdaEditCopy);
         test.Cell(2, 1).Select();
         test.DoAction(qvdaEditPaste);
     },
     "P2", 1},
    {"a column moved left under a span", kWideFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Column(3), qvdaFreeGridColumnMoveLeft); }, "beside"},
    {"a column moved right under a span", kWideFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Column(2), qvdaFreeGridColumnMoveRight); }, "beside"},
    {"a deleted column", kWideFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Column(2), qvdaFreeGridColumnDelete); }, "beside"},
    {"a pasted column", kWideFirst,
     [](CoveredCells& test) { CopyAndPaste(test, test.FreeGrid().Column(3), test.FreeGrid().Column(1)); }, "beside", 1},
    {"a column inserted into a span", kWideFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Column(1), qvdaFreeGridColumnInsertRight); }, nullptr},
    {"a row moved up under a span", kTallFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Row(3), qvdaFreeGridRowMoveUp); }, "below"},
    {"a row moved down under a span", kTallFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Row(2), qvdaFreeGridRowMoveDown); }, "below"},
    {"a deleted row", kTallFirst, [](CoveredCells& test) { Act(test, test.FreeGrid().Row(2), qvdaFreeGridRowDelete); },
     "below"},
    {"a pasted row", kTallFirst,
     [](CoveredCells& test) { CopyAndPaste(test, test.FreeGrid().Row(3), test.FreeGrid().Row(1)); }, "below", 1},
    {"a row inserted into a span", kTallFirst,
     [](CoveredCells& test) { Act(test, test.FreeGrid().Row(1), qvdaFreeGridRowInsertDown); }, nullptr},
    {"a merge", TextCell(1, 2, "merged"),
     [](CoveredCells& test) {
         test.Cell(1, 1).Select();
         test.Cell(1, 2).Select(true);
         test.DoAction(qvdaFreeGridCellMerge);
     },
     "merged"},
    {"a split", kWideFirst, [](CoveredCells& test) { Act(test, test.Cell(1, 1), qvdaFreeGridCellSplit); }, nullptr},
    {"a typed ColSpan", TextCell(1, 2, "spanned"),
     [](CoveredCells& test) { Type(test, test.Cell(1, 1), L"ColSpan", L"2"); }, "spanned"},
    {"a typed RowSpan on a cell two columns wide",
     R"({"Row": 1, "Column": 1, "ColSpan": 2}, )" + TextCell(2, 2, "under"),
     [](CoveredCells& test) { Type(test, test.Cell(1, 1), L"RowSpan", L"2"); }, "under"},
    {"a typed ColumnCount", kWideFirst, [](CoveredCells& test) { Type(test, test.FreeGrid(), L"ColumnCount", L"4"); },
     nullptr},
};
}

TEST_F(CoveredCells, EveryChangeOfAGridAsksBeforeHidingContentUnderASpanAndANoChangesNothing)
{
    for (const GridChange& change : kGridChanges)
    {
        SCOPED_TRACE(change.What);
        LoadCells(change.Cells);
        const std::string before = Saved();
        if (change.Hidden)
        {
            ASSERT_NE(before.find(change.Hidden), before.npos);
            Events().Take();
            ExpectMessageBox(kQuestion, IDCANCEL);
            change.Make(*this);
            ExpectUnchanged(before);
            EXPECT_FALSE(History().CanUndo());
            ExpectMessageBox(kQuestion, IDOK);
        }
        change.Make(*this);
        const std::string after = Saved();
        EXPECT_NE(after, before);
        if (change.Hidden)
        {
            EXPECT_EQ(Occurrences(after, change.Hidden), change.Left);
        }

        // Undo and redo bring back what was agreed to, and ask nothing.
        Undo();
        EXPECT_EQ(Saved(), before);
        Redo();
        EXPECT_EQ(Saved(), after);
        ExpectFirstBytesAfterUndoingAll();
    }
}

// The cells that a span covers already are lost to a save either way; a change that hides nothing more asks nothing.
TEST_F(CoveredCells, ContentHiddenBeforeAChangeAsksNothingMore)
{
    LoadCells(R"({"Row": 1, "Column": 1, "ColSpan": 2}, )" + TextCell(1, 2, "hidden already") + ", " +
              TextCell(3, 3, "free"));
    ASSERT_TRUE(Cell(1, 2).CoveringCell);
    FreeGrid().Row(3).Select();
    DoAction(qvdaFreeGridRowMoveUp);
    EXPECT_NE(Saved().find("free"), std::string::npos);
    ExpectFirstBytesAfterUndoingAll();
}

// The columns, rows and cells beyond a lowered count come back when it grows again, whatever was done and undone in
// between: the records of those changes keep them too.
TEST_F(CoveredCells, WhatLiesBeyondALoweredCountOutlivesEveryChangeUndoneInBetween)
{
    struct Between
    {
        const char* What;
        std::function<void(CoveredCells&)> Make;
    };
    const Between kBetween[] = {
        {"nothing", nullptr},
        {"an inserted row", [](CoveredCells& test) { Act(test, test.Cell(1, 1), qvdaFreeGridRowInsertDown); }},
        {"an inserted column", [](CoveredCells& test) { Act(test, test.Cell(1, 1), qvdaFreeGridColumnInsertLeft); }},
        {"a moved row", [](CoveredCells& test) { Act(test, test.FreeGrid().Row(1), qvdaFreeGridRowMoveDown); }},
        {"a moved column",
         [](CoveredCells& test) { Act(test, test.FreeGrid().Column(1), qvdaFreeGridColumnMoveRight); }},
        {"a deleted row", [](CoveredCells& test) { Act(test, test.FreeGrid().Row(1), qvdaFreeGridRowDelete); }},
        {"a merge",
         [](CoveredCells& test) {
             test.Cell(1, 1).Select();
             test.Cell(1, 2).Select(true);
             test.DoAction(qvdaFreeGridCellMerge);
         }},
        {"a typed RowSpan", [](CoveredCells& test) { Type(test, test.Cell(1, 1), L"RowSpan", L"2"); }},
        {"pasted cells", [](CoveredCells& test) { CopyAndPaste(test, test.Cell(1, 1), test.Cell(2, 2)); }},
        {"a pasted column",
         [](CoveredCells& test) { CopyAndPaste(test, test.FreeGrid().Column(1), test.FreeGrid().Column(1)); }},
        {"a typed back colour", [](CoveredCells& test) { Type(test, test.FreeGrid(), L"BackColor", L"#00FF00"); }},
    };
    for (const Between& between : kBetween)
    {
        SCOPED_TRACE(between.What);
        LoadCells(TextCell(1, 3, "third column") + ", " + TextCell(3, 1, "third row") + ", " +
                      R"({"Row": 3, "Column": 3, "DataName": "corner"})",
                  R"(, "Columns": [{"Column": 3, "Width": 1.5}], "Rows": [{"Row": 3, "Height": 0.4}])");
        const std::string first = Saved();
        Type(*this, FreeGrid(), L"ColumnCount", L"2");
        Type(*this, FreeGrid(), L"RowCount", L"2");
        if (between.Make)
        {
            between.Make(*this);
            Undo();
        }
        Type(*this, FreeGrid(), L"ColumnCount", L"3");
        Type(*this, FreeGrid(), L"RowCount", L"3");
        EXPECT_EQ(Saved(), first);
        ExpectFirstBytesAfterUndoingAll();
    }
}
