// The way between the engine's reports and the design tree: loading, posting, and the descent into sub-reports.
#include "designer/window/DesignerWnd.h"

#include <new>

#include "controls/graphic/DSSubReport.h"
#include "data/fetch/AddressLoading.h"
#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/quickedit/QuickEditor.h"
#include "designer/window/DesignerPanes.h"
#include "designer/window/PreviewViewers.h"
#include "designer/window/ViewTabBar.h"
#include "model/core/WholeStateScope.h"
#include "model/report/DSReport.h"
#include "platform/Boundary.h"
#include "platform/ScopeExit.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/MoneyLine.h"
#include "support/text/LineBreaking.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
void ApplyInterfaceSettings(const InterfaceSettings& settings)
{
    SetInterfaceColors(settings.FaceColor, settings.GradientBars);
    SetMoneyUnitLabels(settings.MoneyUnits);
    SetLineLayoutSettings({settings.SmartLineBreak, settings.DistributeLines, settings.LineStartForbiddenChars,
                           settings.LineEndForbiddenChars});
}

bool IsOutOfMemory(const std::exception_ptr& failure)
{
    if (!failure)
        return false;
    try
    {
        std::rethrow_exception(failure);
    }
    catch (...)
    {
        return QVPlatform::IsOutOfMemory();
    }
}

// Null when the body ran to its end.
std::exception_ptr FailureOf(const std::function<void()>& body)
{
    try
    {
        body();
        return nullptr;
    }
    catch (...)
    {
        return std::current_exception();
    }
}

// The last one, when several have the name.
CDSSubReport* FindSubReport(CDSReport& report, std::wstring_view name)
{
    CDSSubReport* found = nullptr;
    report.ForEachObject([&](CDSObject& object) {
        if (object.IsKindOf(ClassId::SubReport) && object.Name == name)
            found = static_cast<CDSSubReport*>(&object);
    });
    return found;
}

std::wstring ConnectionStringOf(const EngineReport& report)
{
    std::wstring text = report.Get<std::wstring>(L"ConnectionString");
    if (const EngineObject grid = report.DetailGrid(); grid && text.empty())
        return grid.Child(L"Recordset").Get<std::wstring>(L"ConnectionString");
    return text;
}
}

void CDesignerWnd::EnsureHostReport()
{
    if (!m_hostReport)
        m_hostReport = EngineReport::Create();
}

void CDesignerWnd::SetHostReport(const EngineReport& report)
{
    m_hostReport = report;
    if (m_started)
    {
        m_viewers->Reset();
        ResetToReport();
    }
    else if (m_report)
    {
        // The design of a destroyed window must not be posted into another report.
        DropDesignTree();
        m_panes->Renew();
        m_subReports.clear();
    }
}

void CDesignerWnd::Reload()
{
    m_viewers->Reset();
    if (m_started)
        ResetToReport();
}

void CDesignerWnd::ResetToReport()
{
    // Until the end, a handler that posts would write the old design over the new.
    const HostEventDeferral deferral(*m_controller);
    CloseQuickEditor();
    ApplyInterfaceSettings(m_hostReport.Settings());
    UpdateLanguage();
    AttachReport(m_hostReport);
    m_controller->Design().History().ClearHistory();
    m_workingCopy = {};
    m_subReports.clear();
    m_dirty = false;
    m_unfiled = false;
    OnDesignLevelChanged();
    ReturnToNormalDesign();
}

void CDesignerWnd::UpdateLanguage()
{
    if (!m_hostReport)
        return;
    const HostEventDeferral deferral(*m_controller);
    if (SetResourceModule(m_hostReport.LanguageModule()) && m_started)
    {
        UpdateUI();
        PlacePanes();
        Invalidate();
    }
    m_viewers->UpdateLanguage();
}

void CDesignerWnd::DropDesignTree()
{
    const SilenceScope silence(m_controller->Design());
    m_controller->ForgetTree();
    BandContainer().DestroyBandWindows();
    m_report.reset();
}

void CDesignerWnd::AttachReport(const EngineReport& report)
{
    if (!BandContainer().Exists())
        return;
    const HostEventDeferral deferral(*m_controller);
    {
        const SilenceScope silence(m_controller->Design());
        const EngineReport source = report; // The argument may belong to the tree that is about to go.
        // The new tree is built beside the old one. Whatever a template holds, the designer stays usable with as much
        // of it as could be built; but memory that runs out leaves the design as it was, and says so.
        auto built = std::make_unique<CDSReport>(*this);
        std::exception_ptr attachFailure = FailureOf([&] { built->AttachEngineObject(source, true); });
        if (IsOutOfMemory(attachFailure))
            std::rethrow_exception(attachFailure);
        // The old tree and its windows stay until the new one is laid out, so that memory that runs out there too
        // leaves them as they were.
        CBandContainerWnd::ShownBands shown = BandContainer().SetAsideBands();
        std::unique_ptr<CDSReport> previous = std::exchange(m_report, std::move(built));
        const std::exception_ptr layoutFailure = FailureOf([&] {
            BandContainer().BuildBandList();
            UpdateLayout();
        });
        if (IsOutOfMemory(layoutFailure))
        {
            const std::unique_ptr<CDSReport> failed = std::exchange(m_report, std::move(previous));
            // Showing them may itself run short; they are listed again all the same, and the first failure is told.
            FailureOf([&] { BandContainer().PutBackBands(std::move(shown)); });
            std::rethrow_exception(layoutFailure);
        }
        m_controller->ForgetTree();
        BandContainer().DestroyBandWindows(shown);
        previous.reset();
        m_attachFailure = attachFailure ? attachFailure : layoutFailure;
        m_controller->Reset();
    }
    // The tree is in place; what follows only brings the views up to date, and a failure there is kept like one of
    // the layout's.
    const std::exception_ptr viewFailure =
        FailureOf([&] { m_controller->Design().NotifyObservers(kEventGeometryChanged | kEventReportReloaded); });
    if (!m_attachFailure)
        m_attachFailure = viewFailure;
}

