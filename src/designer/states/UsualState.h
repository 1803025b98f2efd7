// The state while no control is selected: a click selects, and a drag draws a rubber band.
#pragma once

#include "designer/states/LayoutState.h"

namespace QVDesign
{
class CUsualState final : public CLayoutStateBase
{
public:
    using CLayoutStateBase::CLayoutStateBase;

    void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point) override;
    bool BeginDrag(CDSCellRoot&) override { return true; }
    void DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const override;
    void EndDrag(CDSCellRoot& pressed) override { SelectInRubberBand(pressed); }
    void OnDoubleClick() override;
    bool OnKeyDown(UINT flags, UINT key) override;
    void OnSetCursor(CDSCellRoot& cell, POINT point) const override;
    void BuildContextMenu(HMENU menu, HWND source) const override;

private:
    bool StepThroughCells(UINT flags, UINT key) const;
    bool ResizeByKey(UINT key) const;
};
}
