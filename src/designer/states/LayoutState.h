// What the mouse and the keys do on the layout depends on what is selected. Each such behaviour is a state.
#pragma once

#include "designer/states/DragFeedback.h"
#include "model/core/ClickKeys.h"
#include "model/core/PointerShape.h"

namespace QVDesign
{
class CDesignerController;
class CDesignerWnd;
class CDSCellRoot;

// Points are client coordinates of a band window, and flags those of CQVWindowBase. A drag runs from the
// controller's down point to its current point; `pressed` is the band's cell in which it began.
class InterfaceLayoutState
{
public:
    virtual ~InterfaceLayoutState() = default;

    // Another state becomes current.
    virtual void OnLeave() = 0;
    virtual void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point) = 0;
    // The left button was released without a drag.
    virtual void OnButtonUp() = 0;
    // False leaves the gesture a click.
    virtual bool BeginDrag(CDSCellRoot& pressed) = 0;
    virtual void DrawDragFeedback(CDSCellRoot& pressed, DragFeedback& feedback) const = 0;
    virtual void EndDrag(CDSCellRoot& pressed) = 0;
    // Only while one object is selected and more than its layout may be changed.
    virtual void OnDoubleClick() = 0;
    // False when the key means nothing here.
    virtual bool OnKeyDown(UINT flags, UINT key) = 0;
    virtual void OnSetCursor(CDSCellRoot& cell, POINT point) const = 0;
    // Appends the items for what is selected. `source` is the window that asks for the menu.
    virtual void BuildContextMenu(HMENU menu, HWND source) const = 0;
};

class CLayoutStateBase : public InterfaceLayoutState
{
public:
    explicit CLayoutStateBase(CDesignerWnd& designer) : m_designer(designer) {}

    void OnLeave() override { m_quickEditArmed = false; }
    // Opens the quick editor if the press has armed it.
    void OnButtonUp() override;

protected:
    CDesignerController& Controller() const;
    CSelectionList& Selection() const;

    // Opens the quick editor of the one selected object, if it has one and the host allows it.
    void StartQuickEdit() const;

    // From the down point to the current one, in window coordinates and in those of a cell.
    RECT DraggedRect() const;
    RECT DraggedRectIn(const CDSCellRoot& cell) const;
    void DrawRubberBand(const CDSCellRoot& cell, DragFeedback& feedback) const;
    // Adds the controls that the rubber band touches to the selection.
    void SelectInRubberBand(CDSCellRoot& cell) const;

    CDesignerWnd& m_designer;
    bool m_quickEditArmed = false; // The press was a second one on the selected object.
};

// Appends the items that follow those of every state.
void BuildLayoutContextMenu(const CDesignerWnd& designer, HMENU menu);

// Whether Shift or Ctrl is down.
bool ExtendsSelection(UINT flags);
// The same keys, for the design.
ClickKeys KeysOf(UINT flags);
// The direction of an arrow key; (0, 0) for any other key.
POINT GetArrowDirection(UINT key);

HWND GetBandWindow(const CDSCellRoot& cell);
// A point of the band window in the band's pixels at 100 %, and in those of a cell of it.
POINT WindowToBand(const CDSCellRoot& cell, POINT point);
POINT WindowToCell(const CDSCellRoot& cell, POINT point);
RECT CellToWindow(const CDSCellRoot& cell, const RECT& rect);
void ShowStockCursor(const wchar_t* shape);
void ShowPointer(PointerShape shape);
}
