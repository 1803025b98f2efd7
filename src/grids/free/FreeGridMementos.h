// The undo records of a free grid.
#pragma once

#include "grids/free/DSFreeGrid.h"
#include "model/undo/ObjectMementos.h"

namespace QVUndoRedo
{
// Pushed before the counts, the order or the spans change. A lesser record would not do: cells that are covered or
// lie beyond the counts are not saved, so any rebuild of the tree in between would lose them for undo.
class CFreeGridMemento final : public CReplaceObjectMemento
{
public:
    explicit CFreeGridMemento(CDSFreeGrid& grid) : CReplaceObjectMemento(grid) {}

private:
    void OnReplaced(CDSObject& grid) override { grid.ReloadReport(); }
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
