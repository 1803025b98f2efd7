// Drives the scroll bars of a window from the mouse, the wheel and the keyboard.
#include "support/ui/QVScrollImpl.h"

#include <algorithm>

#include "support/util/Keyboard.h"

namespace ZERudov
{
CQVScrollImpl::CQVScrollImpl(const WindowRef& window) : m_window(window)
{
    ReadWheelLines();
}

void CQVScrollImpl::ReadWheelLines()
{
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &m_wheelLines, 0);
}

SCROLLINFO CQVScrollImpl::Info(int bar) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(m_window, bar, &info);
    return info;
}

POINT CQVScrollImpl::ScrollPosition() const
{
    return {Info(SB_HORZ).nPos, Info(SB_VERT).nPos};
}

int CQVScrollImpl::GetMaxScrollPos(int bar) const
{
    const SCROLLINFO info = Info(bar);
    return info.nMax < 1 || info.nPage == 0 ? 0 : std::max(info.nMax - static_cast<int>(info.nPage) + 1, 0);
}

void CQVScrollImpl::ScrollBy(int bar, int delta)
{
    const int previous = Info(bar).nPos;
    const int position = std::clamp(previous + delta, 0, GetMaxScrollPos(bar));
    if (position == previous)
        return;
    SetScrollPos(m_window, bar, position, TRUE);
    ScrollContent(bar == SB_HORZ ? previous - position : 0, bar == SB_VERT ? previous - position : 0);
}

// The horizontal codes have the values of the vertical ones.
void CQVScrollImpl::Scroll(int bar, int code)
{
    const SCROLLINFO info = Info(bar);
    switch (code)
    {
    case SB_LINEUP: return ScrollBy(bar, -kScrollLine);
    case SB_LINEDOWN: return ScrollBy(bar, kScrollLine);
    case SB_PAGEUP: return ScrollBy(bar, -static_cast<int>(info.nPage));
    case SB_PAGEDOWN: return ScrollBy(bar, static_cast<int>(info.nPage));
    case SB_THUMBTRACK: return ScrollBy(bar, info.nTrackPos - info.nPos);
    default: break;
    }
}

void CQVScrollImpl::OnWheel(int delta)
{
    const bool byPage = m_wheelLines == WHEEL_PAGESCROLL;
    const int amount = std::abs(delta) * (byPage ? 1 : static_cast<int>(m_wheelLines));
    const int steps = (amount + WHEEL_DELTA - 1) / WHEEL_DELTA;
    const int distance = steps * (byPage ? static_cast<int>(Info(SB_VERT).nPage) : kScrollLine);
    ScrollVertBy(delta > 0 ? -distance : distance);
}

void CQVScrollImpl::OnScrollKey(UINT flags, UINT key)
{
    const bool ctrl = (flags & kModifierCtrl) != 0;
    const int endsBar = ctrl ? SB_VERT : SB_HORZ;
    switch (key)
    {
    case VK_PRIOR: return Scroll(ctrl ? SB_HORZ : SB_VERT, SB_PAGEUP);
    case VK_NEXT: return Scroll(ctrl ? SB_HORZ : SB_VERT, SB_PAGEDOWN);
    case VK_HOME: return ScrollBy(endsBar, -GetMaxScrollPos(endsBar));
    case VK_END: return ScrollBy(endsBar, GetMaxScrollPos(endsBar));
    case VK_LEFT: return Scroll(SB_HORZ, ctrl ? SB_PAGELEFT : SB_LINELEFT);
    case VK_RIGHT: return Scroll(SB_HORZ, ctrl ? SB_PAGERIGHT : SB_LINERIGHT);
    case VK_UP: return Scroll(SB_VERT, ctrl ? SB_PAGEUP : SB_LINEUP);
    case VK_DOWN: return Scroll(SB_VERT, ctrl ? SB_PAGEDOWN : SB_LINEDOWN);
    default: break;
    }
}

MessageResult CQVScrollImpl::OnScrollMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(message.WParam)); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, LOWORD(message.WParam)); return 0;
    case WM_MOUSEWHEEL: OnWheel(GET_WHEEL_DELTA_WPARAM(message.WParam)); return 0;
    case WM_SETTINGCHANGE: ReadWheelLines(); return 0;
    default: return {};
    }
}
}
