// The main window of the designer, and the owner of all that it shows.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "designer/controller/DesignerController.h"
#include "designer/dialogs/DesignerDialogs.h"
#include "designer/layout/BandContainerWnd.h"
#include "engine/contract/EngineReport.h"
#include "model/core/DesignSite.h"
#include "model/core/DesignerSettings.h"
#include "platform/window/Window.h"
#include "support/draw/Geometry.h"

namespace QVProperty
{
class CPropertyInspector;
}

namespace QVDesign
{
class CDesignerToolbarWnd;
class CDSReport;
class CDSSubReport;
class CExplorerWnd;
class CLayoutFrameWnd;
class DesignerPanes;
class PreviewViewers;
class ViewTabBar;
template <typename>
class ObjectRef;

// The control object derives from it, and adds all that has to do with the host. It is the design's site.
class CDesignerWnd : public Window, public DesignSite
{
public:
    CDesignState& Design() const final;
    // The window layer keeps the concrete classes of the parts; the design reaches them by their roles.
    CDesignerController& Controller() const { return *m_controller; }
    DesignInteraction& Interaction() const final;
    // The design tree; null before the window exists.
    CDSReport* Report() const final { return m_report.get(); }
    // What the host's Report property answers, and where Post writes.
    const EngineReport& HostReport() const final { return m_hostReport; }

    // These two objects are always there, though their windows may not be.
    CLayoutFrameWnd& LayoutFrame() const;
    CBandContainerWnd& BandContainer() const;
    BandDisplay& Display() const final;
    // The explorer draws its drag image in the designer's coordinates; page setup repaints the frame with its rulers.
    WindowRef DesignerWindow() const { return *this; }
    WindowRef LayoutFrameWindow() const;
    void InvalidateColumnRuler(const CDSColumn& column) const final;
    // These three are null while they are switched off.
    CDesignerToolbarWnd* Toolbar() const;
    CExplorerWnd* Explorer() const;
    CPropertyInspector* Inspector() const;
    const ViewTabBar& TabBar() const { return *m_tabBar; }

    const DesignerSettings& Settings() const final { return m_settings; }

    // Before start-up, the mode that has been asked for.
    QVDesignerViewMode ViewMode() const { return m_pendingViewMode.value_or(m_settings.ViewMode); }
    bool IsPageDesign() const final { return ViewMode() == qvvmInPageDesign; }
    bool IsDesignView() const { return ViewMode() == qvvmInNormalDesign || IsPageDesign(); }
    bool AllowsViewMode(QVDesignerViewMode mode) const { return (int{m_settings.ViewStyle} & int{mode}) != 0; }
    // Ignores a mode that the view style does not allow.
    void SetViewMode(QVDesignerViewMode mode);
    // Showing the float section first switches to page design; without it the float section stays hidden.
    void SetViewFloatSection(bool view);
    void SetAsDetailGridWidth(bool follow);

    double ZoomPercent() const;
    // As the zoom button shows it, without the fraction.
    int WholeZoomPercent() const;
    void SetZoom(double factor);
    void ShowZoomDialog();

    // The design has changed since the last Post. True also marks the preview as out of date.
    bool IsDirty() const { return m_dirty; }
    // Since the host's report was last loaded into the design, or the design saved to a file.
    bool HoldsUnfiledChanges() const { return m_unfiled; }
    void SetDirty(bool dirty);
    void MarkPreviewStale() { m_previewStale = true; }
    bool IsBlank() const;

    // Writes the design into the host's report, if it is dirty, and clears the undo history.
    void Post();
    // Posts and writes the host's report to the file; answers whether the file was written. Until it is, the design
    // stays marked as changed, so that a host that asks before closing still asks.
    bool PostToFile(const std::wstring& path);
    // Starts over from the host's report.
    void Reload();
    // Replaces the design tree by one built from the report. A failure leaves as much of it as was built.
    void AttachReport(const EngineReport& report) final;
    // What stopped the last AttachReport; null when nothing did.
    std::exception_ptr AttachFailure() const { return m_attachFailure; }
    void ReloadReportKeepSelection() final;
    // Computes the design width and places the bands.
    void UpdateLayout() final;
    // Has every pane read the design anew, and repaints the bands.
    void UpdateUI();
    void UpdateLanguage();
    // Stores a value that is still open in the inspector. False when it was refused. A press on a band or in the
    // explorer calls it first.
    bool CommitPendingEdit();

    // Does nothing in a preview.
    void RunAction(QVDesignerAction action) final;
    bool IsInsertControlEnabled() const;

    // Enters the sub-report's design once the present message has been handled, if it is still there.
    void OpenSubReport(CDSSubReport& subReport) final;
    // This destroys the tree, and the sub-report with it. Stays put when the sub-report has no report and none can
    // be created.
    void EnterSubReportDesign(CDSSubReport& subReport);
    // Descends through the sub-reports that the lines of the text name, skipping those that are not found.
    void EnterSubReport(std::wstring_view names);
    void LeaveSubReportDesign();
    bool IsDesigningSubReport() const final { return !m_subReports.empty(); }
    // One line for each level, the outermost first.
    std::wstring DesigningSubReportName() const;
    // The first connection string of the reports around the sub-report that is being designed.
    std::wstring GetOuterConnectionString() const final;

    // The picture in a file or at a URL; null when there is none. Throws std::bad_alloc when memory runs out.
    EnginePicture LoadPicture(const std::wstring& address) const final;
    const DesignDialogs& Dialogs() const final { return m_dialogs; }

