// The drop-down of the combo box: its two windows, where it appears and how it closes.
#include <algorithm>

#include "support/draw/UiGlobals.h"
#include "support/ui/PopupPosition.h"
#include "support/ui/QVComboBox.h"

namespace ZERudov
{
namespace
{
constexpr int kMaxVisibleRows = 20;
// For the popup's border and the list's own padding, in either direction.
constexpr int kPopupPadding = 8;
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

// Below the edit field, or above it when there is more room there, and as many rows as the work area has room for.
RECT CQVComboBox::PopupRect() const
{
    const RECT edit = ScreenRect();
    const RECT area = WorkAreaOf(Handle());
    const int count = List().Count();
    const int padding = ScaleToScreen(kPopupPadding);
    const int rowHeight = std::max(static_cast<int>(m_list.Send(LB_GETITEMHEIGHT)), 1);
    const int wanted = std::min(count, kMaxVisibleRows);
    const RECT room = PlaceBeside(edit, {0, wanted * rowHeight + padding}, area);
    const int rows = std::clamp((RectHeight(room) - padding) / rowHeight, std::min(count, 1), std::max(wanted, 1));

    const int scrollBar = count > rows ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int width = std::max(RectWidth(edit), m_widestItem + scrollBar + padding);
    return PlaceBeside(edit, {width, std::min(count, rows) * rowHeight + padding}, area);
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
