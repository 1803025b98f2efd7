// The panes of the designer window and the splitters between them: which exist, and where they lie.
#pragma once

#include <memory>
#include <vector>

#include "designer/window/DesignerSplitters.h"
#include "designer/window/DesignerWnd.h"

namespace QVDesign
{
class DesignerPanes
{
public:
    explicit DesignerPanes(CDesignerWnd& designer);
    ~DesignerPanes();

    CLayoutFrameWnd& LayoutFrame() const { return *m_frame; }
    CBandContainerWnd& BandContainer() const;
    CDesignerToolbarWnd* Toolbar() const { return m_toolbar.get(); }
    CExplorerWnd* Explorer() const { return m_explorer.get(); }
    CPropertyInspector* Inspector() const { return m_inspector.get(); }

    // Creates and removes panes and splitters as the options say.
    void Arrange();
    // Shares the area among the toolbar and the rest.
    void Place(const RECT& area);
    void Show(bool show);
    bool AreShown() const { return m_shown; }
    // The side column gets its first width again.
    void ForgetSidePlacement() { m_sidePlaced = false; }
    // The next Arrange makes a new one.
    void RemoveInspector();
    // Replaces the panes of a destroyed window by new ones without windows.
    void Renew();

    // A pane that a host's event handler switches off may be in the midst of a message. It is hidden and kept until
    // DeleteRetiredPanes.
    bool HasRetiredPanes() const { return !m_retired.empty(); }
    void DeleteRetiredPanes();

    // These do nothing, or answer true, while the pane concerned is off.
    void RefreshToolbar() const;
    bool CommitPendingEdit() const;

private:
    void Retire(std::unique_ptr<Window> pane);
    void CreatePanes();
    void ArrangeSplitters();
    void PlaceSplittersOnce(SIZE area);
    WindowRef MainWindow() const;

    CDesignerWnd& m_designer;
    CDesignerWndSplitterWindow m_sideSplitter;
    CqvSplitterWindow m_listSplitter;
    std::unique_ptr<CLayoutFrameWnd> m_frame;
    std::unique_ptr<CExplorerWnd> m_explorer;
    std::unique_ptr<CPropertyInspector> m_inspector;
    std::unique_ptr<CDesignerToolbarWnd> m_toolbar;
    std::vector<std::unique_ptr<Window>> m_retired;
    bool m_sidePlaced = false;
    bool m_listPlaced = false;
    bool m_shown = true;
};
}
