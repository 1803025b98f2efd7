// The one way from the design back up to the designer that shows and edits it. The designer window, its controller
// and its band container implement the three parts; a design object reaches them through Designer() and
// Controller(). A new need of the design is a new member here, never an include of the control layer.
#pragma once

#include <memory>
#include <string>

#include "engine/contract/EnginePicture.h"
#include "engine/contract/EngineReport.h"
#include "model/core/DesignerSettings.h"
#include "model/core/Observer.h"
#include "platform/window/Window.h"
#include "support/draw/Geometry.h"

namespace QVUndoRedo
{
class CUndoHistory;
}

namespace QVDesign
{
class CDSCellRoot;
class CDSColumn;
class CDSControl;
class CDSDetailGrid;
class CDSFreeGrid;
class CDSObject;
class CDSReport;
class CDSSubReport;
class CSelectionList;
class DesignDialogs;

// The interaction states between which the selection chooses.
enum class LayoutStateKind
{
    Usual,
    Selected,
    FreeGrid,
};

// The bands that the container has set aside with their windows, until they are put back or dropped.
class BandsSetAside
{
public:
    virtual ~BandsSetAside() = default;
};

// The controller's part: the design's state that it keeps, its broadcasts, and the way in for input and actions.
class DesignControl
{
public:
    // The selection, the undo history and the serialiser are one each for the designer, and outlive every tree.
    virtual CSelectionList& Selection() = 0;
    virtual CUndoHistory& History() = 0;
    // Mementos and clipboard blocks serialise objects into this engine report of the controller's own.
    virtual const EngineReport& Serialiser() = 0;

    // The panes and some dialogs follow the design; objects announce what changed.
    virtual void AddObserver(CObserverBase& observer, DesignerEventMask events = kAllEvents) = 0;
    virtual void RemoveObserver(CObserverBase& observer) = 0;
    virtual void NotifyObservers(DesignerEventMask events, CDSObject* subject = nullptr) = 0;

    // The host's DataChange and InspectorChange. Both wait for the end of the outermost HostEventDeferral, since a
    // handler can destroy any object of the tree.
    virtual void RaiseDataChange() = 0;
    virtual void RaiseStateChanged() = 0;
    virtual void BeginDeferHostEvents() = 0;
    virtual void EndDeferHostEvents() noexcept = 0;
    // For SilenceScope: no broadcast goes out while part of the tree is only half built.
    virtual void BeginSilence() = 0;
    virtual void EndSilence() noexcept = 0;

    // The inspector's buttons run actions as the host would, and grey out while they are disabled.
    virtual void DoAction(QVDesignerAction action) = 0;
    virtual bool IsActionEnabled(QVDesignerAction action) const = 0;

    // The selection picks the interaction state that suits it; an armed insertion survives some changes of it.
    virtual bool IsInsertingControl() const = 0;
    virtual void UseLayoutState(LayoutStateKind kind, CDSFreeGrid* grid) = 0;
    // Free-grid hit tests apply only to the grid that is being edited.
    virtual CDSFreeGrid* EditedFreeGrid() const = 0;

    // A band window turns the mouse into these calls. Points are its client coordinates, and flags those of
    // CQVWindowBase.
    virtual void RecordButtonDown(CDSCellRoot& cell, POINT point) = 0;
    virtual void OnButtonDown(CDSCellRoot& cell, UINT flags, POINT point) = 0;
    virtual void OnButtonUp(UINT flags, POINT point) = 0;
    virtual void OnDoubleClick(UINT flags, POINT point) = 0;
    virtual void OnSetCursor(CDSCellRoot& cell, POINT point) = 0;
    virtual bool IsDragThresholdExceeded(const CDSCellRoot& cell, POINT point) const = 0;
    virtual bool IsDragging() const = 0;
    virtual void BeginDrag() = 0;
    virtual void OnDragMove(POINT point) = 0;
    virtual void EndDrag(POINT point) = 0;
    virtual void ReleaseMouse() = 0;
    // A control that is being dragged draws its outline this far off, in pixels at 100 %.
    virtual POINT GetDragOffset() const = 0;

protected:
    DesignControl() = default;
    DesignControl(const DesignControl&) = default;
    DesignControl& operator=(const DesignControl&) = default;
    ~DesignControl() = default;
};

// The band container's part: the window in which the band windows live, and what it does for them.
class DesignSurface
{
public:
    // The parent of the band windows and their coordinate space, which carries the scroll position.
    virtual WindowRef ContainerWindow() const = 0;

