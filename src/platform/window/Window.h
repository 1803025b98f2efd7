// The base of every window that we create ourselves, of a class of our own or built on a system control.
#pragma once

#include <exception>

#include "platform/window/Message.h"
#include "platform/window/WindowRef.h"

namespace QVPlatform
{
constexpr DWORD kChildWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Describes a window class, which is registered when its first window is created.
struct WindowClass
{
    const wchar_t* Name = L"QVWindow";
    UINT Style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    // The system colour of the background; none leaves it unerased.
    std::optional<int> Background = COLOR_WINDOW;
    // A system class such as "EDIT" that gives style, background and default processing.
    const wchar_t* BasedOn = nullptr;
};

// Owns its window. The object may be deleted from inside one of its own handlers, and an exception that leaves a
// handler is shown to the user.
class Window : public WindowRef
{
public:
    explicit Window(const WindowClass& windowClass = {}) : m_class(windowClass) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys the window without calling handlers: a class that needs WM_DESTROY calls Destroy in its destructor.
    virtual ~Window();

    // Creates the window, or throws.
    HWND Create(HWND parent, const RECT& bounds = {}, const wchar_t* text = nullptr, DWORD style = kChildWindowStyle,
                DWORD exStyle = 0, int id = 0);
    // Destroys the window, if there is one. It can be created again.
    void Destroy();

protected:
    virtual MessageResult OnMessage(const Message&) { return {}; }
    // Called when the window is gone.
    virtual void OnFinalMessage() {}
    // Runs the default processing now, for a handler that has more to do after it.
    LRESULT DefaultProc(const Message& message) const;

private:
    static LRESULT CALLBACK WindowProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    void RegisterWindowClass();
    void Detach();

    WindowClass m_class;
    WNDPROC m_defaultProc = DefWindowProcW;
    // While the window is being made, a handler that fails fails the making.
    bool m_creating = false;
    std::exception_ptr m_creationFailure;
};

// Paints a window from BeginPaint to EndPaint.
class PaintScope
{
public:
    explicit PaintScope(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(m_window, &m_paint); }

    HDC Dc() const { return m_paint.hdc; }
    const RECT& Area() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// The system keeps the classes of an unloaded library, so the library takes them back before it goes.
void UnregisterWindowClasses();
}
