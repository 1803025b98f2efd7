// The geometry of a free grid: its own size, its tracks, and its cells with their spans.
#include "grids/free/DSFreeGrid.h"
#include "model/core/DesignSite.h"
#include "platform/ScopeExit.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
namespace
{
// A position that no band reaches; tracks beyond it pile up there, so that their sum cannot overflow.
constexpr int kFarthest = 1 << 24;

// A length that follows from others is stored the same way whatever it was before, so that undoing those others
// gives the same template.
GeometryPair DerivedLength(int pixels, const UnitScale& scale, Axis direction)
{
    return {pixels, pixels / scale.Of(direction)};
}
}

int CDSFreeGrid::LineWidth(Axis direction) const
{
    if (direction == Axis::X)
        return ShowColLine ? BorderLineWidth(ColLine) : 0;
    return ShowRowLine ? BorderLineWidth(RowLine) : 0;
}

void CDSFreeGrid::RecalcLayout()
{
    RecalcGridLayout();
    Cell().InvalidateCell();
}

void CDSFreeGrid::OnContainerResized(RECT& freeArea, int dx, int dy)
{
    CDSFontControl::OnContainerResized(freeArea, dx, dy);
    RecalcGridLayout();
}

void CDSFreeGrid::RecalcGridLayout()
{
    // Until the containing cell has its size, a docked grid would be fitted to nothing.
    if (m_layingOut || RectWidth(Cell().CellRect()) <= 0)
        return;

    std::vector<CDSFreeGridCell*> cut;
    {
        const ScopedValue layingOut(m_layingOut, true);
        FitControlToTracks();
        const RECT content = GetContentRect();
        PlaceTracks(Axis::X, content.left);
        PlaceTracks(Axis::Y, content.top);

        for (int row = 1, rows = CountShown(Axis::Y), columns = CountShown(Axis::X); row <= rows; ++row)
        {
            for (int column = 1; column <= columns; ++column)
                GetOrCreateCellAt(row, column);
        }
        for (const auto& [key, cell] : m_cells)
            cell->CoveringCell = nullptr;

        // Row by row, so that a spanning cell has marked those that it covers before they are reached.
        for (const auto& [key, cell] : m_cells)
        {
            if (!IsInside(key) || cell->CoveringCell)
                continue;
            if (CoverSpannedCells(*cell))
                cut.push_back(cell.get());
            PlaceCell(*cell);
        }
    }
    for (CDSFreeGridCell* cell : cut)
        Design().NotifyObservers(kEventValuesChanged, cell);
}

// The border takes the place of the line after the last track.
int CDSFreeGrid::ContentLength(Axis direction) const
{
    int length = 0;
    for (int index = 1; index <= Count(direction); ++index)
        length = std::clamp(length + Track(direction, index).Size.Pixels, -kFarthest, kFarthest);
    return length - LineWidth(direction);
}

void CDSFreeGrid::FitControlToTracks()
{
    if (Dock == QVDockStyle::Top || Dock == QVDockStyle::Bottom || Dock == QVDockStyle::Fill)
    {
        GeometryPair& last = Column(ColumnCount).Size;
        const int spare = RectWidth(GetContentRect()) - ContentLength(Axis::X);
        last = DerivedLength(std::max(last.Pixels + spare, 0), Scale(), Axis::X);
    }
    else
    {
        Width = DerivedLength(OuterWidthFromContent(ContentLength(Axis::X)), Scale(), Axis::X);
    }
    Height = DerivedLength(OuterHeightFromContent(ContentLength(Axis::Y)), Scale(), Axis::Y);

    RECT rect = GetPixelRect();
    const SIZE container = RectSize(Cell().CellRect());
    ApplyCenterToRect(rect, Center, Dock, RectAt(0, 0, container.cx, container.cy));
    Left.SetPixelsX(rect.left, Scale());
    Top.SetPixelsY(rect.top, Scale());
}

void CDSFreeGrid::PlaceTracks(Axis direction, int start)
{
    for (int index = 1; index <= Count(direction); ++index)
    {
        CDSFreeGridTrack& track = Track(direction, index);
        track.Start = start;
        start = std::clamp(track.End(), -kFarthest, kFarthest);
    }
}

int CDSFreeGrid::CountShown(Axis direction) const
{
    const int edge = direction == Axis::X ? Cell().CellRect().right : Cell().CellRect().bottom;
    int count = 0;
    while (count < Count(direction) && Track(direction, count + 1).Start <= edge)
        ++count;
    return count;
}

bool CDSFreeGrid::CoverSpannedCells(CDSFreeGridCell& cell)
{
    if (cell.RowSpan == 1 && cell.ColSpan == 1)
        return false;

    // A span ends before the first column in which an earlier one is in its way. What is left of it is then free.
    const FreeGridCellKey first = cell.Key;
    FreeGridCellKey last = cell.LastKey();
    for (int row = first.Row; row <= last.Row; ++row)
    {
        for (int column = first.Column; column <= last.Column; ++column)
        {
            const CDSFreeGridCell* const other = FindCell(row, column);
            if (other && other->CoveringCell)
                last.Column = std::max(column - 1, first.Column);
        }
    }

    for (int row = first.Row; row <= last.Row; ++row)
    {
        for (int column = first.Column; column <= last.Column; ++column)
            GetOrCreateCellAt(row, column).CoveringCell = &cell;
    }
    cell.CoveringCell = nullptr;

    const std::pair spans{last.Row - first.Row + 1, last.Column - first.Column + 1};
    const bool cut = spans != std::pair{cell.RowSpan, cell.ColSpan};
    std::tie(cell.RowSpan, cell.ColSpan) = spans;
    return cut;
}

void CDSFreeGrid::PlaceCell(CDSFreeGridCell& cell) const
{
    const FreeGridCellKey last = cell.LastKey();
    RECT slot{Column(cell.Key.Column).Start, Row(cell.Key.Row).Start, Column(last.Column).End(), Row(last.Row).End()};
    if (cell.BorderCustom && last.Row == RowCount)
        slot.bottom -= LineWidth(Axis::Y);
    cell.SetContentRect(slot, true);
}
}
