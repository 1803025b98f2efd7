// The layout surface as the designer window sees it: the two rulers and the panel between them.
#include "designer/layout/LayoutFrameWnd.h"

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"

namespace QVDesign
{
// Hosts two ruler windows and the scrolling panel, and tiles them over its client area. The
// children are created along with the frame's own window, and each size change lays them out
// again. Menu commands and context menus are passed to the controller under a designer lock.
CLayoutFrameWnd::CLayoutFrameWnd(CDesignerWnd& designer)
    : CQVWindowBase({.Name = L"QVLayoutFrame", .Style = 0, .Background = std::nullopt}),
      m_designer(designer),
      m_horzRuler(designer),
      m_vertRuler(designer),
      m_panel(designer)
{
}

CLayoutFrameWnd::~CLayoutFrameWnd()
{
    // The child objects are still alive here, while their windows go with the frame's.
    Destroy();
}

void CLayoutFrameWnd::OnCreate()
{
    m_horzRuler.Create(Handle());
    m_vertRuler.Create(Handle());
    m_panel.Create(Handle(), {}, nullptr, kChildWindowStyle | WS_HSCROLL | WS_VSCROLL);
}

void CLayoutFrameWnd::RecalcLayout()
{
    // The panel is created last, so once it exists the rulers do too.
    if (!m_panel.Exists())
        return;
    const bool rulers = m_designer.Settings().HasOption(qvdoShowRuler);
    const RECT client = ClientRect();
    // Without rulers the inset is 0 and the panel fills the whole client area.
    const int inset = rulers ? RulerThickness() : 0;
    m_horzRuler.SetBounds({0, 0, client.right, RulerThickness()});
    m_vertRuler.SetBounds({0, RulerThickness(), RulerThickness(), client.bottom});
    m_horzRuler.Show(rulers);
    m_vertRuler.Show(rulers);
    m_panel.SetBounds({inset, inset, client.right, client.bottom});
}

MessageResult CLayoutFrameWnd::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_ERASEBKGND: return TRUE;
    case WM_GETDLGCODE: return DefaultProc(message) | kLayoutDialogCode;
    case WM_CONTEXTMENU: OnContextMenu(); return 0;
    case WM_COMMAND: {
        const DesignerLock lock(m_designer);
        m_designer.Controller().OnMenuCommand(message.CommandId());
        return 0;
    }
    default: return CQVWindowBase::OnMessage(message);
    }
}

void CLayoutFrameWnd::OnContextMenu()
{
    const DesignerLock lock(m_designer);
    m_designer.RaiseLayoutPanelContextMenu();
    // Raising the event can end the layout, so the window is tested again afterwards.
    if (POINT cursor{}; Exists() && !m_designer.Settings().OnlyLayout && GetCursorPos(&cursor))
        m_designer.Controller().OnContextMenu(cursor, Handle());
}
}
