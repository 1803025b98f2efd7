// The viewport of the layout. It scrolls by moving the band container about.
#include "designer/layout/LayoutPanelWnd.h"

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "support/draw/InterfaceColors.h"

namespace QVDesign
{
namespace
{
// How far the scroll ranges reach beyond the container.
constexpr int kSpareWidth = 20;
constexpr int kSpareHeight = 17;

void SetRange(HWND window, int bar, int maximum, int page)
{
    const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, maximum, static_cast<UINT>(page)};
    SetScrollInfo(window, bar, &info, TRUE);
}
}

CLayoutPanelWnd::CLayoutPanelWnd(CDesignerWnd& designer)
    : CQVWindowBase({.Name = L"QVLayoutPanel", .Style = 0, .Background = std::nullopt}),
      CQVScrollImpl(static_cast<const WindowRef&>(*this)),
      m_designer(designer),
      m_container(designer, *this)
{
}

MessageResult CLayoutPanelWnd::OnMessage(const Message& message)
{
    if (message.Id == WM_ERASEBKGND)
        return TRUE;
    if (message.Id == WM_GETDLGCODE)
        return DefaultProc(message) | kLayoutDialogCode;
    if (const MessageResult result = OnScrollMessage(message))
        return result;
    return CQVWindowBase::OnMessage(message);
}

void CLayoutPanelWnd::OnCreate()
{
    m_container.Create(Handle(), {}, nullptr, kChildWindowStyle | WS_TABSTOP);
}

// The container is clipped out, which leaves the strips beside and below it.
void CLayoutPanelWnd::OnPaint(HDC dc)
{
    FillDarkFaceRect(dc, ClientRect());
}

void CLayoutPanelWnd::RecalcScrollBars()
{
    // A bar that comes or goes resizes this window.
    if (!m_container.Exists() || std::exchange(m_settingRanges, true))
        return;
    SetScrollRanges();
    m_settingRanges = false;
    MoveContainer();
}

void CLayoutPanelWnd::SetScrollRanges()
{
    const SIZE content = RectSize(m_container.ClientRect());
    const bool hasReport = m_designer.Report() != nullptr;
    const int right = hasReport ? content.cx + kSpareWidth : 0;
    const int bottom = hasReport ? content.cy + kSpareHeight + m_grownHeight : 0;

    // Each bar takes room from the other's page, so it is settled beforehand which of them will show.
    const SIZE whole = RectSize(Bounds());
    const SIZE bar{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const bool vertical = bottom >= whole.cy - (right >= whole.cx ? bar.cy : 0);
    const int width = whole.cx - (vertical ? bar.cx : 0);
    const int height = whole.cy - (right >= width ? bar.cy : 0);
    SetRange(Handle(), SB_VERT, bottom, std::max(height, 1));
    SetRange(Handle(), SB_HORZ, right, std::max(width, 1));
}

void CLayoutPanelWnd::MoveContainer()
{
    const POINT position = ScrollPosition();
    SetWindowPos(m_container, nullptr, -position.x, -position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_designer.Design().NotifyObservers(kEventGeometryChanged);
}

void CLayoutPanelWnd::ScrollContent(int, int)
{
    MoveContainer();
    // The rulers too, so that they keep up while the thumb is dragged.
    RedrawWindow(Parent(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CLayoutPanelWnd::AutoScrollUp()
{
    ScrollVertBy(-kScrollLine);
    if (m_grownHeight > 0)
    {
        m_grownHeight = std::max(m_grownHeight - kScrollLine, 0);
        RecalcScrollBars();
    }
}

void CLayoutPanelWnd::AutoScrollDown()
{
    if (ScrollPosition().y + kScrollLine > GetMaxScrollPosY())
    {
        m_grownHeight += kScrollLine;
        RecalcScrollBars();
    }
    ScrollVertBy(kScrollLine);
}

void CLayoutPanelWnd::ResetGrownRange()
{
    if (std::exchange(m_grownHeight, 0) != 0)
        RecalcScrollBars();
}
}
