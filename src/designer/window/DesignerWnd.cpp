// The designer window's life, its messages and its settings.
#include "designer/window/DesignerWnd.h"

#include "controls/graphic/DSSubReport.h"
#include "designer/bands/BandWindowView.h"
#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "designer/window/DesignerPanes.h"
#include "designer/window/PreviewViewers.h"
#include "designer/window/ViewTabBar.h"
#include "grids/columns/DSColumn.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/report/DSReport.h"
#include "platform/Boundary.h"

namespace QVDesign
{
namespace
{
// Both numbers lie in the range from 1024 to 32767 that Windows leaves to a window class for its
// own messages. The window posts them to itself, so that the work waits until the message in
// progress has returned.
constexpr UINT kMessageOpenSubReport = 2025;
constexpr UINT kMessageDeleteRetiredPanes = 2026;

// Each control lives in the thread of its apartment, and so do its design and its windows.
thread_local std::vector<CDesignerWnd*> t_designers;
}

CDesignerWnd::SiteRegistration::SiteRegistration(CDesignerWnd& designer) : m_designer(designer)
{
    t_designers.push_back(&designer);
}

// Members are destroyed in reverse order of declaration, so the entry goes after the tree, the
// panes and the controller, whose destructors can still look the window up.
CDesignerWnd::SiteRegistration::~SiteRegistration()
{
    std::erase(t_designers, &m_designer);
}

CDesignerWnd& DesignerWindowOf(const DesignSite& designer)
{
    // The projection turns each window into its DesignSite base before comparing, because the two
    // pointers to one object may hold different addresses.
    const auto found = std::ranges::find(t_designers, &designer,
                                         [](const CDesignerWnd* window) -> const DesignSite* { return window; });
    // The list belongs to the calling thread, so a lookup from another thread ends here even for a
    // living designer.
    if (found == t_designers.end())
        throw std::logic_error("the site is no designer window's");
    return **found;
}

CDesignerWnd::CDesignerWnd()
    : Window({.Name = L"QVDesigner", .Background = COLOR_BTNFACE}),
      m_subReportToOpen(std::make_unique<ObjectRef<CDSSubReport>>()),
      m_controller(std::make_unique<CDesignerController>(*this)),
      m_panes(std::make_unique<DesignerPanes>(*this)),
      m_tabBar(std::make_unique<ViewTabBar>(*this)),
      m_viewers(std::make_unique<PreviewViewers>())
{
    // A designer is of no use without the engine, so its absence fails the creation of the control.
    m_controller->Design().Serialiser();
}

// Defaulted here and not in the header, where the classes held by unique_ptr are only declared and
// could not be deleted.
CDesignerWnd::~CDesignerWnd() = default;

// Dropping the tree uses the controller and the band container object, so this has to run while
// the members still live.
void CDesignerWnd::Shutdown()
{
    Destroy();
    DropDesignTree();
}

void CDesignerWnd::Lock()
{
    ControlObject().AddRef();
    ++m_lockCount;
}

void CDesignerWnd::Unlock()
{
    // With two nested locks the count goes from 2 to 1 without a message, and from 1 to 0 with
    // one. The panes are not deleted on the spot, since a method of one may still be on the call
    // stack.
    if (--m_lockCount == 0 && Handle() && m_panes->HasRetiredPanes())
        PostMessageW(Handle(), kMessageDeleteRetiredPanes, 0, 0);
    // This comes last: no member may be touched once the reference is given back.
    ControlObject().Release();
}

CLayoutFrameWnd& CDesignerWnd::LayoutFrame() const
{
    return m_panes->LayoutFrame();
}

CBandContainerWnd& CDesignerWnd::BandContainer() const
{
    return m_panes->BandContainer();
}

DesignInteraction& CDesignerWnd::Interaction() const
{
    return Controller();
}

BandDisplay& CDesignerWnd::Display() const
{
    return BandContainer();
}

WindowRef CDesignerWnd::LayoutFrameWindow() const
{
    return LayoutFrame();
}

void CDesignerWnd::InvalidateColumnRuler(const CDSColumn& column) const
{
    if (CDetailColumnRulerWnd* const ruler = BandContainer().FindColumnRuler(column.Grid()))
        ruler->InvalidateColumn(column);
}

CDesignerToolbarWnd* CDesignerWnd::Toolbar() const
{
    return m_panes->Toolbar();
}

CExplorerWnd* CDesignerWnd::Explorer() const
{
    return m_panes->Explorer();
}

CPropertyInspector* CDesignerWnd::Inspector() const
{
    return m_panes->Inspector();
}

MessageResult CDesignerWnd::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_CREATE: OnCreate(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_SIZE: PlacePanes(); return 0;
    // TRUE tells Windows that the background is dealt with, so it is not filled behind the panes
    // that cover it.
    case WM_ERASEBKGND: return m_panes->AreShown() ? MessageResult(TRUE) : std::nullopt;
    // Asks a dialog-like host to pass on the arrow keys, Tab and the rest instead of using them to
    // move between its controls.
    case WM_GETDLGCODE: return DefaultProc(message) | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
    case WM_SETFOCUS: OnSetFocus(); return {};
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: m_tabBar->OnPress(message.Point()); return 0;
    case WM_LBUTTONUP: m_tabBar->OnRelease(message.Point()); return 0;
    case WM_CAPTURECHANGED: m_tabBar->CancelPress(); return 0;
    case WM_COMMAND: return OnZoomCommand(message.CommandId()) ? MessageResult(0) : std::nullopt;
    case kMessageOpenSubReport: OnOpenSubReport(); return 0;
    // Skipping the deletion loses nothing: the Unlock that brings the count to 0 posts this
    // message again while retired panes remain.
    case kMessageDeleteRetiredPanes:
        // A second lock, besides this message's own, means a modal loop inside some pane's message.
        if (m_lockCount == 1)
            m_panes->DeleteRetiredPanes();
        return 0;
    default: return {};
    }
}

