// A span that would cover cells which hold something a save keeps asks first, whichever way it comes: typed into the
// inspector, merged, or pasted. Covered cells are not saved, so what they hold would be lost without a word.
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
