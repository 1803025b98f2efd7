// The everyday operations on a window handle.
#include "platform/window/WindowRef.h"

#include <algorithm>

namespace QVPlatform
{
namespace
{
// Wraps Win32 calls on one borrowed handle; the methods are const because they change the window
// and not the object. Positions follow the convention of SetWindowPos, parent client coordinates
// for a child and screen coordinates otherwise, so what Bounds returns can go straight to
// SetBounds. Center and ShrinkToWorkArea compare ScreenRect with the monitor's work area, which
// leaves out the taskbar.
RECT WorkAreaNear(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}
}

std::wstring WindowRef::Text() const
{
    std::wstring text(GetWindowTextLengthW(m_handle), L'\0');
    // The reported length can exceed the real one, so the string shrinks to the count that was
    // copied. The extra 1 lets the terminator fall on the string's own.
    text.resize(GetWindowTextW(m_handle, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void WindowRef::SetText(std::wstring_view text) const
{
    // A view need not end in a null character, which the system call requires, hence the copy.
    SetWindowTextW(m_handle, std::wstring(text).c_str());
}

void WindowRef::ModifyStyle(DWORD remove, DWORD add) const
{
    SetWindowLongPtrW(m_handle, GWL_STYLE, (Style() & ~remove) | add);
}

bool WindowRef::ContainsFocus() const
{
    const HWND focus = GetFocus();
    return focus && (focus == m_handle || IsChild(m_handle, focus));
}

void WindowRef::Invalidate(bool erase) const
{
    if (m_handle)
        InvalidateRect(m_handle, nullptr, erase);
}

void WindowRef::Invalidate(const RECT& rect, bool erase) const
{
    if (m_handle)
        InvalidateRect(m_handle, &rect, erase);
}

RECT WindowRef::ClientRect() const
{
    RECT rect{};
    GetClientRect(m_handle, &rect);
    return rect;
}

RECT WindowRef::ScreenRect() const
{
    RECT rect{};
    GetWindowRect(m_handle, &rect);
    return rect;
}

RECT WindowRef::Bounds() const
{
    RECT rect = ScreenRect();
    if (Style() & WS_CHILD)
        MapWindowPoints(nullptr, Parent(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void WindowRef::SetBounds(const RECT& bounds) const
{
    SetWindowPos(m_handle, nullptr, bounds.left, bounds.top, std::max(RectWidth(bounds), 0),
                 std::max(RectHeight(bounds), 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowRef::SetClientSize(int width, int height) const
{
    RECT frame{0, 0, std::max(width, 0), std::max(height, 0)};
    // GetMenu has no defined result for a child window, so the style is tested first.
    AdjustWindowRectEx(&frame, Style(), !(Style() & WS_CHILD) && GetMenu(m_handle), ExStyle());
    SetWindowPos(m_handle, nullptr, 0, 0, RectWidth(frame), RectHeight(frame),
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

POINT WindowRef::ToScreen(POINT clientPoint) const
{
    ClientToScreen(m_handle, &clientPoint);
    return clientPoint;
}

POINT WindowRef::ToClient(POINT screenPoint) const
{
    ScreenToClient(m_handle, &screenPoint);
    return screenPoint;
}

POINT WindowRef::CursorPosition() const
{
    POINT position{};
    GetCursorPos(&position);
    return ToClient(position);
}

void WindowRef::Center(HWND over) const
{
    RECT area{};
    RECT target{};
    if (Style() & WS_CHILD)
    {
        area = target = Parent().ClientRect();
    }
    else
    {
        const WindowRef owner = over ? over : GetWindow(m_handle, GW_OWNER);
        area = WorkAreaNear(owner ? owner : *this);
        // A hidden or minimised owner still chooses the monitor, though it no longer serves as the
        // target.
        target = owner && IsWindowVisible(owner) && !IsIconic(owner) ? owner.ScreenRect() : area;
    }

    const RECT own = ScreenRect();
    // The far edge is limited first and the near edge last. A window 1000 wide in an area from 0
    // to 800 gets min(-100, -200) = -200, which the later max raises to 0.
    const LONG left = std::min((target.left + target.right - RectWidth(own)) / 2, area.right - RectWidth(own));
    const LONG top = std::min((target.top + target.bottom - RectHeight(own)) / 2, area.bottom - RectHeight(own));
    SetWindowPos(m_handle, nullptr, std::max(left, area.left), std::max(top, area.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowRef::ShrinkToWorkArea() const
{
    const RECT area = WorkAreaNear(m_handle);
    const RECT own = ScreenRect();
    const LONG width = std::min(RectWidth(own), RectWidth(area));
    const LONG height = std::min(RectHeight(own), RectHeight(area));
    if (width != RectWidth(own) || height != RectHeight(own))
        SetWindowPos(m_handle, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}
