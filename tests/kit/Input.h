// Mouse and keyboard as a window sees them from a user: the messages in their order, with the cursor position and
// the key states to match. Each call returns when its messages have been handled.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/window/WindowRef.h"

namespace QVTest
{
using namespace QVPlatform;

// Holds keys such as VK_CONTROL down for the input made in its scope.
class [[nodiscard]] HoldKeys
{
public:
    HoldKeys(std::initializer_list<int> keys);
    HoldKeys(const HoldKeys&) = delete;
    HoldKeys& operator=(const HoldKeys&) = delete;
    ~HoldKeys();

private:
    std::vector<int> m_keys;
};

// Points are in the client coordinates of the given window. A message goes to the window that has captured the
// mouse, or else to the innermost child under the point. A button is VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
class Mouse
{
public:
    explicit Mouse(HWND window)
        : m_origin(WindowRef(window).ToScreen({})), m_window(window), m_root(GetAncestor(window, GA_ROOT))
    {
    }

    void Move(POINT point) const;
    void Down(POINT point, int button = VK_LBUTTON) const;
    void Up(POINT point, int button = VK_LBUTTON) const;
    void Click(POINT point, int button = VK_LBUTTON) const;
    void DoubleClick(POINT point) const;
    // Presses, moves in that many steps and releases.
    void Drag(POINT from, POINT to, int moves = 3) const;
    // Turns the wheel by `delta` (WHEEL_DELTA a notch, negative towards the user) over the point.
    void Wheel(POINT point, int delta) const;

private:
    WindowRef TargetAt(POINT screenPoint) const;
    void Send(UINT message, POINT point) const;

    // Kept from the start, because the gesture may move or destroy the window.
    POINT m_origin;
    WindowRef m_window;
    WindowRef m_root;
};

// Both go to the window that has the focus. In a dialog, Tab, Enter and Escape do what they do there.
// A key also produces its character: PressKey('Z', {VK_CONTROL}).
void PressKey(int key, std::initializer_list<int> heldKeys = {});
void TypeText(std::wstring_view text);

// Lets go of every key and button, and of the capture. It is done after each test.
void ResetInput();
}
