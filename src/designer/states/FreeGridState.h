// The state while a free grid alone, or parts of one, are selected: a drag moves the grid, a line, a column or a
// row, or selects a range of cells.
#pragma once

#include "designer/states/LayoutState.h"
#include "grids/free/DSFreeGrid.h"

namespace QVDesign
{
class CFreeGridState final : public CLayoutStateBase
{
public:
    using CLayoutStateBase::CLayoutStateBase;

    // Null while the state is not current.
    CDSFreeGrid* Grid() const { return m_grid.Get(); }
    void SetGrid(CDSFreeGrid* grid);

    void OnLeave() override;
    void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point) override;
    bool BeginDrag(CDSCellRoot& pressed) override;
    void DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const override;
    void EndDrag(CDSCellRoot& pressed) override;
    void OnDoubleClick() override;
    bool OnKeyDown(UINT flags, UINT key) override;
    void OnSetCursor(CDSCellRoot& cell, POINT point) const override;
    void BuildContextMenu(HMENU menu, HWND source) const override;

private:
    bool IsOnGrid(const CDSCellRoot& cell, POINT point) const;
    bool IsOnSelectedPart(POINT point) const;

    CDSFreeGridTrack& DraggedTrack() const { return static_cast<CDSFreeGridTrack&>(*m_dragged); }
    // What the drag would make of the grid's rectangle, of the track's size and of its start, at 100 %.
    RECT GetDraggedGridRect() const;
    int GetDraggedSize() const;
    int GetDraggedStart() const;
    int GetDropIndex() const;
    void DrawDraggedLine(HWND band, DragFeedback& feedback) const;
    void SelectDraggedRange() const;

    ObjectRef<CDSFreeGrid> m_grid;
    FreeGridHitPart m_draggedPart = FreeGridHitPart::Nothing;
    ObjectRef<CDSObject> m_dragged;
};
}
