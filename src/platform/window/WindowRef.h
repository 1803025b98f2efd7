// A window handle with the everyday operations on it. It owns nothing and is as cheap to pass as the handle.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Rect.h"

namespace QVPlatform
{
class WindowRef
{
public:
    WindowRef(HWND handle = nullptr) : m_handle(handle) {}

    HWND Handle() const { return m_handle; }
    operator HWND() const { return m_handle; }
    bool Exists() const { return m_handle && ::IsWindow(m_handle); }
    WindowRef Parent() const { return ::GetParent(m_handle); }

    // Sends a message whose arguments may be integers or pointers.
    template <typename W = WPARAM, typename L = LPARAM>
    LRESULT Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        return SendMessageW(m_handle, message, ToArgument<WPARAM>(wParam), ToArgument<LPARAM>(lParam));
    }

    std::wstring Text() const;
    void SetText(std::wstring_view text) const;
    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    void SetFont(HFONT font) const { Send(WM_SETFONT, font, TRUE); }

    DWORD Style() const { return static_cast<DWORD>(GetWindowLongPtrW(m_handle, GWL_STYLE)); }
    DWORD ExStyle() const { return static_cast<DWORD>(GetWindowLongPtrW(m_handle, GWL_EXSTYLE)); }
    void ModifyStyle(DWORD remove, DWORD add) const;

    // Whether the window itself is shown, whatever its ancestors are.
    bool IsShown() const { return (Style() & WS_VISIBLE) != 0; }
    void Show(bool show = true) const { ShowWindow(m_handle, show ? SW_SHOWNA : SW_HIDE); }
    bool IsEnabled() const { return IsWindowEnabled(m_handle); }
    void Enable(bool enable = true) const { EnableWindow(m_handle, enable); }
    void Focus() const { ::SetFocus(m_handle); }
    // Whether the focus is on this window or on one of its descendants.
    bool ContainsFocus() const;

    // Both do nothing without a window (the system would repaint the whole desktop).
    void Invalidate(bool erase = true) const;
    void Invalidate(const RECT& rect, bool erase = true) const;

    RECT ClientRect() const;
    RECT ScreenRect() const;
    // The window's rectangle in its parent's client coordinates.
    RECT Bounds() const;
    void SetBounds(const RECT& bounds) const;
    // Sizes the window so that its client area gets this size; the position stays.
    void SetClientSize(int width, int height) const;
    POINT ToScreen(POINT clientPoint) const;
    POINT ToClient(POINT screenPoint) const;
    // The mouse position in client coordinates.
    POINT CursorPosition() const;

    // Centres a child on its parent and any other window on `over` (by default its owner), or on the work area when
    // that is hidden or minimised. The window is kept inside the work area; its left and top edges win.
    void Center(HWND over = nullptr) const;
    // Makes a window that is wider or taller than the work area of its screen as wide or as tall as that area.
    void ShrinkToWorkArea() const;

protected:
    void SetHandle(HWND handle) { m_handle = handle; }

private:
    template <typename To, typename From>
    static To ToArgument(From value)
    {
        if constexpr (std::is_pointer_v<From> || std::is_null_pointer_v<From>)
            return reinterpret_cast<To>(value);
        else
            return static_cast<To>(value);
    }

    HWND m_handle;
};
}
