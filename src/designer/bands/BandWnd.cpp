// Painting and mouse routing of a band's window.
#include "designer/bands/BandWnd.h"

#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/window/DesignerWnd.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"
#include "platform/Handles.h"
#include "support/draw/BufferedPaint.h"
#include "support/draw/DCDevice.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
CBandWnd::CBandWnd(CDSSectionBase& band)
    : CQVWindowBase({.Name = L"QVBand", .Style = CS_DBLCLKS, .Background = std::nullopt}), m_band(band)
{
}

CDesignerWnd& CBandWnd::Designer() const
{
    return DesignerWindowOf(m_band);
}

CBandContainerWnd& CBandWnd::Container() const
{
    return Designer().BandContainer();
}

POINT CBandWnd::ToContainer(POINT point) const
{
    return Container().ToClient(ToScreen(point));
}

bool CBandWnd::HitTestResizeZone(POINT point) const
{
    constexpr int kZoneHeight = 3;
    const int zone = ScaleToScreen(kZoneHeight);
    const RECT client = ClientRect();
    return Contains(client, point) && (point.y < zone || point.y >= client.bottom - zone);
}

CDSCellRoot* CBandWnd::CellAt(POINT point) const
{
    return m_band.CellAt(m_band.Designer().Settings().Unzoomed(point));
}

MessageResult CBandWnd::OnMessage(const Message& message)
{
    CDesignerWnd& designer = Designer();
    switch (message.Id)
    {
    case WM_ERASEBKGND: return TRUE;
    case WM_SETFOCUS: designer.BandContainer().Focus(); return 0;
    case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_MOUSEHOVER: designer.BandContainer().ShowTrackingTip(); return 0;
    // Nothing else would end the tip when the mouse goes on to the panel, a pane or another program.
    case WM_MOUSELEAVE: designer.BandContainer().EndTrackingTip(); return 0;
    case WM_MOUSEMOVE:
        // Until a drag captures the mouse, the button can be released where this window does not see it.
        if (!(message.WParam & MK_LBUTTON) && !designer.Controller().IsDragging())
            designer.Controller().ReleaseMouse();
        break;
    default: break;
    }

    // A host's handler may destroy the band, and this window with it, so it runs after the message is done.
    const HostEventDeferral deferral(designer.Controller());
    return CQVWindowBase::OnMessage(message);
}

void CBandWnd::OnSize(int, int)
{
    // A size that the view gave the window itself finds the band laid out already: the view's caller lays the cells
    // out first, where a failure reaches it, instead of this procedure, which would show it and go on with half of
    // them.
    if (!BandViewOf(m_band)->IsPlacing())
        m_band.UpdateCellRectIfLaidOut(true);
}

void CBandWnd::OnPaint(HDC dc)
{
    const BufferedPaint buffer(dc);
    PaintBackground(buffer, buffer.Area());
    PaintZoomed(buffer);
    if (m_band.Report().IsWidenedByDetailGrid())
        DrawPrintableEdge(buffer);
}

// In page design a band looks transparent, because it paints its part of the page behind itself.
void CBandWnd::PaintBackground(HDC dc, const RECT& area) const
{
    if (!m_band.Designer().IsPageDesign())
        return FillFaceRect(dc, area);

    const SaveDCScope state(dc);
    const RECT bounds = Bounds();
    OffsetViewportOrgEx(dc, -bounds.left, -bounds.top, nullptr);
    Container().PaintPage(dc);
}

void CBandWnd::PaintZoomed(HDC dc) const
{
    constexpr int kFullSize = 100;
    const int zoomPercent = std::max(RoundToInt(m_band.Designer().Settings().Zoom * kFullSize), 1);

    const SaveDCScope state(dc);
    SetBkMode(dc, TRANSPARENT);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kFullSize, kFullSize, nullptr);
    SetViewportExtEx(dc, zoomPercent, zoomPercent, nullptr);
    CDCDevice device(dc, zoomPercent);
    m_band.DrawBand(device);
}

void CBandWnd::DrawPrintableEdge(HDC dc) const
{
    constexpr COLORREF kEdgeColor = RGB(172, 169, 168);
    const int x = m_band.Designer().Settings().Zoomed(m_band.Report().Page.PrintableWidth());
    const UniquePen pen(CreatePen(PS_DOT, 1, kEdgeColor));
    const SelectScope selection(dc, pen.get());
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, x, 0, nullptr);
    LineTo(dc, x, ClientRect().bottom);
}

void CBandWnd::OnSetCursor(int x, int y)
{
    const POINT point{x, y};
    if (HitTestResizeZone(point))
        Container().SetEdgeCursor(ToContainer(point));
    else if (CDSCellRoot* const cell = CellAt(point))
        Designer().Controller().OnSetCursor(*cell, point);
}

void CBandWnd::OnMouseDown(UINT flags, int x, int y)
{
    // Committing an editor, also by taking its focus, can rebuild the tree.
    const ObjectRef<CDSSectionBase> band = &m_band;
    CDesignerWnd& designer = Designer();
    if (!designer.CommitPendingEdit())
        return;
    CBandContainerWnd& container = designer.BandContainer();
    container.HideTrackingTip();
    container.Focus();
    if (!band)
        return;

    const POINT point{x, y};
    if (HitTestResizeZone(point))
    {
        container.OnEdgeButtonDown(flags, ToContainer(point));
    }
    else if (CDSCellRoot* const cell = CellAt(point))
    {
        if (flags & kMouseLeft)
            designer.Controller().RecordButtonDown(*cell, point);
        designer.Controller().OnButtonDown(*cell, flags, point);
    }
    else
    {
        band->Select();
    }
}

void CBandWnd::OnMouseMove(UINT, int x, int y)
{
    const POINT point{x, y};
    CDesignerController& controller = Designer().Controller();
    CDSCellRoot* const cell = CellAt(point);
    if (!controller.IsDragging() && cell && controller.IsDragThresholdExceeded(*cell, point))
        controller.BeginDrag();

    if (controller.IsDragging())
        controller.OnDragMove(point);
    if (cell && !controller.IsDragging())
        TrackClippedText(*cell, point);
    else
        Container().EndTrackingTip();
}

// A text that does not fit its box is shown in a tooltip once the mouse rests on it.
void CBandWnd::TrackClippedText(CDSCellRoot& cell, POINT point) const
{
    CBandContainerWnd& container = Container();
    CDSControl* const control =
        cell.FreeCell ? cell.ControlAt(m_band.Designer().Settings().Unzoomed(point)) : cell.Controls.At(0);
    if (control && control == container.TipObject())
        return;

    container.EndTrackingTip();
    if (control && control->IsTextClipped())
    {
        container.SetTipObject(*control);
        const auto hoverTime = static_cast<DWORD>(Designer().Design().Serialiser().Settings().HoverTime);
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_HOVER | TME_LEAVE, Handle(), hoverTime};
        TrackMouseEvent(&tracking);
    }
}

void CBandWnd::OnMouseUp(UINT flags, int x, int y)
{
    if (!(flags & kMouseLeft) || GetFocus() != Container().Handle())
        return;
    CDesignerController& controller = Designer().Controller();
    if (controller.IsDragging())
        controller.EndDrag({x, y});
    else
        controller.OnButtonUp(flags, {x, y});
}

void CBandWnd::OnMouseDblClk(UINT flags, int x, int y)
{
    if ((flags & kMouseLeft) && CellAt({x, y}))
        Designer().Controller().OnDoubleClick(flags, {x, y});
}
}