void CDesignerWnd::OnCreate()
{
    {
        const HostEventDeferral deferral(*m_controller);
        // A tree at this point was left by an earlier window of the same control, since OnDestroy
        // keeps it.
        if (m_report)
        {
            DropDesignTree();
            m_panes->Renew();
        }
        // Taken out while the report loads, so that ViewMode() answers the stored mode meanwhile.
        // It is put back before the deferral ends and used up below.
        const std::optional<QVDesignerViewMode> requested = std::exchange(m_pendingViewMode, std::nullopt);
        // Normal design that the style does not allow gives way to page design; any other mode
        // that is not allowed gives way to normal design.
        if (!AllowsViewMode(m_settings.ViewMode))
            m_settings.ViewMode = m_settings.ViewMode == qvvmInNormalDesign ? qvvmInPageDesign : qvvmInNormalDesign;

        // The panes are arranged before the report is loaded, because AttachReport returns at once
        // when the band container has no window.
        ApplyOptionsLayout();
        ResetToReport();
        m_viewers->CreateViewerHosts(Handle());
        if (requested)
            m_pendingViewMode = requested;
        // Set only after loading, so that UpdateLanguage, called on the way, skips its refresh of
        // views that are not ready.
        m_started = true;
    }

    const QVDesignerViewMode mode = std::exchange(m_pendingViewMode, std::nullopt).value_or(m_settings.ViewMode);
    ShowView();
    if (mode != m_settings.ViewMode || !IsDesignView())
        RequestViewMode(mode);
}

// The tree stays, so that the host can still post the design.
void CDesignerWnd::OnDestroy()
{
    // From here on RunAction and EnterSubReport do nothing, and SetHostReport drops the tree
    // instead of loading the new report into it.
    m_started = false;
    m_viewers->DestroyViewerHosts();
    m_previewStale = true;
}

// The window takes no keys itself. A host gives it the focus when the user comes back from a dialog or another
// program, and the keys then belong to the layout, or to the preview.
void CDesignerWnd::OnSetFocus() const
{
    const WindowRef view = IsDesignView() ? WindowRef(BandContainer().Handle()) : m_viewers->HostOf(ViewMode());
    if (view.Exists() && view.IsShown())
        view.Focus();
}

void CDesignerWnd::OpenSubReport(CDSSubReport& subReport)
{
    *m_subReportToOpen = &subReport;
    PostMessageW(Handle(), kMessageOpenSubReport, reinterpret_cast<WPARAM>(&subReport), 0);
}

// The message's own pointer is not followed: the object may have been deleted while the message waited.
void CDesignerWnd::OnOpenSubReport()
{
    const HostEventDeferral deferral(*m_controller);
    // There is one slot, and the exchange empties it. If two sub-reports are asked for before the
    // first message arrives, that message opens the second one, and the next message finds
    // nothing.
    if (CDSSubReport* const subReport = std::exchange(*m_subReportToOpen, {}).Get())
        EnterSubReportDesign(*subReport);
}

void CDesignerWnd::SetDirty(bool dirty)
{
    m_dirty = dirty;
    if (dirty)
    {
        m_unfiled = true;
        MarkPreviewStale();
    }
}

