// Sends input messages and keeps the thread's key states in step with them.
#include "kit/Input.h"

#include <gtest/gtest.h>

#include <array>

namespace QVTest
{
namespace
{
using KeyStates = std::array<BYTE, 256>;

// Plays mouse and keyboard input to windows of the calling thread. Mouse messages are mostly sent
// straight to the window under the point, while keys go through the dialog and translation steps
// of a message loop to the window with the focus. Both rely on the thread's key state table: it is
// changed before the message goes out, because the message's flags and the receiving code read it.
void SetKeyDown(int key, bool down)
{
    KeyStates states{};
    GetKeyboardState(states.data());
    // The high bit means down. Writing the whole byte also clears the toggle bit; the other keys
    // keep their state.
    states.at(key) = down ? 0x80 : 0;
    SetKeyboardState(states.data());
}

bool IsDown(int key)
{
    return GetKeyState(key) < 0;
}

WPARAM MouseKeyFlags()
{
    return (IsDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (IsDown(VK_RBUTTON) ? MK_RBUTTON : 0) |
           (IsDown(VK_MBUTTON) ? MK_MBUTTON : 0) | (IsDown(VK_SHIFT) ? MK_SHIFT : 0) |
           (IsDown(VK_CONTROL) ? MK_CONTROL : 0);
}

UINT DownMessage(int button)
{
    return button == VK_LBUTTON ? WM_LBUTTONDOWN : button == VK_RBUTTON ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
}

bool IsTreeView(HWND window)
{
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return lstrcmpiW(name.data(), WC_TREEVIEWW) == 0;
}

void Deliver(MSG message)
{
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // The class atom tells a real dialog, where keys such as Tab and Enter belong to the dialog
    // manager. A message it has handled is already dispatched and must not be delivered twice.
    const bool inDialog = root && MAKEINTATOM(GetClassLongPtrW(root, GCW_ATOM)) == WC_DIALOG;
    if (inDialog && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void DeliverToFocus(UINT id, WPARAM wParam, LPARAM lParam)
{
    if (const HWND focus = GetFocus())
        Deliver({focus, id, wParam, lParam});
    // TranslateMessage only posts the characters of a key. They are fetched here, so that they
    // have arrived when the call returns.
    for (MSG character; PeekMessageW(&character, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE);)
        Deliver(character);
}
}

HoldKeys::HoldKeys(std::initializer_list<int> keys) : m_keys(keys)
{
    for (const int key : m_keys)
        SetKeyDown(key, true);
}

HoldKeys::~HoldKeys()
{
    // The keys end up released even if they were down before the object was made.
    for (const int key : m_keys)
        SetKeyDown(key, false);
}

WindowRef Mouse::TargetAt(POINT screenPoint) const
{
    // A window that has captured the mouse gets its messages wherever the point lies.
    if (const HWND capture = GetCapture())
        return capture;
    for (WindowRef target = m_window.Exists() ? m_window : m_root;;)
    {
        // This call sees direct children only, so the loop goes down level by level until no child
        // lies under the point.
        const HWND child =
            ChildWindowFromPointEx(target, target.ToClient(screenPoint), CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (!child || child == target)
            return target;
        target = child;
    }
}

void Mouse::Send(UINT message, POINT point) const
{
    const POINT screenPoint{m_origin.x + point.x, m_origin.y + point.y};
    SetCursorPos(screenPoint.x, screenPoint.y);
    // Moving the cursor can queue a move of its own. It is dropped, so that the target sees just
    // the message sent below.
    for (MSG echo; PeekMessageW(&echo, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);)
        continue;

    const WindowRef target = TargetAt(screenPoint);
    // The system asks about activation and the cursor before a mouse message, but not while the
    // mouse is captured. Sent messages skip that, so it is done by hand.
    if (!GetCapture())
    {
        if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)
            target.Send(WM_MOUSEACTIVATE, m_root.Handle(), MAKELPARAM(HTCLIENT, message));
        target.Send(WM_SETCURSOR, target.Handle(), MAKELPARAM(HTCLIENT, message));
    }
    const POINT local = target.ToClient(screenPoint);
    target.Send(message, MouseKeyFlags(), MAKELPARAM(local.x, local.y));
}

void Mouse::Move(POINT point) const
{
    Send(WM_MOUSEMOVE, point);
}

void Mouse::Down(POINT point, int button) const
{
    Move(point);
    // The state changes between the move and the press: the move does not yet carry the button's
    // flag, the press does.
    SetKeyDown(button, true);
    Send(DownMessage(button), point);
}

void Mouse::Up(POINT point, int button) const
{
    SetKeyDown(button, false);
    // The release follows the press by the same distance for all three buttons.
    Send(DownMessage(button) + (WM_LBUTTONUP - WM_LBUTTONDOWN), point);
}

void Mouse::Click(POINT point, int button) const
{
    // A tree view waits inside the press for the release, which a user's hand would have queued by then.
    const WindowRef target = TargetAt({m_origin.x + point.x, m_origin.y + point.y});
    if (IsTreeView(target))
    {
        const POINT local = target.ToClient({m_origin.x + point.x, m_origin.y + point.y});
        // The release must be queued first, since Down returns only after the tree view has
        // stopped waiting for it.
        PostMessageW(target, DownMessage(button) + (WM_LBUTTONUP - WM_LBUTTONDOWN), 0, MAKELPARAM(local.x, local.y));
        Down(point, button);
        // The queued message was the release, so just the key state is left to put right.
        SetKeyDown(button, false);
        return;
    }
    Down(point, button);
    Up(point, button);
}

void Mouse::DoubleClick(POINT point) const
{
    Click(point);
    SetKeyDown(VK_LBUTTON, true);
    // The second press arrives as a double click in place of a button-down message, followed by
    // its own release.
    Send(WM_LBUTTONDBLCLK, point);
    Up(point);
}

void Mouse::Drag(POINT from, POINT to, int moves) const
{
    const auto along = [&](int step) -> POINT {
        // Multiplying before dividing keeps the steps even and ends exactly on the target: from 0
        // to 10 in 4 moves gives 2, 5, 7 and 10.
        return {from.x + (to.x - from.x) * step / moves, from.y + (to.y - from.y) * step / moves};
    };
    // A tree view waits inside the press for the moves and the release, as in a click.
    if (const WindowRef target = TargetAt({m_origin.x + from.x, m_origin.y + from.y}); IsTreeView(target))
    {
        const auto local = [&](POINT point) {
            const POINT inTree = target.ToClient({m_origin.x + point.x, m_origin.y + point.y});
            return MAKELPARAM(inTree.x, inTree.y);
        };
        for (int step = 1; step <= moves; ++step)
            PostMessageW(target, WM_MOUSEMOVE, MK_LBUTTON, local(along(step)));
        PostMessageW(target, WM_LBUTTONUP, 0, local(to));
        Down(from);
        SetKeyDown(VK_LBUTTON, false);
        return;
    }
    Down(from);
    for (int step = 1; step <= moves; ++step)
        Move(along(step));
    Up(to);
}

void Mouse::Wheel(POINT point, int delta) const
{
    // The wheel's message carries the point on the screen.
    Move(point);
    const POINT screenPoint{m_origin.x + point.x, m_origin.y + point.y};
    TargetAt(screenPoint)
        .Send(WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(), delta), MAKELPARAM(screenPoint.x, screenPoint.y));
}

void PressKey(int key, std::initializer_list<int> heldKeys)
{
    ASSERT_TRUE(GetFocus()) << "No window has the focus.";
    const HoldKeys held(heldKeys);
    // Ctrl with Alt stands for AltGr, which types characters and sends ordinary key messages. This
    // is read after the held keys are set, or their Alt would be missed.
    const bool withAlt = IsDown(VK_MENU) && !IsDown(VK_CONTROL);
    const LPARAM flags = MAKELPARAM(1, MapVirtualKeyW(key, MAPVK_VK_TO_VSC) | (withAlt ? KF_ALTDOWN : 0));
    {
        // The inner scope releases the key before its key-up message goes out, while the held keys
        // stay down until the function ends.
        const HoldKeys pressed{key};
        DeliverToFocus(withAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags);
    }
    // The focus is looked up anew, as the key press may have moved it. The added bits say that the
    // key was down and is now going up.
    DeliverToFocus(withAlt ? WM_SYSKEYUP : WM_KEYUP, key, flags | MAKELPARAM(0, KF_UP | KF_REPEAT));
}

void TypeText(std::wstring_view text)
{
    ASSERT_TRUE(GetFocus()) << "No window has the focus.";
    for (const wchar_t character : text)
        DeliverToFocus(WM_CHAR, character, 1);
}

void ResetInput()
{
    ReleaseCapture();
    KeyStates released{};
    SetKeyboardState(released.data());
}
}