    // A rebuilt or dropped tree shows its bands; the report repaints them all.
    virtual void BuildBandList() = 0;
    virtual void DestroyBandWindows() = 0;
    virtual void InvalidateAll() = 0;
    // A step that replaces the detail grid keeps the old bands and their windows aside, and puts them back should it
    // fail. Putting back null, when nothing was set aside, leaves the bands as they are.
    virtual std::unique_ptr<BandsSetAside> SetBandsAside() = 0;
    virtual void PutBandsBack(std::unique_ptr<BandsSetAside> bands) = 0;
    // In page design each band paints the paper behind itself.
    virtual void PaintPage(HDC dc) const = 0;
    // The detail grid places itself under the toolbar in its caption, which shows its column index.
    virtual int ToolbarStripHeight() const = 0;
    virtual void UpdateColumnIndexText() = 0;

    // The resize zones of the band windows belong to the container. Points are in its coordinates.
    virtual void SetEdgeCursor(POINT point) = 0;
    virtual void OnEdgeButtonDown(UINT flags, POINT point) = 0;

    // The tooltip that shows the whole text of a control that is too small for it.
    virtual CDSControl* TipObject() const = 0;
    virtual void SetTipObject(CDSControl& control) = 0;
    virtual void ShowTrackingTip() = 0;
    virtual void HideTrackingTip() = 0;
    virtual void EndTrackingTip() = 0;

protected:
    DesignSurface() = default;
    DesignSurface(const DesignSurface&) = default;
    DesignSurface& operator=(const DesignSurface&) = default;
    ~DesignSurface() = default;
};

// The designer window's part, and the way to the other two.
class DesignSite
{
public:
    // The selection, undo and broadcasts belong to the controller; the band windows live in the container.
    virtual DesignControl& Controller() const = 0;
    virtual DesignSurface& BandContainer() const = 0;
    // Panes, dialogs and mementos find the current tree again, since a reload replaces it. Null before the window
    // exists.
    virtual CDSReport* Report() const = 0;

    // What the host switched changes how the design draws and which rows it offers.
    virtual const DesignerSettings& Settings() const = 0;
    // Type and property names in the local language.
    bool AsNativeUI() const { return Settings().AsNativeUI; }
    // A wider detail grid widens the design.
    bool AsDetailGridWidth() const { return Settings().AsDetailGridWidth; }
    // The panes and the report leave out the data objects.
    bool OnlyLayout() const { return Settings().OnlyLayout; }
    bool ViewFloatSection() const { return Settings().ViewFloatSection; }
    // Options switch off deletion, menus, the grid's toolbar and ruler, the design grid and more.
    bool HasOption(QVDesignerOption option) const { return (Settings().Options & option) != 0; }
    // The inspector lists only the published categories.
    bool IsPublished(QVPropertyCategory category) const { return (Settings().Published & category) != 0; }
    // The host's colours of the dot grid and of the cells' edges.
    virtual COLORREF DesignGridColor() const = 0;
    virtual COLORREF DesignEdgeColor() const = 0;
    // Page design puts the bands on the paper and hides their captions. Before start-up, the mode asked for counts.
    virtual bool IsPageDesign() const = 0;

    // The design is in pixels at 100 %; the band windows show it zoomed. 1 is 100 %. Zoomed and Unzoomed convert
    // from and to pixels at 100 %, rounding half up.
    double Zoom() const { return Settings().Zoom; }
    int Zoomed(int pixels) const { return RoundToInt(pixels * Zoom()); }
    POINT Zoomed(POINT point) const { return {Zoomed(point.x), Zoomed(point.y)}; }
    RECT Zoomed(const RECT& rect) const
    {
        return {Zoomed(rect.left), Zoomed(rect.top), Zoomed(rect.right), Zoomed(rect.bottom)};
    }
    int Unzoomed(int pixels) const { return RoundToInt(pixels / Zoom()); }
    POINT Unzoomed(POINT point) const { return {Unzoomed(point.x), Unzoomed(point.y)}; }

