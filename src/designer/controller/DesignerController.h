// The hub of one designer: it keeps the design's state, raises the host's events, and is the way in for input and
// actions.
#pragma once

#include <memory>
#include <vector>

#include "designer/states/DragFeedback.h"
#include "engine/contract/EngineReport.h"
#include "model/core/DesignSite.h"
#include "model/core/DesignState.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
class CDesignerWnd;
}

namespace QVCopyCutPaste
{
class CCopyCutPasteManager;
}

namespace QVDesign
{
class CDSCellRoot;
class CDSFreeGrid;
class InterfaceLayoutState;
struct LayoutStates;

enum class FontStyle
{
    Bold,
    Italic,
    Underline,
    Strikethrough,
};

class CDesignerController final : public DesignInteraction, private HistoryListener, private SelectionListener
{
public:
    explicit CDesignerController(CDesignerWnd& owner);
    CDesignerController(const CDesignerController&) = delete;
    CDesignerController& operator=(const CDesignerController&) = delete;
    ~CDesignerController();

    CDesignerWnd& Owner() const { return m_owner; }
    // The selection, the undo history, the serialiser and the observers.
    CDesignState& Design() { return m_design; }
    const CDesignState& Design() const { return m_design; }
    CCopyCutPasteManager& Clipboard() const { return *m_clipboard; }

    // Lets go of every object, just before the design tree is destroyed.
    void ForgetTree();
    // Starts over on a new tree, with its report selected.
    void Reset();

    // The host's DataChange, and its InspectorChange with the toolbars' states. Both wait for the end of the
    // outermost HostEventDeferral.
    void RaiseDataChange();
    void RaiseStateChanged() final;
    void BeginDeferHostEvents() final;
    void EndDeferHostEvents() noexcept final;

    // Does nothing unless the action is enabled and the host, which is asked first, agrees.
    void DoAction(QVDesignerAction action);
    bool IsActionEnabled(QVDesignerAction action) const final;

    // The format of the selection. Each setter is one undo step, and does nothing where it does not apply.
    std::wstring GetSelectionFontName() const;
    void SetSelectionFontName(const std::wstring& name);
    double GetSelectionFontSize() const;
    void SetSelectionFontSize(double points);
    bool GetSelectionFontStyle(FontStyle style) const;
    bool IsForeColorEnabled() const;
    void SetSelectionForeColor(COLORREF color);
    bool IsBackColorEnabled() const;
    void SetSelectionBackColor(COLORREF color);
    int GetSelectionTextAlign() const;
    int GetSelectionTextOrientation() const;

    // Points are client coordinates of a band window, and flags those of CQVWindowBase.
    void RecordButtonDown(CDSCellRoot& cell, POINT point);
    void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point);
    void OnButtonUp(UINT flags, POINT point);
    void OnDoubleClick(UINT flags, POINT point);
    void OnSetCursor(CDSCellRoot& cell, POINT point);
    bool IsDragThresholdExceeded(const CDSCellRoot& cell, POINT point) const;
    bool IsDragging() const;
    void BeginDrag();
    void OnDragMove(POINT point);
    void EndDrag(POINT point);
    // Ends the gesture, whatever state it is in, without applying it.
    void ReleaseMouse();
    POINT DownPoint() const { return m_downPoint; }
    POINT CurrentPoint() const { return m_currentPoint; }
    // How far the mouse has been dragged, in pixels at 100 %.
    POINT GetDragOffset() const;
    // False when the key is left to the caller.
    bool OnKeyDown(UINT flags, UINT virtualKey);

    // The layout and the panes open the designer's context menu.
    void OnContextMenu(POINT screenPoint, HWND source);
    void OnMenuCommand(UINT commandId);
    // Where on the screen the last context menu was opened.
    POINT MenuPoint() const { return m_menuPoint; }

    // Makes the next click or drag on a cell create a control.
    void PrepareInsertControl(QVControlType type);
    void CancelInsertControl();
    bool IsInsertingControl() const;

    LayoutStates& States() const { return *m_states; }
    // Calls off a running drag.
    void SetCurrentState(InterfaceLayoutState& state);
    // The free grid that is selected alone or whose parts are selected; null unless the free-grid state is current.
    CDSFreeGrid* EditedFreeGrid() const final;

private:
    // A new step marks the design changed; a replayed one marks the preview out of date. Both are a DataChange.
    void OnStepAdded() noexcept final;
    void OnStepReplaying() final;
    CDSObject* ReportObject() const final;
    // An armed insertion outlives a change within one kind of selection, unless that kind is controls.
    void OnSelectionChanged(bool kindChanged) final;
    // Makes the state current that suits what is selected: the free-grid state edits a free grid that is selected
    // alone or whose parts are, the selected state moves controls.
    void UseStateForSelection();

    // False while there is no tree, or while it is being replaced.
    bool HasSelection() const;
    void UpdateMenuStates(HMENU menu) const;
    void InsertControlAtMenuPoint(QVControlType type);

    CDesignerWnd& m_owner;
    CDesignState m_design;
    std::unique_ptr<CCopyCutPasteManager> m_clipboard;

    std::unique_ptr<LayoutStates> m_states;
    InterfaceLayoutState* m_currentState;
    ObjectRef<CDSCellRoot> m_pressedCell;
    HWND m_capturingWindow = nullptr; // Only during a drag.
    POINT m_downPoint{};
    POINT m_currentPoint{};
    DragFeedback m_feedback;
    POINT m_menuPoint{};

    int m_deferralDepth = 0;
    int m_pendingDataChanges = 0;
    bool m_stateChangePending = false;
};

// Changes every selected object, all of class T, in one undo step, and then tells the observers of the new values.
// The step is whole or none: one that fails part of the way, or whose new values cannot be shown, is taken back.
template <typename T>
void ChangeSelected(CDesignerController& controller, auto change)
{
    CDesignState& design = controller.Design();
    const UndoGroup step(design.History());
    const ScopeFail revert([&step] { step.Revert(); });
    for (T* object : design.Selection().As<T>())
        change(*object);
    design.NotifyObservers(kEventValuesChanged);
}
}
