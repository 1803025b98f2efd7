// The items, the edit field and the drop button of the combo box.
#include "support/ui/QVComboBox.h"

#include <algorithm>

#include "platform/Handles.h"
#include "support/draw/UiGlobals.h"

namespace ZERudov
{
namespace
{
constexpr int kLeftMargin = 2;
constexpr int kRightMargin = 1;
constexpr int kButtonStripWidth = 20;
}

CQVComboBox::CQVComboBox() : Window({.Name = L"QVComboBox", .BasedOn = WC_EDITW}), m_popup(*this), m_list(*this) {}

// Destroying the popup moves the focus, so the windows go while all three objects are still there.
CQVComboBox::~CQVComboBox()
{
    Destroy();
}

void CQVComboBox::Create(HWND parent, UINT options)
{
    const auto styleFor = [options](UINT option, DWORD style) { return (options & option) != 0 ? style : 0; };
    m_options = options;
    m_selection = kNone;
    m_widestItem = 0;
    m_buttonPressed = false;

    // Only a multi-line edit field has a formatting rectangle, which keeps the text off the button.
    Window::Create(parent, {}, nullptr,
                   WS_CHILD | ES_AUTOHSCROLL | ES_MULTILINE | styleFor(kComboReadOnly, ES_READONLY),
                   styleFor(kComboClientEdge, WS_EX_CLIENTEDGE));
    Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
         MAKELPARAM(ScaleToScreen(kLeftMargin), ScaleToScreen(kRightMargin)));

    m_popup.Create(Handle(), {}, nullptr, WS_POPUP | WS_BORDER, WS_EX_TOPMOST);
    m_list.Create(m_popup, {}, nullptr,
                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY |
                      styleFor(kComboSorted, LBS_SORT) |
                      styleFor(kComboOwnerDrawn, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS));
    m_list.SetFont(GetInterfaceFont());
}

int CQVComboBox::ButtonStripWidth()
{
    return ScaleToScreen(kButtonStripWidth);
}

int CQVComboBox::AddString(std::wstring_view text, LPARAM data)
{
    const ClientDC dc(m_list);
    const SelectScope font(dc, GetInterfaceFont());
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    m_widestItem = std::max<int>(m_widestItem, extent.cx);
    return List().Add(text, data);
}

int CQVComboBox::FindStringExact(std::wstring_view text) const
{
    const std::vector<std::wstring> items = List().ItemTexts();
    const auto item = std::ranges::find(items, text);
    return item != items.end() ? static_cast<int>(item - items.begin()) : kNone;
}

int CQVComboBox::GetCurSel() const
{
    if (!m_list.Exists())
        return m_selection;
    const int selection = List().Selection();
    return selection != kNone ? selection : FindStringExact(Text());
}

void CQVComboBox::SetCurSel(int index)
{
    index = std::clamp(index, kNone, List().Count() - 1);
    if (index == m_selection)
        return;
    SetText(List().ItemText(index));
    List().Select(index);
    m_selection = index;
}

void CQVComboBox::SelectText(std::wstring_view text)
{
    SetCurSel(FindStringExact(text));
    SetText(text);
}

void CQVComboBox::SelectNext()
{
    const int count = List().Count();
    if (count == 0)
        return;
    SetCurSel((GetCurSel() + 1) % count);
    OnSelChanged();
}

void CQVComboBox::StepSelection(int step)
{
    const int index = GetCurSel() + step;
    if (index < 0 || index >= List().Count())
        return;
    SetCurSel(index);
    OnSelChanged();
}

MessageResult CQVComboBox::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_DESTROY:
        DefaultProc(message);
        m_popup.Destroy();
        m_selection = kNone;
        return 0;
    case WM_SIZE:
    case WM_SETFONT:
        DefaultProc(message);
        SetTextRect();
        return 0;
    case WM_PAINT:
        DefaultProc(message);
        DrawButton();
        return 0;
    case WM_KILLFOCUS:
        DefaultProc(message);
        OnKillFocus(reinterpret_cast<HWND>(message.WParam));
        return 0;
    case WM_KEYDOWN: return OnKeyDown(message.WParam);
    case WM_CHAR:
        if (message.WParam == L'\r' || message.WParam == L'\n')
            return 0;
        return {};
    case WM_SYSKEYDOWN:
        if (message.WParam == VK_UP || message.WParam == VK_DOWN)
            ToggleDropDown();
        return {};
    default: return OnMouseMessage(message);
    }
}

MessageResult CQVComboBox::OnKeyDown(WPARAM key)
{
    switch (key)
    {
    case VK_RETURN: OnReturnKey(); return 0;
    case VK_UP:
    case VK_DOWN: StepSelection(key == VK_UP ? -1 : 1); return 0;
    case VK_ESCAPE: // Inside a dialog, a multi-line edit field would ask its parent to close.
        return 0;
    default: return {};
    }
}

MessageResult CQVComboBox::OnMouseMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_MOUSEACTIVATE:
        // Left alone, this click would close the list by taking its focus and then drop it down again.
        if (!IsDroppedDown() || !IsOnButton(CursorPosition()))
            return {};
        CloseUp(false);
        return MA_ACTIVATEANDEAT;
    case WM_LBUTTONDOWN:
        DefaultProc(message);
        m_buttonPressed = IsOnButton(message.Point());
        if (m_buttonPressed)
        {
            SetCapture(Handle());
            DrawButton();
        }
        return 0;
    case WM_LBUTTONUP: OnButtonUp(message); return 0;
    case WM_LBUTTONDBLCLK:
        DefaultProc(message);
        if (!IsOnButton(message.Point()))
            SelectNext();
        return 0;
    case WM_SETCURSOR:
        SetCursor(
            LoadCursorW(nullptr, (m_options & kComboReadOnly) || IsOnButton(CursorPosition()) ? IDC_ARROW : IDC_IBEAM));
        return TRUE;
    default: return {};
    }
}

void CQVComboBox::OnButtonUp(const Message& message)
{
    DefaultProc(message);
    if (!std::exchange(m_buttonPressed, false))
        return;
    ReleaseCapture();
    DrawButton();
    if (IsOnButton(message.Point()))
        ToggleDropDown();
}

void CQVComboBox::OnKillFocus(HWND newFocus)
{
    const bool staysInside = newFocus && (newFocus == Handle() || newFocus == m_popup || newFocus == m_list);
    if (!staysInside && !IsDroppedDown())
        OnLoseFocus();
}

RECT CQVComboBox::ButtonRect() const
{
    const RECT client = ClientRect();
    return {client.right - ButtonStripWidth() + 1, client.top, client.right - 1, client.bottom};
}

bool CQVComboBox::IsOnButton(POINT point) const
{
    const RECT button = ButtonRect();
    return PtInRect(&button, point);
}

void CQVComboBox::DrawButton() const
{
    const bool pushed = m_buttonPressed && GetCapture() == Handle();
    RECT button = ButtonRect();
    DrawFrameControl(ClientDC(Handle()), &button, DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (pushed ? DFCS_PUSHED : 0) | (IsEnabled() ? 0 : DFCS_INACTIVE));
}

void CQVComboBox::SetTextRect() const
{
    const RECT client = ClientRect();
    const RECT text{ScaleToScreen(kLeftMargin), 0, client.right - ButtonStripWidth(), client.bottom};
    Send(EM_SETRECT, 0, &text);
}
}