    // The window owns the placement of everything: a height, the columns or the page changed.
    virtual void UpdateLayout() = 0;
    // A press on a band or in the explorer first stores, or refuses, the value that the inspector holds open. False
    // when it was refused.
    virtual bool CommitPendingEdit() = 0;

    // The rulers are windows of the layout frame. The detail grid owns the one over its columns, a changed column
    // repaints only its stretch of it, and a column's drag marks its extent on the horizontal ruler.
    virtual std::unique_ptr<Window> MakeColumnRuler(CDSDetailGrid& grid) = 0;
    virtual void InvalidateColumnRuler(const CDSColumn& column) const = 0;
    virtual void ShowExtentOnRuler(const CDSCellRoot& cell, int x) const = 0;

    // The undo history marks the design changed, which also marks the preview out of date; an undone step rebuilds
    // the preview even when the design ends up clean.
    virtual void SetDirty(bool dirty) = 0;
    virtual void MarkPreviewStale() = 0;
    // Whole-report undo replaces the tree by one built from a saved report.
    virtual void AttachReport(const EngineReport& report) = 0;
    // Saves, rebuilds and selects again by path.
    virtual void ReloadReportKeepSelection() = 0;
    // Runs an action as a host would: under a lock, and only in a design view.
    void DoAction(QVDesignerAction action) { RunAction(action); }
    virtual void RunAction(QVDesignerAction action) = 0;

    // A double click opens a sub-report once the message has been handled; OpenForDesign replaces the tree with the
    // sub-report's.
    virtual void PostOpenSubReport(CDSSubReport& subReport) = 0;
    virtual void EnterSubReportDesign(CDSSubReport& subReport) = 0;
    // Rows that belong only to the outermost report stay hidden.
    virtual bool IsDesigningSubReport() const = 0;
    // A sub-report's recordsets default to the connection of the reports around it.
    virtual std::wstring GetOuterConnectionString() const = 0;

    // System pictures come from the host's report, and addresses load as the host would resolve them.
    virtual const EngineReport& HostReport() const = 0;
    // Null when there is none. Throws std::bad_alloc when memory runs out.
    virtual EnginePicture LoadPicture(const std::wstring& address) const = 0;
    // The dialogs that design objects open.
    virtual const DesignDialogs& Dialogs() const = 0;
    // For DesignerLock: a handler may release the control while a pane or a dialog still runs. Unlock may destroy
    // the designer.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

protected:
    DesignSite() = default;
    DesignSite(const DesignSite&) = default;
    DesignSite& operator=(const DesignSite&) = default;
    ~DesignSite() = default;
};

// Keeps the control and its panes alive, though a host's handler may release the one or switch the others off.
// Their windows can still be destroyed meanwhile. A HostEventDeferral includes such a lock.
class [[nodiscard]] DesignerLock
{
public:
    explicit DesignerLock(DesignSite& designer) : m_designer(designer) { designer.Lock(); }
    DesignerLock(const DesignerLock&) = delete;
    DesignerLock& operator=(const DesignerLock&) = delete;
    ~DesignerLock() { m_designer.Unlock(); }

private:
    DesignSite& m_designer;
};

// Holds back the host's events while an operation is using objects of the tree, which a handler could destroy.
// It keeps the control alive as a DesignerLock does.
class [[nodiscard]] HostEventDeferral
{
public:
    explicit HostEventDeferral(DesignControl& controller) : m_controller(controller)
    {
        controller.BeginDeferHostEvents();
    }
    HostEventDeferral(const HostEventDeferral&) = delete;
    HostEventDeferral& operator=(const HostEventDeferral&) = delete;
    ~HostEventDeferral() { m_controller.EndDeferHostEvents(); }

private:
    DesignControl& m_controller;
};

// Drops all broadcasts while part of the tree is only half built. Whoever opens it broadcasts afterwards.
class [[nodiscard]] SilenceScope
{
public:
    explicit SilenceScope(DesignControl& controller) : m_deferral(controller), m_controller(controller)
    {
        controller.BeginSilence();
    }
    SilenceScope(const SilenceScope&) = delete;
    SilenceScope& operator=(const SilenceScope&) = delete;
    ~SilenceScope() { m_controller.EndSilence(); }

private:
    HostEventDeferral m_deferral;
    DesignControl& m_controller;
};
}
