// Creating, feeding and showing the viewers.
#include "designer/window/PreviewViewers.h"

#include "platform/Boundary.h"

namespace QVDesign
{
// A host may keep the report, which must not go on pointing at the control.
PreviewViewers::~PreviewViewers()
{
    if (m_report)
        m_report.ReportInterface()->SetDesigner(nullptr);
}

void PreviewViewers::CreateViewerHosts(HWND parent)
{
    for (Slot& slot : m_slots)
    {
        slot.Host.Create(parent, {}, nullptr, kChildWindowStyle & ~WS_VISIBLE);
        slot.Status = ComBoundary([&] { CreateViewer(slot); });
    }
}

void PreviewViewers::CreateViewer(Slot& slot) const
{
    slot.Host.CreateControl(slot.ClassId);
    const EngineViewer viewer(slot.Host.Control().Get());
    if (slot.Mode == qvvmInDisplay)
        viewer.SetShowBlankRows(true);
    viewer.SetBorder(ViewerBorder::Sunken);
    if (m_report)
        viewer.SetReport(m_report);
    slot.Viewer = viewer;
}

void PreviewViewers::DestroyViewerHosts()
{
    Reset();
    for (Slot& slot : m_slots)
    {
        slot.Viewer = {};
        slot.Host.Destroy();
    }
}

bool PreviewViewers::EnsureReport(QVDesignerViewMode mode)
{
    ThrowIfFailed(SlotOf(mode).Status);
    if (m_report)
        return false;
    m_report = EngineReport::Create();
    for (const Slot& slot : m_slots)
    {
        if (slot.Viewer)
            slot.Viewer.SetReport(m_report);
    }
    return true;
}

void PreviewViewers::Place(const RECT& area) const
{
    for (const Slot& slot : m_slots)
    {
        if (slot.Host.Handle())
            slot.Host.SetBounds(area);
    }
}

void PreviewViewers::Show(std::optional<QVDesignerViewMode> mode) const
{
    for (const Slot& slot : m_slots)
    {
        const UINT change = slot.Mode == mode ? SWP_SHOWWINDOW : SWP_HIDEWINDOW | SWP_NOZORDER;
        if (slot.Host.Handle())
            SetWindowPos(slot.Host, HWND_TOP, 0, 0, 0, 0, change | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void PreviewViewers::Refresh(QVDesignerViewMode mode) const
{
    const EngineViewer& viewer = SlotOf(mode).Viewer;
    if (const EngineObject grid = m_report.DetailGrid(); grid && mode == qvvmInDisplay)
        viewer.SetCenterView(grid.Get<bool>(L"CenterView"));
    viewer.Refresh();
}

void PreviewViewers::Reset() const
{
    for (const Slot& slot : m_slots)
    {
        if (slot.Viewer)
            slot.Viewer.Reset();
    }
}

void PreviewViewers::UpdateLanguage() const
{
    for (const Slot& slot : m_slots)
    {
        if (slot.Viewer)
            slot.Viewer.UpdateLanguage();
    }
}
}