    // The host's events. A handler can do anything, so the caller holds a DesignerLock and afterwards looks up again
    // whatever it needs.
    virtual void RaiseLayoutPanelContextMenu() = 0;
    virtual void RaiseInspectorContextMenu() = 0;
    virtual void RaiseExplorerContextMenu() = 0;
    // These three answer whether the designer is to go on: a handler cancels by clearing DefaultAction.
    virtual bool RaiseOpenReport() = 0;
    virtual bool RaiseSaveReport() = 0;
    virtual bool RaiseBeforeDoAction(QVDesignerAction action) = 0;
    // These two are for the controller, which decides when the host may run.
    virtual void RaiseDataChange() = 0;
    void OnStateChanged();

    // For DesignerLock and HostEventDeferral: a handler may release the control while a pane or a dialog still
    // runs. Unlock may destroy this object.
    void Lock();
    void Unlock();

    // The control object, through which addresses are resolved as its host would.
    virtual IOleObject& ControlObject() const = 0;

protected:
    CDesignerWnd();
    ~CDesignerWnd() override;
    // The control's destructor calls this, while its overrides still work.
    void Shutdown();

    virtual void RaiseInspectorChange() = 0;
    virtual void RaiseRequestData(IDispatch* report) = 0;
    virtual bool IsUserMode() const = 0;
    virtual bool IsInHostEvent() const = 0;
    virtual void PassControlToReport(const EngineReport& report) = 0;

    MessageResult OnMessage(const Message& message) override;
    // The window covers itself with its children, but for the tab bar.
    void DrawTabBar(HDC dc) const;

    // Each of these stores a setting and does what follows from a change.
    void SetHostReport(const EngineReport& report);
    void SetOptions(DWORD options);
    void SetPublished(DWORD published);
    void SetWindowLayout(QVDesignerWindowLayout layout);
    void SetViewStyle(QVDesignerViewStyle style);
    // A host's choice of a view, which leaves the float section when it comes from normal design.
    void RequestViewMode(QVDesignerViewMode mode);
    // For the settings from which nothing follows, or nothing that the caller cannot do.
    DesignerSettings& MutableSettings() { return m_settings; }

    void EnsureHostReport();
    const PreviewViewers& Viewers() const { return *m_viewers; }

private:
    friend class DesignerPanes;

    struct SubReportDesignFrame
    {
        std::wstring Name;
        EngineReport OuterReport;
        EngineReport SubReport;
    };

    void OnCreate();
    void OnDestroy();
    void OnSetFocus() const;
    void OnOpenSubReport();
    bool OnZoomCommand(int command);

    void ResetToReport();
    void DropDesignTree();
    const EngineReport& CurrentReport() const;
    void SaveDesign(const EngineReport& target);
    void OnDesignLevelChanged();

    void ApplyOptionsLayout();
    void PlacePanes();
    bool HasTabBar() const;
    void ShowView();
    void ShowPanes();
    void ReturnToNormalDesign();
    void PreparePreviewReport();

    // Lets DesignerWindowOf find this window by its site while any of the members below lives.
    class SiteRegistration
    {
    public:
        explicit SiteRegistration(CDesignerWnd& designer);
        SiteRegistration(const SiteRegistration&) = delete;
        SiteRegistration& operator=(const SiteRegistration&) = delete;
        ~SiteRegistration();

    private:
        CDesignerWnd& m_designer;
    };

    SiteRegistration m_registration{*this};
    DesignerSettings m_settings;
    std::optional<QVDesignerViewMode> m_pendingViewMode;
    bool m_started = false; // From the end of start-up until the window is destroyed.
    bool m_userMode = true;
    bool m_dirty = false;
    // The design holds changes that no file holds: a post clears the dirty mark for the host, but writes no file.
    bool m_unfiled = false;
    bool m_previewStale = true;
    int m_lockCount = 0;
    std::exception_ptr m_attachFailure;

    EngineReport m_hostReport;
    EngineReport m_workingCopy; // Takes the place of the host's report once a sub-report has been entered.
    std::vector<SubReportDesignFrame> m_subReports;
    std::unique_ptr<ObjectRef<CDSSubReport>> m_subReportToOpen;

    std::unique_ptr<CDesignerController> m_controller;
    std::unique_ptr<DesignerPanes> m_panes;
    std::unique_ptr<ViewTabBar> m_tabBar;
    std::unique_ptr<PreviewViewers> m_viewers;
    std::unique_ptr<CDSReport> m_report;
    CDesignerDialogs m_dialogs{*this};
};

// The window whose site it is, found among the designer windows of the thread. Throws std::logic_error for a site
// of no designer window.
CDesignerWnd& DesignerWindowOf(const DesignSite& designer);

inline CDesignerWnd& DesignerWindowOf(const CDSObject& object)
{
    return DesignerWindowOf(object.Designer());
}

// Keeps the control and its panes alive, though a host's handler may release the one or switch the others off.
// Their windows can still be destroyed meanwhile. A HostEventDeferral includes such a lock.
class [[nodiscard]] DesignerLock
{
public:
    explicit DesignerLock(CDesignerWnd& designer) : m_designer(designer) { designer.Lock(); }
    explicit DesignerLock(DesignSite& designer) : DesignerLock(DesignerWindowOf(designer)) {}
    DesignerLock(const DesignerLock&) = delete;
    DesignerLock& operator=(const DesignerLock&) = delete;
    ~DesignerLock() { m_designer.Unlock(); }

private:
    CDesignerWnd& m_designer;
};
}
