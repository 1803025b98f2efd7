// The undo records of the detail grid.
#pragma once

#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/undo/ObjectMementos.h"

namespace QVUndoRedo
{
// Pushed before the columns or the title tree change: undo and redo replace the grid by a new one in the recorded
// state. Inside an undo step the old grid, the windows of its bands and the links that led to it stay until the step
// ends, so that a step that fails puts them back as they were.
class CDetailGridMemento final : public CSubtreeMemento
{
public:
    explicit CDetailGridMemento(CDSDetailGrid& grid) : CSubtreeMemento(grid) { Capture(grid); }

    void Undo(UndoContext& context) override;
};

// Pushed before the width changes.
class CColumnWidthMemento final : public CValueMemento<CDSColumn, GeometryPair>
{
public:
    explicit CColumnWidthMemento(const CDSColumn& column) : CValueMemento(column, column.Width) {}

private:
    GeometryPair Swap(CDSColumn& column, const GeometryPair& width) override;
};

// The back colour of a column band, and those of its cells in their order.
struct BandColors
{
    COLORREF Band;
    std::vector<COLORREF> Cells;
};

// Pushed before the colour of a column band changes, which some of its cells follow.
class CBandColorsMemento final : public CValueMemento<CDSColumnSection, BandColors>
{
public:
    explicit CBandColorsMemento(const CDSColumnSection& band) : CValueMemento(band, ColorsOf(band)) {}

private:
    static BandColors ColorsOf(const CDSColumnSection& band);
    BandColors Swap(CDSColumnSection& band, const BandColors& colors) override;
};
}
