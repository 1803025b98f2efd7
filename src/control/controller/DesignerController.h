// The hub of one designer: its selection, its undo history, the broadcasts to its panes, and the way in for input
// and actions.
#pragma once

#include <vector>

#include "control/controller/Observer.h"
#include "control/controller/SelectionList.h"
#include "engine/contract/EngineReport.h"
#include "model/undo/UndoHistory.h"

namespace QVDesign
{
class CDSCellRoot;

enum class FontStyle
{
    Bold,
    Italic,
    Underline,
    Strikethrough,
};

class CDesignerController
{
public:
    explicit CDesignerController(CDesignerWnd& owner);
    CDesignerController(const CDesignerController&) = delete;
    CDesignerController& operator=(const CDesignerController&) = delete;
    ~CDesignerController();

    CDesignerWnd& Owner() const { return m_owner; }
    CSelectionList& Selection() { return m_selection; }
    const CSelectionList& Selection() const { return m_selection; }
    CUndoHistory& History() { return m_history; }
    const CUndoHistory& History() const { return m_history; }
    // An engine report of the controller's own, through which objects are serialised for undo and the clipboard.
    const EngineReport& Serialiser();

    // Lets go of every object, just before the design tree is destroyed.
    void ForgetTree();
    // Starts over on a new tree, with its report selected.
    void Reset();

    void AddObserver(CObserverBase& observer, DesignerEventMask events = kAllEvents);
    void RemoveObserver(CObserverBase& observer);
    void NotifyObservers(DesignerEventMask events, CDSObject* subject = nullptr);
    // The object that the running broadcast is about, if any.
    CDSObject* EventSubject() const { return m_eventSubject; }

    // The host's DataChange, and its InspectorChange with the toolbars' states. Both wait for the end of the
    // outermost HostEventDeferral.
    void RaiseDataChange();
    void RaiseStateChanged();
    void BeginDeferHostEvents();
    void EndDeferHostEvents();

    void DoAction(QVDesignerAction action);
    bool IsActionEnabled(QVDesignerAction action) const;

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
    // How far the mouse has been dragged, in pixels at 100 %.
    POINT GetDragOffset() const;
    // False when the key is left to the caller.
    bool OnKeyDown(UINT flags, UINT virtualKey);

    void OnContextMenu(POINT screenPoint, HWND source);
    void OnMenuCommand(UINT commandId);

    // Makes the next click or drag on a cell create a control.
    void PrepareInsertControl(QVControlType type);
    void CancelInsertControl();
    bool IsInsertingControl() const;

private:
    friend class SilenceScope;

    struct ObserverRegistration
    {
        CObserverBase* Observer;
        DesignerEventMask Events;
    };

    bool IsObserving(const CObserverBase* observer) const;

    CDesignerWnd& m_owner;
    CUndoHistory m_history;
    CSelectionList m_selection;
    EngineReport m_serialiser;

    std::vector<ObserverRegistration> m_observers;
    CDSObject* m_eventSubject = nullptr;
    int m_silenceDepth = 0;

    int m_deferralDepth = 0;
    int m_pendingDataChanges = 0;
    bool m_stateChangePending = false;
};

// Holds back the host's events while an operation is using objects of the tree, which a handler could destroy.
// It keeps the control alive as a DesignerLock does.
class [[nodiscard]] HostEventDeferral
{
public:
    explicit HostEventDeferral(CDesignerController& controller) : m_controller(controller)
    {
        controller.BeginDeferHostEvents();
    }
    HostEventDeferral(const HostEventDeferral&) = delete;
    HostEventDeferral& operator=(const HostEventDeferral&) = delete;
    ~HostEventDeferral() { m_controller.EndDeferHostEvents(); }

private:
    CDesignerController& m_controller;
};

// Drops all broadcasts while part of the tree is only half built. Whoever opens it broadcasts afterwards.
class [[nodiscard]] SilenceScope
{
public:
    explicit SilenceScope(CDesignerController& controller) : m_deferral(controller), m_depth(controller.m_silenceDepth)
    {
        ++m_depth;
    }
    ~SilenceScope() { --m_depth; }

private:
    HostEventDeferral m_deferral;
    int& m_depth;
};
}