void CDesignerWnd::OnStateChanged()
{
    // The host's handler may release the control, and the toolbar is refreshed after it.
    const DesignerLock lock(*this);
    RaiseInspectorChange();
    // This runs at the end of a scope, which no exception may leave.
    UiBoundary([this] { m_panes->RefreshToolbar(); });
}

bool CDesignerWnd::CommitPendingEdit()
{
    return m_panes->CommitPendingEdit();
}

CDesignState& CDesignerWnd::Design() const
{
    return m_controller->Design();
}

void CDesignerWnd::RunAction(QVDesignerAction action)
{
    const DesignerLock lock(*this);
    if (m_started && IsDesignView())
        m_controller->DoAction(action);
}

bool CDesignerWnd::IsInsertControlEnabled() const
{
    if (Settings().OnlyLayout || !m_report)
        return false;
    return !m_report->ReportHeaders.IsEmpty() || !m_report->ReportFooters.IsEmpty() || m_report->PageHeader() ||
           m_report->PageFooter() || m_report->DetailGrid() || Settings().ViewFloatSection;
}

void CDesignerWnd::UpdateLayout()
{
    if (!m_report || !BandContainer().Exists())
        return;
    m_report->UpdateDesignWidth();
    BandContainer().LayoutBands();
}

void CDesignerWnd::UpdateUI()
{
    if (!m_report)
        return;
    const HostEventDeferral deferral(*m_controller);
    m_controller->Design().NotifyObservers(kEventGeometryChanged | kEventReportReloaded);
    BandContainer().InvalidateAll();
}

void CDesignerWnd::SetOptions(DWORD options)
{
    constexpr DWORD kDetailGridOptions = qvdoShowDetailGridToolbar | qvdoShowDetailGridColumnRuler;
    // The exclusive or leaves the bits that differ: old options 0110 and new options 0011 give
    // 0101.
    const DWORD changed = std::exchange(m_settings.Options, options) ^ options;
    // Without a window storing is enough, since OnCreate applies the options.
    if (!Handle())
        return;

    const HostEventDeferral deferral(*m_controller);
    // The picker's bit is outside the detail grid mask, so the next branch runs too and arranges
    // the panes again after the removal.
    if (changed & qvdoShowInspectorObjectPicker)
        m_panes->RemoveInspector();
    if (changed & ~kDetailGridOptions)
    {
        ApplyOptionsLayout();
        BandContainer().UpdateToolbarButtons();
        BandContainer().InvalidateAll();
    }
    if (changed & kDetailGridOptions)
        UpdateLayout();
}

void CDesignerWnd::SetPublished(DWORD published)
{
    if (std::exchange(m_settings.Published, published) != published)
        ApplyOptionsLayout();
}

void CDesignerWnd::SetWindowLayout(QVDesignerWindowLayout layout)
{
    m_settings.WindowLayout = layout;
    // Done even when the layout is the same as before, so setting it again also discards the
    // remembered placement.
    m_panes->ForgetSidePlacement();
    ApplyOptionsLayout();
}

void CDesignerWnd::ApplyOptionsLayout()
{
    if (!Handle())
        return;
    const HostEventDeferral deferral(*m_controller);
    m_panes->Arrange();
    // Arranging may have switched on the explorer or the inspector, which then has to read a
    // design that was loaded earlier.
    if (m_report && (Explorer() || Inspector()))
        m_controller->Design().NotifyObservers(kEventSelectionChanged | kEventReportReloaded);
    m_userMode = IsUserMode();
    ShowPanes();
    PlacePanes();
}

bool CDesignerWnd::HasTabBar() const
{
    return m_settings.ViewStyle != qvvsOnlyNormal && m_settings.ViewStyle != qvvsOnlyPage;
}

void CDesignerWnd::PlacePanes()
{
    RECT area = ClientRect();
    RECT bar{};
    if (HasTabBar())
    {
        bar = area;
        // In a client area 600 high with a bar of 24, the panes get 0 to 576 and the bar 576 to
        // 600. If only 10 are left, the maximum keeps the edge at 0: the panes get no height and
        // the bar takes all 10.
        area.bottom = bar.top = std::max<LONG>(area.bottom - m_tabBar->Height(), 0);
    }
    m_panes->Place(area);
    m_viewers->Place(area);
    // Without a tab bar this passes an empty rectangle.
    m_tabBar->Place(bar);
}

void CDesignerWnd::DrawTabBar(HDC dc) const
{
    if (m_userMode && HasTabBar())
        m_tabBar->Draw(dc);
}
}
