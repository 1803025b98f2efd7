// A designer with a detail grid, and short texts for what its structure is.
#pragma once

#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "grids/groups/DSGroup.h"
#include "kit/Designer.h"

namespace QVTest
{
class DetailGridTest : public DesignerTest
{
public:
    using DesignerTest::DesignerTest;

    static constexpr const char* kSample = QV_SOURCE_DIR "/samples/templates/orders.qvf";

    // The members of a template's "DetailGrid", and further ones of the report. The unit is the inch of 96 pixels.
    void LoadGrid(const std::string& grid, const std::string& report = {})
    {
        Load(R"({"Unit": )" + std::to_string(static_cast<int>(QVUnit::Inch)) + R"(, "DetailGrid": {)" + grid + "}" +
             (report.empty() ? "}" : ", " + report + "}"));
    }

    CDSDetailGrid& Grid() const { return *DetailGridOf(Report()); }
    CDSColumn& Column(std::wstring_view name) const { return Find<CDSColumn>(name); }
    CDSColumnTitleCell& Title(std::wstring_view name) const
    {
        return TryFind<CDSColumn>(name) ? *Column(name).TitleCell : Find<CDSColumnTitleCell>(name);
    }

    // The title tree as in "A G(B C)". It also checks that the columns and both bands follow it.
    std::string Tree() const
    {
        int row = 0;
        int column = 0;
        const std::string text = Describe(Grid().ColumnTitle().TopCells, row, column);
        EXPECT_EQ(row, Grid().ColumnTitle().Cells.Count());
        EXPECT_EQ(column, Grid().Columns.Count());
        EXPECT_EQ(column, Grid().ColumnContent().Cells.Count());
        return text;
    }

    // Undoes every step, expecting `first`, and redoes them all.
    void ExpectUndoAllGives(const std::string& first) const
    {
        const std::string last = Saved();
        while (History().CanUndo())
            Undo();
        EXPECT_EQ(Saved(), first);
        while (History().CanRedo())
            Redo();
        EXPECT_EQ(Saved(), last);
    }

private:
    std::string Describe(const TitleCellList& cells, int& row, int& column) const
    {
        std::string text;
        for (const CDSColumnTitleCell* cell : cells)
        {
            EXPECT_EQ(Grid().ColumnTitle().Cells.At(row++), cell);
            EXPECT_EQ(&cell->Siblings(), &cells);
            text += (text.empty() ? "" : " ") + ToUtf8(cell->GetName());
            if (cell->IsGroupCell())
            {
                text += '(' + Describe(cell->Children, row, column) + ')';
                continue;
            }
            EXPECT_EQ(Grid().Columns.At(column), cell->Column);
            EXPECT_EQ(Grid().ColumnContent().Cells.At(column++), cell->Column->ContentCell);
        }
        return text;
    }
};
}
