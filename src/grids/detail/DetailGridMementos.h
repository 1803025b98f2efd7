// The undo records of the detail grid.
#pragma once

#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/undo/ObjectMementos.h"

namespace QVUndoRedo
{
// Pushed before the columns or the title tree change.
class CDetailGridMemento final : public CReplaceObjectMemento
{
public:
    explicit CDetailGridMemento(CDSDetailGrid& grid) : CReplaceObjectMemento(grid) {}

private:
    void OnReplaced(CDSObject& grid) override;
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
