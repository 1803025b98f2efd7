// The base of the designer's own child windows: turns messages into a few handlers with decoded arguments.
#pragma once

#include "platform/window/Window.h"
#include "support/util/Keyboard.h"

namespace ZERudov
{
// The flags of the mouse handlers hold these besides the kModifier bits.
inline constexpr UINT kMouseLeft = 8;
inline constexpr UINT kMouseRight = 16;
inline constexpr UINT kMouseMiddle = 32;
inline constexpr UINT kMouseDoubleClick = 64;

// Positions are in client coordinates. Except for painting and the cursor, the default processing runs first.
// For further messages override OnMessage and pass on what it does not handle.
class CQVWindowBase : public Window
{
public:
    using Window::Window;

protected:
    MessageResult OnMessage(const Message& message) override;

    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnSize(int /*width*/, int /*height*/) {}
    virtual void OnMouseMove(UINT /*flags*/, int /*x*/, int /*y*/) {}
    // Also called while the mouse is over a child window. The base shows the arrow.
    virtual void OnSetCursor(int x, int y);
    virtual void OnKeyDown(UINT /*flags*/, UINT /*key*/) {}
    virtual void OnKeyUp(UINT /*flags*/, UINT /*key*/) {}
    virtual void OnPaint(HDC) {}
    virtual void OnMouseDown(UINT /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnMouseUp(UINT /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnMouseDblClk(UINT /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnChar(wchar_t) {}

private:
    void CallHandler(const Message& message);
};
}
