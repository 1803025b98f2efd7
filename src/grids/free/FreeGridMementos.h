// The undo records of a free grid.
#pragma once

#include "grids/free/DSFreeGrid.h"
#include "model/undo/ObjectMementos.h"

namespace QVUndoRedo
{
// Pushed before the structure changes. Undo rebuilds the grid from its saved state, which lacks the hidden parts:
// cells that are covered, and all that lies beyond the counts.
class CFreeGridMemento : public CReplaceObjectMemento
{
public:
    explicit CFreeGridMemento(CDSFreeGrid& grid) : CReplaceObjectMemento(grid) { grid.BeginChange(); }

private:
    void OnReplaced(CDSObject& grid) override { static_cast<CDSFreeGrid&>(grid).OnStructureChanged(); }
};

// Pushed before a count, a span or the grid's colour is set. Undo puts the values back in place, so that the hidden
// parts stay. Only when the grid has been rebuilt in between, and has lost those, does it use the saved state.
class CFreeGridValuesMemento final : public CFreeGridMemento
{
public:
    explicit CFreeGridValuesMemento(CDSFreeGrid& grid) : CFreeGridMemento(grid), m_values(grid) {}

    void Undo(UndoContext& context) override;
    size_t GetSize() const override { return m_state.size() + m_values.Cells.size() * sizeof(CellValues); }

private:
    struct CellValues
    {
        ObjectRef<CDSFreeGridCell> Cell;
        int RowSpan;
        int ColSpan;
        COLORREF BackColor;
    };

    struct Values
    {
        explicit Values(CDSFreeGrid& grid);
        bool AreAttached() const;
        void Restore() const;

        ObjectRef<CDSFreeGrid> Grid;
        int ColumnCount;
        int RowCount;
        COLORREF BackColor;
        GeometryPair Left;
        GeometryPair Top;
        // A docked grid fits its last column.
        std::vector<std::pair<ObjectRef<CDSFreeGridColumn>, GeometryPair>> Widths;
        std::vector<CellValues> Cells;
    };

    Values m_values;
};

// Pushed before a column's width or a row's height changes.
class CFreeGridTrackSizeMemento final : public CValueMemento<CDSFreeGridTrack, GeometryPair>
{
public:
    explicit CFreeGridTrackSizeMemento(const CDSFreeGridTrack& track) : CValueMemento(track, track.Size) {}

private:
    GeometryPair Swap(CDSFreeGridTrack& track, const GeometryPair& size) override
    {
        const GeometryPair previous = track.Size;
        track.SetSize(size);
        return previous;
    }
};
}
