// Bringing back a whole grid, a column's width and a band's colours.
#include "grids/detail/DetailGridMementos.h"

#include "model/report/DSReport.h"

namespace QVUndoRedo
{
void CDetailGridMemento::OnReplaced(CDSObject& grid)
{
    // The windows were made while the grid had no groups yet.
    grid.Report().ClearBandWindows();
    grid.Report().RebuildBandWindows();
}

GeometryPair CColumnWidthMemento::Swap(CDSColumn& column, const GeometryPair& width)
{
    const GeometryPair previous = column.Width;
    column.SetWidth(width);
    return previous;
}

BandColors CBandColorsMemento::ColorsOf(const CDSColumnSection& band)
{
    BandColors colors{band.BackColor};
    for (const CDSCellRoot* cell : band.Cells)
        colors.Cells.push_back(cell->BackColor);
    return colors;
}

BandColors CBandColorsMemento::Swap(CDSColumnSection& band, const BandColors& colors)
{
    BandColors previous = ColorsOf(band);
    band.BackColor = colors.Band;
    for (int index = 0; index < band.Cells.Count() && index < std::ssize(colors.Cells); ++index)
        band.Cells[index].BackColor = colors.Cells[index];
    return previous;
}
}
