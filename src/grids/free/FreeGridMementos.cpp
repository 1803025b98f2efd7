// Undoing a free grid's counts, spans and colour without losing its hidden parts.
#include "grids/free/FreeGridMementos.h"

#include "model/core/SelectionList.h"

namespace QVUndoRedo
{
CFreeGridValuesMemento::Values::Values(CDSFreeGrid& grid)
    : Grid(&grid),
      ColumnCount(grid.ColumnCount),
      RowCount(grid.RowCount),
      BackColor(grid.BackColor),
      Left(grid.Left),
      Top(grid.Top)
{
    // Widths are kept for columns only, since the layout fits no row height to the container.
    grid.ForEachChild([this](CDSObject& part) {
        if (auto* const cell = dynamic_cast<CDSFreeGridCell*>(&part))
            Cells.push_back({cell, cell->RowSpan, cell->ColSpan, cell->BackColor});
        else if (auto* const column = dynamic_cast<CDSFreeGridColumn*>(&part))
            Widths.emplace_back(column, column->Size);
    });
}

bool CFreeGridValuesMemento::Values::AreAttached() const
{
    // A single lost cell or column is enough to make the recorded values unusable as a whole.
    return Grid && std::ranges::all_of(Cells, [](const CellValues& values) { return bool{values.Cell}; }) &&
           std::ranges::all_of(Widths, [](const auto& width) { return bool{width.first}; });
}

void CFreeGridValuesMemento::Values::Restore() const
{
    Grid->ColumnCount = ColumnCount;
    Grid->RowCount = RowCount;
    Grid->Left = Left;
    Grid->Top = Top;
    // The grid's colour has to be set before the loop over the cells, which would otherwise lose
    // their own recorded colours again.
    Grid->SetBackColor(BackColor); // Also for the cells that have been made since.
    for (const auto& [column, width] : Widths)
        column->Size = width;
    for (const CellValues& values : Cells)
    {
        values.Cell->RowSpan = values.RowSpan;
        values.Cell->ColSpan = values.ColSpan;
        values.Cell->BackColor = values.BackColor;
    }
}

void CFreeGridValuesMemento::Undo(UndoContext& context)
{
    if (!m_values.AreAttached())
    {
        // Without the grid reference AreAttached stays false, so later runs of this record also
        // take the path through the saved state.
        m_values.Grid = nullptr;
        CFreeGridMemento::Undo(context);
        return;
    }

    CDSFreeGrid& grid = *m_values.Grid;
    m_relations.clear();
    // The saved state is taken anew from the grid as it is now, so that it matches the step in the
    // opposite direction.
    Capture(grid);
    grid.Selection().RemoveDescendantsOf(grid);
    // The current values are read before the old ones are restored and take their place in the
    // record, so that the next run reverses this one. Restore only writes fields; the layout has
    // to follow.
    std::exchange(m_values, Values(grid)).Restore();
    grid.OnStructureChanged();
    grid.NotifyChanged();
    context.Select(grid);
}
}
