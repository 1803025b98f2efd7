// The detail grid on the layout: its widths, its scrolling by whole columns, and the place of its ruler.
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DSDetailChildSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
// Works out the grid's widths in pixels from the design width and the column widths, and turns a
// request to show one column into the index of the first column in view. ScrollToColumn chooses
// that index, SetCurrentColumn clamps and stores it, and RecalcGridLayout then updates the cell
// rectangles of the bands before it invalidates and repaints them.
int CDSDetailGrid::GetPageColumnWidth() const
{
    // Three page columns have two gaps: with a design width of 620 and a spacing of 10, each gets
    // (620 - 20) / 3 = 200 pixels. Gaps wider than the report give 0.
    const int gaps = (PageColumnCount - 1) * PageColumnSpacing.Pixels;
    return std::max((Report().DesignWidth() - gaps) / PageColumnCount, 0);
}

int CDSDetailGrid::GetColumnsWidth(int count) const
{
    int width = 0;
    for (int index = 0; index < count; ++index)
        width += Columns[index].Width.Pixels;
    return width;
}

int CDSDetailGrid::GetTotalWidth() const
{
    const RECT insets = GetBorderInsets(Border);
    return insets.left + GetColumnsWidth(Columns.Count()) - GetColumnLineWidth() + insets.right;
}

void CDSDetailGrid::SetCurrentColumn(int index)
{
    // The lower bound is applied last: without columns the upper one is -1, and the index still
    // becomes 0.
    index = std::max(std::min(index, Columns.Count() - 1), 0);
    if (std::exchange(m_currentColumn, index) == index)
        return;
    Designer().Display().UpdateColumnIndexText();
    RecalcGridLayout();
}

void CDSDetailGrid::ScrollToColumn(const CDSColumn& column)
{
    const int target = Columns.IndexOf(column);
    int first = std::min(m_currentColumn, target);
    if (first == m_currentColumn)
    {
        // A column wider than the page column stops at the left edge.
        int overflow = column.ContentCell->CellRect().right - GetPageColumnWidth();
        // An overflow of 70 over columns of 50 and 40 pixels goes to 20, then to -20, so the view
        // moves on by two columns.
        for (; overflow > 0 && first < target; ++first)
            overflow -= Columns[first].Width.Pixels;
    }
    SetCurrentColumn(first);
}

void CDSDetailGrid::RecalcGridLayout()
{
    if (Report().DesignWidth() < 0)
        return;
    for (CDSSectionBase* band : Bands())
        band->UpdateCellRect(true);
    InvalidateGridBands();
    Designer().Display().RepaintBand(*this);
}

void CDSDetailGrid::RefreshLayout()
{
    RecalcGridLayout();
    if (Designer().Settings().AsDetailGridWidth)
        Designer().UpdateLayout();
}

void CDSDetailGrid::Relayout(const CPropertyBase*)
{
    Designer().UpdateLayout();
}

void CDSDetailGrid::InvalidateGridBands() const
{
    for (CDSSectionBase* band : Bands())
        band->Invalidate();
}

bool CDSDetailGrid::IsColumnRulerShown() const
{
    return Designer().Settings().HasOption(qvdoShowDetailGridColumnRuler) && (Expanded || Designer().IsPageDesign());
}
}
