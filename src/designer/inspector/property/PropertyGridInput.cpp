// The grid's keys, mouse, focus and scroll bar.
#include "designer/inspector/editors/PropertyEditor.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "model/core/DesignSite.h"

namespace QVProperty
{
namespace
{
constexpr int kDividerReach = 2;
constexpr UINT kUsualWheelLines = 3;
}

MessageResult CPropertyGrid::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
    case WM_CTLCOLORSTATIC: // An editor that cannot be typed into is not greyed for that.
        return DefaultProc({WM_CTLCOLOREDIT, message.WParam, message.LParam});
    case WM_VSCROLL: OnScrollBar(LOWORD(message.WParam)); return 0;
    case WM_MOUSEWHEEL: OnWheel(GET_WHEEL_DELTA_WPARAM(message.WParam)); return 0;
    case WM_MOUSEHOVER: m_tip.Show(); return 0;
    case WM_MOUSELEAVE: m_tip.Hide(); return 0;
    case WM_CAPTURECHANGED: m_draggingDivider = false; return 0;
    case WM_SETFOCUS:
        InvalidateRow(m_currentRow);
        OpenEditorForCurrentRow();
        return 0;
    case WM_KILLFOCUS: OnFocusLost(reinterpret_cast<HWND>(message.WParam)); return 0;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnInputMessage(message);
    default: return CQVWindowBase::OnMessage(message);
    }
}

// These messages can commit an edit and then go on.
MessageResult CPropertyGrid::OnInputMessage(const Message& message)
{
    const HostEventDeferral deferral(m_designer.Interaction());
    m_tip.Hide();
    Update();
    return CQVWindowBase::OnMessage(message);
}

void CPropertyGrid::OnFocusLost(HWND newFocus)
{
    EndDividerDrag();
    InvalidateRow(m_currentRow);
    if (!m_editor || !m_editor->Owns(newFocus))
        EndEdit(true);
}

void CPropertyGrid::OnKeyDown(UINT flags, UINT key)
{
    const PropertyGridRow* const row = m_rows.At(m_currentRow);
    const bool canExpand = row && row->CanExpand();
    switch (key)
    {
    case VK_LEFT:
        if (canExpand && row->Expanded)
            ToggleRow(m_currentRow);
        else if (row)
            StepRow(-1);
        return;
    case VK_RIGHT: return canExpand && !row->Expanded ? ToggleRow(m_currentRow) : StepRow(1);
    case VK_UP: return StepRow(-1);
    case VK_DOWN: return StepRow(1);
    case VK_RETURN:
        if (canExpand)
            ToggleRow(m_currentRow);
        return;
    case VK_TAB: return m_inspector.FocusNextControl((flags & kModifierShift) != 0);
    case VK_HOME: return OnScrollBar(SB_TOP);
    case VK_END: return OnScrollBar(SB_BOTTOM);
    case VK_PRIOR: return OnScrollBar(SB_PAGEUP);
    case VK_NEXT: return OnScrollBar(SB_PAGEDOWN);
    }
}

void CPropertyGrid::StepRow(int step)
{
    SelectRow(m_currentRow == kNoRow ? 0 : m_currentRow + step);
}

void CPropertyGrid::OnMouseDown(UINT flags, int x, int y)
{
    if (!(flags & kMouseLeft))
        return;
    if (!m_editor || !m_editor->Owns(GetFocus()))
    {
        // The window that loses the focus may commit an edit of its own.
        const WindowRef window = *this;
        Focus();
        if (!window.Exists() || GetFocus() != window)
            return;
        Update();
    }

    if (IsOnDivider({x, y}))
    {
        if (!EndEdit(true))
            return;
        SetCapture(Handle());
        m_draggingDivider = true;
        return;
    }

    // Selecting a half-hidden row scrolls it away from under the mouse.
    const PropertyGridHitPart part = HitTest({x, y});
    if (!SelectRow(RowAt(y)))
        return;
    if (part == PropertyGridHitPart::ExpandBox)
        ToggleRow(m_currentRow);
    else if (part == PropertyGridHitPart::ValueCell && m_editor)
        m_editor->Field().Focus();
}

void CPropertyGrid::OnMouseUp(UINT flags, int, int)
{
    if (flags & kMouseLeft)
        EndDividerDrag();
}

void CPropertyGrid::OnMouseMove(UINT, int x, int y)
{
    if (m_draggingDivider)
        SetSplitPosition(x);
    else
        TrackCutText({x, y});
}

void CPropertyGrid::OnMouseDblClk(UINT flags, int x, int y)
{
    const PropertyGridRow* const row = m_rows.At(m_currentRow);
    if (!(flags & kMouseLeft) || !row)
        return;
    const PropertyGridHitPart part = HitTest({x, y});
    if (part != PropertyGridHitPart::NameCell && part != PropertyGridHitPart::ValueCell)
        return;
    if (row->CanExpand())
        ToggleRow(m_currentRow);
    else if (const std::shared_ptr<PropertyEditor> editor = m_editor)
        editor->OnValueDoubleClick();
}

void CPropertyGrid::OnSetCursor(int x, int y)
{
    const bool overScrollBar = x >= ClientRect().right;
    SetCursor(LoadCursorW(nullptr, !overScrollBar && IsOnDivider({x, y}) ? IDC_SIZEWE : IDC_ARROW));
}

bool CPropertyGrid::IsOnDivider(POINT point) const
{
    return std::abs(point.x - m_dividerX) <= ScaleToScreen(kDividerReach) && m_rows.At(RowAt(point.y));
}

void CPropertyGrid::EndDividerDrag()
{
    if (std::exchange(m_draggingDivider, false))
        ReleaseCapture();
}

void CPropertyGrid::OnScrollBar(int code)
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_TRACKPOS};
    switch (code)
    {
    case SB_LINEUP: return ScrollBy(-1);
    case SB_LINEDOWN: return ScrollBy(1);
    case SB_PAGEUP: return ScrollBy(-PageRows());
    case SB_PAGEDOWN: return ScrollBy(PageRows());
    case SB_TOP: return ScrollBy(-m_rows.Count());
    case SB_BOTTOM: return ScrollBy(m_rows.Count());
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        if (GetScrollInfo(Handle(), SB_VERT, &info))
            ScrollBy(info.nTrackPos - m_topRow);
        return;
    }
}

void CPropertyGrid::OnWheel(int delta)
{
    UINT lines = kUsualWheelLines;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const bool byPage = lines == WHEEL_PAGESCROLL;
    const int distance = std::abs(delta) * (byPage ? 1 : static_cast<int>(lines));
    const int steps = (distance + WHEEL_DELTA - 1) / WHEEL_DELTA;
    ScrollBy((delta > 0 ? -steps : steps) * (byPage ? PageRows() : 1));
}
}
