// Creating, nesting and sizing the panes.
#include "designer/window/DesignerPanes.h"

#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "designer/toolbar/DesignerToolbarWnd.h"

namespace QVDesign
{
namespace
{
// In a smaller area the splitters wait for their first positions.
constexpr int kMinPlacementSize = 51;
// The layout's share of the width, and the explorer's share of the side column's height. They
// apply to the first placement only.
constexpr int kLayoutSharePercent = 70;
constexpr int kExplorerSharePercent = 35;

int PercentOf(int length, int percent)
{
    // Multiplies before dividing, since percent / 100 would be 0 in whole numbers. Fractions are
    // dropped: 30 percent of 1001 is 300.
    return length * percent / 100;
}

void MoveInto(WindowRef window, HWND parent)
{
    // Does nothing for a missing window or one already in place, so ArrangeSplitters can run
    // repeatedly without needless reparenting.
    if (window && window.Parent() != parent)
        SetParent(window, parent);
}

// Null both for a pane that is off and for one whose window has not been created.
WindowRef WindowOf(const Window* pane)
{
    return pane ? pane->Handle() : nullptr;
}
}

DesignerPanes::DesignerPanes(CDesignerWnd& designer)
    : m_designer(designer), m_sideSplitter(designer), m_frame(std::make_unique<CLayoutFrameWnd>(designer))
{
}

// Defined here because the unique_ptr members need the complete pane classes to delete them, and
// this file includes their headers.
DesignerPanes::~DesignerPanes() = default;

CBandContainerWnd& DesignerPanes::BandContainer() const
{
    return m_frame->Container();
}

// Takes ownership, so the member that the caller moved from is already null and CreatePanes can
// make a new pane. A null pane is ignored.
void DesignerPanes::Retire(std::unique_ptr<Window> pane)
{
    if (!pane)
        return;
    // The focus moves to the designer first, so that it does not vanish with the hidden or
    // destroyed window.
    if (pane->ContainsFocus())
        m_designer.Focus();
    if (!m_designer.IsInHostEvent())
    {
        pane->Destroy();
        return;
    }
    pane->Show(false);
    // Destroying a window destroys its children too. Under the designer, the pane survives when
    // ArrangeSplitters destroys the splitter that held it.
    MoveInto(*pane, m_designer);
    m_retired.push_back(std::move(pane));
}

void DesignerPanes::DeleteRetiredPanes()
{
    // The list is emptied before the first pane is destroyed, so a pane retired during Destroy
    // goes into a fresh list and does not disturb this loop.
    for (const auto& pane : std::exchange(m_retired, {}))
        pane->Destroy();
}

void DesignerPanes::RemoveInspector()
{
    Retire(std::move(m_inspector));
}

void DesignerPanes::Renew()
{
    // The new frame is in place before the old one is retired, because m_frame must never be null:
    // LayoutFrame and others use it unchecked.
    Retire(std::exchange(m_frame, std::make_unique<CLayoutFrameWnd>(m_designer)));
    Retire(std::move(m_explorer));
    Retire(std::move(m_inspector));
    Retire(std::move(m_toolbar));
}

void DesignerPanes::Arrange()
{
    // Panes that are switched off go first, so that ArrangeSplitters sees only those that remain.
    // Creation precedes nesting, since the splitters need the panes' windows.
    if (!m_designer.Settings().HasOption(qvdoShowToolbar))
        Retire(std::move(m_toolbar));
    if (!m_designer.Settings().HasOption(qvdoShowExplorer))
        Retire(std::move(m_explorer));
    if (!m_designer.Settings().HasOption(qvdoShowInspector))
        RemoveInspector();
    CreatePanes();
    ArrangeSplitters();
    m_frame->RecalcLayout();
}

void DesignerPanes::CreatePanes()
{
    // The frame object exists from the start and lacks only its window. The other panes exist as
    // objects only while their option is on.
    if (!m_frame->Handle())
        m_frame->Create(m_designer);
    if (m_designer.Settings().HasOption(qvdoShowToolbar) && !m_toolbar)
    {
        m_toolbar = std::make_unique<CDesignerToolbarWnd>(m_designer);
        m_toolbar->Create(m_designer);
    }
    if (m_designer.Settings().HasOption(qvdoShowExplorer) && !m_explorer)
    {
        m_explorer = std::make_unique<CExplorerWnd>(m_designer);
        m_explorer->Create(m_designer);
    }
    if (m_designer.Settings().HasOption(qvdoShowInspector) && !m_inspector)
    {
        m_inspector = std::make_unique<CPropertyInspector>(m_designer);
        m_inspector->SetPaneOptions(m_designer.Settings().HasOption(qvdoShowInspectorObjectPicker), true, true);
        m_inspector->Create(m_designer, false);
    }
}

void DesignerPanes::ArrangeSplitters()
{
    const WindowRef explorer = WindowOf(m_explorer.get()), inspector = WindowOf(m_inspector.get());
    if (!explorer && !inspector)
    {
        // The frame leaves the side splitter before that is destroyed, or it would be destroyed as
        // its child. The list splitter goes before its parent for the same reason of nesting.
        MoveInto(*m_frame, m_designer);
        m_listSplitter.Destroy();
        m_sideSplitter.Destroy();
        return;
    }

    if (!m_sideSplitter.Handle())
        m_sideSplitter.Create(m_designer);
    // The side column is the single pane that is on, or the list splitter when both are.
    WindowRef column = explorer ? explorer : inspector;
    if (explorer && inspector)
    {
        if (!m_listSplitter.Handle())
            m_listSplitter.Create(m_sideSplitter);
        MoveInto(explorer, m_listSplitter);
        MoveInto(inspector, m_listSplitter);
        m_listSplitter.SetPanes(explorer, inspector);
        column = m_listSplitter;
    }
    else
    {
        // The remaining pane must leave the list splitter before that window is destroyed.
        MoveInto(column, m_sideSplitter);
        m_listSplitter.Destroy();
    }

    MoveInto(*m_frame, m_sideSplitter);
    if (m_sideSplitter.IsColumnAtRight())
        m_sideSplitter.SetPanes(*m_frame, column);
    else
        m_sideSplitter.SetPanes(column, *m_frame);
}

WindowRef DesignerPanes::MainWindow() const
{
    // The outermost window below the toolbar: the side splitter if there is a side column,
    // otherwise the frame itself.
    return m_sideSplitter.Handle() ? m_sideSplitter.Handle() : m_frame->Handle();
}

void DesignerPanes::Place(const RECT& area)
{
    if (!m_frame->Handle())
        return;
    RECT rest = area;
    if (m_toolbar)
    {
        rest.top += m_toolbar->FitToWidth(RectWidth(area));
        // Keeps the height from going negative when the toolbar is taller than the area: with a
        // top of 0, a bottom of 50 and a toolbar of 80, the rest runs from 80 to 80.
        rest.bottom = std::max(rest.bottom, rest.top);
        m_toolbar->SetBounds({area.left, area.top, area.right, rest.top});
    }
    MainWindow().SetBounds(rest);

    const RECT client = m_designer.ClientRect();
    PlaceSplittersOnce({client.right, client.bottom - rest.top});
}

void DesignerPanes::PlaceSplittersOnce(SIZE area)
{
    if (area.cx < kMinPlacementSize || area.cy < kMinPlacementSize)
        return;
    // The position counts from the left. In a width of 1000, a column at the right puts the bar at
    // 700, and one at the left puts it at 300.
    const int leftShare = m_sideSplitter.IsColumnAtRight() ? kLayoutSharePercent : 100 - kLayoutSharePercent;
    // The handle is tested first, so the flag is not used up while the splitter is missing. Later
    // calls keep the position that the user has chosen.
    if (m_sideSplitter.Handle() && !std::exchange(m_sidePlaced, true))
        m_sideSplitter.SetPosition(PercentOf(area.cx, leftShare));
    if (m_listSplitter.Handle() && !std::exchange(m_listPlaced, true))
        m_listSplitter.SetPosition(PercentOf(area.cy, kExplorerSharePercent));
}

void DesignerPanes::Show(bool show)
{
    m_shown = show;
    for (const Window* pane : std::initializer_list<const Window*>{m_frame.get(), m_explorer.get(), m_inspector.get(),
                                                                   &m_listSplitter, &m_sideSplitter})
    {
        if (const WindowRef window = WindowOf(pane))
            window.Show(show);
    }
    // The toolbar needs design view as well, so it stays hidden in other views even when the panes
    // are shown.
    if (m_toolbar)
        m_toolbar->Show(show && m_designer.IsDesignView());
}

void DesignerPanes::RefreshToolbar() const
{
    if (WindowOf(m_toolbar.get()))
        m_toolbar->RefreshButtons();
}

bool DesignerPanes::CommitPendingEdit() const
{
    return !m_inspector || m_inspector->CommitPendingEdit();
}
}
