// The state while a kind of control is armed: the next click or drag on a cell creates one.
#pragma once

#include "designer/states/LayoutState.h"

namespace QVDesign
{
class CCreatingState final : public CLayoutStateBase
{
public:
    using CLayoutStateBase::CLayoutStateBase;

    void Arm(QVControlType type);

    void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point) override;
    void OnButtonUp() override { CreateInTarget(); }
    bool BeginDrag(CDSCellRoot&) override { return true; }
    void DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const override;
    void EndDrag(CDSCellRoot&) override { CreateInTarget(); }
    void OnDoubleClick() override {}
    bool OnKeyDown(UINT, UINT) override { return false; }
    void OnSetCursor(CDSCellRoot& cell, POINT point) const override;
    void BuildContextMenu(HMENU, HWND) const override {}

private:
    // The cell that would take the control: that of a free grid at the point, else the band's. Null when neither can.
    CDSCellRoot* FindTarget(CDSCellRoot& cell, POINT point) const;
    void CreateInTarget();

    QVControlType m_type = QVControlType::StaticBox;
    ObjectRef<CDSCellRoot> m_target;
};
}
