// Switching between the views, filling the previews, and the zoom.
#include "designer/window/DesignerWnd.h"

#include <cmath>

#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/quickedit/QuickEditor.h"
#include "designer/window/DesignerPanes.h"
#include "designer/window/PreviewViewers.h"
#include "designer/window/ViewTabBar.h"
#include "designer/window/Zoom.h"
#include "model/report/DSReport.h"
#include "resources/strings/Designer.h"
#include "support/util/MessageBoxes.h"

namespace QVDesign
{
void CDesignerWnd::SetViewMode(QVDesignerViewMode mode)
{
    if (!AllowsViewMode(mode))
        return;
    if (!m_started)
    {
        m_pendingViewMode = mode;
        return;
    }

    const HostEventDeferral deferral(*m_controller);
    const bool isPreview = mode == qvvmInPrint || mode == qvvmInDisplay;
    // A preview shows the committed design: a refused value that the user goes back to edit keeps the view.
    if (isPreview && !CommitPendingEdit())
        return;
    if (isPreview && m_viewers->EnsureReport(mode))
    {
        MarkPreviewStale();
        PassControlToReport(m_viewers->Report());
    }

    m_pendingViewMode.reset();
    m_settings.ViewMode = mode;
    if (mode == qvvmInNormalDesign)
        m_settings.ViewFloatSection = false;
    if (IsDesignView())
        UpdateLayout();
    if (isPreview)
    {
        PreparePreviewReport();
        // The host has run, and may have closed the window or chosen another view.
        if (!m_started || ViewMode() != mode)
            return;
        m_viewers->Refresh(mode);
    }

    ShowView();
    if (m_userMode)
        (isPreview ? m_viewers->HostOf(mode) : WindowRef(Handle())).Focus();
    m_controller->RaiseStateChanged();
}

void CDesignerWnd::RequestViewMode(QVDesignerViewMode mode)
{
    if (ViewMode() == qvvmInNormalDesign)
        m_settings.ViewFloatSection = false;
    SetViewMode(mode);
}

// Where the view style has no normal design, a preview stays and must show the new design.
void CDesignerWnd::ReturnToNormalDesign()
{
    if (ViewMode() != qvvmInNormalDesign && AllowsViewMode(qvvmInNormalDesign))
        SetViewMode(qvvmInNormalDesign);
    else if (!IsDesignView())
        SetViewMode(ViewMode());
}

void CDesignerWnd::SetViewStyle(QVDesignerViewStyle style)
{
    m_settings.ViewStyle = style;
    ApplyOptionsLayout();
    for (const QVDesignerViewMode mode : {qvvmInNormalDesign, qvvmInPageDesign, qvvmInPrint, qvvmInDisplay})
    {
        if (!AllowsViewMode(ViewMode()))
            SetViewMode(mode);
    }
}

void CDesignerWnd::SetViewFloatSection(bool view)
{
    // The float section is shown in page design only, to which the view switches as for any other request.
    if (view && !IsPageDesign())
        RequestViewMode(qvvmInPageDesign);
    // The style may lack page design, and a host's handler may have chosen another view.
    if (view && !IsPageDesign())
        return;
    if (std::exchange(m_settings.ViewFloatSection, view) != view)
        UpdateLayout();
}

void CDesignerWnd::SetAsDetailGridWidth(bool follow)
{
    if (std::exchange(m_settings.AsDetailGridWidth, follow) != follow)
        UpdateLayout();
}

void CDesignerWnd::ShowView()
{
    m_tabBar->SelectTab(ViewMode());
    ShowPanes();
    PlacePanes();
}

void CDesignerWnd::ShowPanes()
{
    m_panes->Show(m_userMode && ViewMode() != qvvmInScript);
    m_viewers->Show(m_userMode ? std::optional(ViewMode()) : std::nullopt);
}

void CDesignerWnd::PreparePreviewReport()
{
    CommitPendingEdit();
    CloseQuickEditor();
    if (!m_previewStale)
        return;

    const EngineReport preview = m_viewers->Report();
    m_viewers->Reset();
    m_report->SaveToEngine(preview, true);
    if (IsDesigningSubReport() && m_report->ConnectionString.empty())
        preview.Put(L"ConnectionString", GetOuterConnectionString());
    if (m_settings.AutoSaveOnView)
    {
        const std::wstring path = m_hostReport.FileName();
        if (path.empty())
            Post();
        else if (!PostToFile(path))
            ShowMessage(FormatResString(IDS_AUTO_SAVE_FAILED, path, m_hostReport.LastError()), MB_OK | MB_ICONERROR);
    }

    // Cleared first, so that a change which the handler makes counts, and a switch of view does not ask again.
    m_previewStale = false;
    RaiseRequestData(preview.Dispatch().Get());
    if (!preview.IsDataPrepared())
        preview.PrepareData();
}

double CDesignerWnd::ZoomPercent() const
{
    // 1.15 times 100 is a hair below 115.
    constexpr double kPrecision = 1e9;
    const double percent = Settings().Zoom * kPercent;
    const double rounded = std::round(percent * kPrecision) / kPrecision;
    return rounded > 0 && std::isfinite(rounded) ? rounded : percent;
}

int CDesignerWnd::WholeZoomPercent() const
{
    return static_cast<int>(std::min<double>(ZoomPercent(), INT_MAX));
}

void CDesignerWnd::SetZoom(double factor)
{
    if (std::exchange(m_settings.Zoom, factor) == factor || !m_started)
        return;
    const HostEventDeferral deferral(*m_controller);
    UpdateLayout();
    m_tabBar->Invalidate();
    BandContainer().InvalidateAll();
    m_controller->Design().NotifyObservers(kEventGeometryChanged);
}

void CDesignerWnd::ShowZoomDialog()
{
    const DesignerLock lock(*this);
    CZoomPercentDlg dialog(ZoomPercent());
    dialog.DoModal();
    if (dialog.Percent() > 1)
        SetZoom(dialog.Percent() / kPercent);
}

bool CDesignerWnd::OnZoomCommand(int command)
{
    if (command == ID_ZOOM_CUSTOM)
        ShowZoomDialog();
    else if (const std::optional<double> percent = ZoomPercentForCommand(command, ZoomPercent()))
        SetZoom(*percent / kPercent);
    else
        return false;
    return true;
}
}