void CDesignerWnd::ReloadReportKeepSelection()
{
    if (!m_report)
        return;
    const HostEventDeferral deferral(*m_controller);
    std::vector<ObjectPath> selected;
    for (const CDSObject* object : m_controller->Design().Selection().Objects())
        selected.push_back(object->GetPath());

    const EngineReport copy(m_report->GetEngineObject());
    {
        const WholeStateScope wholeState;
        m_report->SaveToEngine(copy, true);
    }
    AttachReport(copy);

    const SelectionUpdate update(m_controller->Design().Selection());
    bool extend = false;
    for (const ObjectPath& path : selected)
    {
        if (CDSObject* const object = m_report->ResolveObjectPath(path))
            object->Select(std::exchange(extend, true));
    }
}

bool CDesignerWnd::IsBlank() const
{
    return !m_report || m_report->IsEmpty();
}

const EngineReport& CDesignerWnd::CurrentReport() const
{
    if (IsDesigningSubReport())
        return m_subReports.back().SubReport;
    return m_workingCopy ? m_workingCopy : m_hostReport;
}

void CDesignerWnd::SaveDesign(const EngineReport& target)
{
    m_report->SaveToEngine(target, true);
    m_controller->Design().History().ClearHistory();
    m_panes->RefreshToolbar();
}

void CDesignerWnd::Post()
{
    if (!m_report || !m_dirty)
        return;
    const HostEventDeferral deferral(*m_controller);
    // The design is written object by object, so it goes into a report of its own first: the host's report takes it
    // only whole, and a failure part-way leaves that report, the history and the dirty mark as they were.
    if (!m_workingCopy)
    {
        const EngineReport design = EngineReport::Create();
        m_report->SaveToEngine(design, true);
        m_hostReport.TakeFrom(design);
    }
    else
    {
        m_report->SaveToEngine(CurrentReport(), true);
        m_hostReport.CopyFrom(m_workingCopy);
    }
    m_controller->Design().History().ClearHistory();
    m_panes->RefreshToolbar();
    m_dirty = false;
}

bool CDesignerWnd::PostToFile(const std::wstring& path)
{
    Post();
    // The file is not written whether the engine says so or throws.
    const auto unsaved = [this] {
        SetDirty(true);
        m_controller->RaiseDataChange();
    };
    const ScopeFail failed(unsaved);
    if (m_hostReport.SaveToFile(path))
    {
        m_unfiled = false;
        return true;
    }
    unsaved();
    return false;
}

void CDesignerWnd::EnterSubReportDesign(CDSSubReport& subReport)
{
    if (!subReport.EnsureChildReport())
        return;
    const HostEventDeferral deferral(*m_controller);
    CloseQuickEditor();
    const ObjectPath path = subReport.GetPath();

    // A report stores a copy of the child report that it is given. Only a tree loaded from it refers to that copy,
    // which is the one that must receive the edits.
    const EngineReport outer = m_workingCopy ? CurrentReport() : EngineReport::Create();
    SaveDesign(outer);
    if (!m_workingCopy)
        m_workingCopy = outer;
    AttachReport(outer);

    const auto* const entered = dynamic_cast<CDSSubReport*>(m_report->ResolveObjectPath(path));
    if (!entered || !entered->ChildReport)
        return;
    m_subReports.push_back({entered->Name, outer, entered->ChildReport});
    AttachReport(CurrentReport());
    OnDesignLevelChanged();
}

void CDesignerWnd::EnterSubReport(std::wstring_view names)
{
    if (!m_started)
        return;
    const HostEventDeferral deferral(*m_controller);
    for (const auto line : std::views::split(names, L'\n'))
    {
        if (CDSSubReport* const subReport = FindSubReport(*m_report, {line.begin(), line.end()}))
            EnterSubReportDesign(*subReport);
    }
}

void CDesignerWnd::LeaveSubReportDesign()
{
    if (!IsDesigningSubReport())
        return;
    const HostEventDeferral deferral(*m_controller);
    CloseQuickEditor();
    SaveDesign(CurrentReport());
    m_subReports.pop_back();
    AttachReport(CurrentReport());
    OnDesignLevelChanged();
    ReturnToNormalDesign();
}

void CDesignerWnd::OnDesignLevelChanged()
{
    m_tabBar->Invalidate();
    MarkPreviewStale();
    m_viewers->Reset();
}

std::wstring CDesignerWnd::DesigningSubReportName() const
{
    std::wstring names;
    for (const wchar_t* separator = L""; const SubReportDesignFrame& frame : m_subReports)
        names += std::exchange(separator, L"\n") + frame.Name;
    return names;
}

std::wstring CDesignerWnd::GetOuterConnectionString() const
{
    for (const SubReportDesignFrame& frame : m_subReports)
    {
        if (std::wstring text = ConnectionStringOf(frame.OuterReport); !text.empty())
            return text;
    }
    return {};
}

EnginePicture CDesignerWnd::LoadPicture(const std::wstring& address) const
{
    EnginePicture picture;
    const HRESULT result = LoadPictureFromAddress(m_hostReport, picture, address, &ControlObject());
    // Memory that runs out says nothing about the file: the caller must not take it for one that holds no picture.
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    return SUCCEEDED(result) ? picture : EnginePicture();
}
}
