// The state while controls are selected: a drag or an arrow key moves or sizes them.
#pragma once

#include <optional>

#include "designer/states/LayoutState.h"

namespace QVDesign
{
class CDSControl;

class CSelectedState final : public CLayoutStateBase
{
public:
    using CLayoutStateBase::CLayoutStateBase;

    void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point) override;
    bool BeginDrag(CDSCellRoot& pressed) override;
    void DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const override;
    void EndDrag(CDSCellRoot& pressed) override;
    void OnDoubleClick() override;
    bool OnKeyDown(UINT flags, UINT key) override;
    void OnSetCursor(CDSCellRoot& cell, POINT point) const override;
    void BuildContextMenu(HMENU menu, HWND source) const override;

private:
    enum class DragMode
    {
        Move,
        Resize,
        RubberBand,
    };

    struct HandleHit
    {
        CDSControl* Control;
        int Handle;
    };

    // The selected controls whose own cell lies under a point of the band that `cell` is in.
    std::vector<CDSControl*> SelectedControlsNear(const CDSCellRoot& cell, POINT point) const;
    std::optional<HandleHit> HitTestHandles(const CDSCellRoot& cell, POINT point) const;
    // Where the drag would leave the control, in cell coordinates.
    RECT GetDraggedRect(const CDSControl& control) const;
    void SelectAdjacentControl(bool backward) const;

    DragMode m_mode = DragMode::RubberBand;
    int m_handle = 0;
};
}
