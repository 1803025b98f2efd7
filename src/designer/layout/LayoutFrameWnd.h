// The layout surface as the designer window sees it: the two rulers and the panel between them.
#pragma once

#include "designer/layout/LayoutPanelWnd.h"
#include "designer/rulers/FrameRulers.h"

namespace QVDesign
{
class CDesignerWnd;
class CLayoutFrameWnd final : public CQVWindowBase
{
public:
    explicit CLayoutFrameWnd(CDesignerWnd& designer);
    ~CLayoutFrameWnd() override;

    CLayoutPanelWnd& Panel() { return m_panel; }
    CBandContainerWnd& Container() { return m_panel.Container(); }
    CHorzRulerWnd& HorzRuler() { return m_horzRuler; }
    CVertRulerWnd& VertRuler() { return m_vertRuler; }

    // Places the panel, and shows or hides the rulers as the options say.
    void RecalcLayout();

private:
    MessageResult OnMessage(const Message& message) override;
    void OnCreate() override;
    void OnSize(int, int) override { RecalcLayout(); }
    void OnContextMenu();

    CDesignerWnd& m_designer;
    CHorzRulerWnd m_horzRuler;
    CVertRulerWnd m_vertRuler;
    CLayoutPanelWnd m_panel;
};
}
