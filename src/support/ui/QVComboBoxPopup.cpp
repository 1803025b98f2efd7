// The drop-down of the combo box: its two windows, where it appears and how it closes.
#include <algorithm>

#include "support/draw/UiGlobals.h"
#include "support/ui/QVComboBox.h"

namespace ZERudov
{
namespace
{
constexpr int kMaxVisibleRows = 20;
// For the popup's border and the list's own padding, in either direction.
constexpr int kPopupPadding = 8;

RECT GetScreenBounds(HWND window)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcMonitor;
}
}

CQVComboBox::CListBoxContainWnd::CListBoxContainWnd(CQVComboBox& combo)
    : Window({.Name = L"QVComboPopup"}), m_combo(combo)
{
}

MessageResult CQVComboBox::CListBoxContainWnd::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_SIZE: m_combo.m_list.SetBounds(ClientRect()); return 0;
    case WM_DRAWITEM: m_combo.OnDrawListItem(message.As<DRAWITEMSTRUCT>()); return TRUE;
    default: return {};
    }
}

CQVComboBox::CQVListBox::CQVListBox(CQVComboBox& combo)
    : Window({.Name = L"QVComboList", .BasedOn = WC_LISTBOXW}), m_combo(combo)
{
}

MessageResult CQVComboBox::CQVListBox::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_KEYDOWN:
        if (message.WParam != VK_RETURN && message.WParam != VK_ESCAPE)
            return {};
        m_combo.CloseUp(message.WParam == VK_RETURN);
        return 0;
    case WM_SYSKEYDOWN:
        if (message.WParam != VK_UP && message.WParam != VK_DOWN)
            return {};
        [[fallthrough]];
    case WM_KILLFOCUS:
    case WM_LBUTTONUP:
        DefaultProc(message);
        m_combo.CloseUp(message.Id == WM_LBUTTONUP);
        return 0;
    default: return {};
    }
}

void CQVComboBox::ToggleDropDown()
{
    if (IsDroppedDown())
        CloseUp(false);
    else
        DropDown();
}

// Below the edit field and from its left edge, unless the screen ends there.
RECT CQVComboBox::PopupRect() const
{
    const RECT edit = ScreenRect();
    const RECT screen = GetScreenBounds(Handle());
    const int count = List().Count();
    const int scrollBar = count > kMaxVisibleRows ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int padding = ScaleToScreen(kPopupPadding);
    const int width = std::max(RectWidth(edit), m_widestItem + scrollBar + padding);
    const int height = std::min(count, kMaxVisibleRows) * static_cast<int>(m_list.Send(LB_GETITEMHEIGHT)) + padding;

    const int left = edit.left + width > screen.right ? edit.right - width : edit.left;
    const int top = edit.bottom + height > screen.bottom ? edit.top - height : edit.bottom;
    return {left, top, left + width, top + height};
}

void CQVComboBox::DropDown()
{
    const RECT bounds = PopupRect();
    m_popup.Enable();
    SetWindowPos(m_popup, HWND_NOTOPMOST, bounds.left, bounds.top, RectWidth(bounds), RectHeight(bounds),
                 SWP_SHOWWINDOW);
    m_list.Focus();

    const int match = static_cast<int>(m_list.Send(LB_FINDSTRING, kNone, Text().c_str()));
    List().Select(std::max(match, 0));
}

void CQVComboBox::CloseUp(bool accept)
{
    if (!IsDroppedDown())
        return;

    // The hook may delete this object.
    const WindowRef edit = Handle();
    const WindowRef popup = m_popup.Handle();

    const int chosen = List().Selection();
    const bool repeats = chosen == 0 && (m_options & kComboFirstItemRepeats) != 0;
    const bool typedOver = Text() != List().ItemText(chosen);
    if (accept && chosen != kNone && (chosen != m_selection || repeats || typedOver))
    {
        SetText(List().ItemText(chosen));
        m_selection = chosen;
        OnSelChanged();
    }
    else
    {
        // An item that was only looked at must not pass for the current one.
        List().Select(m_selection);
    }

    if (edit.Exists())
    {
        edit.Focus();
        popup.Show(false);
    }
}
}
