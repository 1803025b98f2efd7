// Window classes, window creation and the window procedure that leads to a Window object.
#include "platform/window/Window.h"

#include <array>
#include <atomic>
#include <utility>

#include "platform/Boundary.h"
#include "platform/com/HResult.h"

namespace QVPlatform
{
namespace
{
// Plain storage: it is read during unloading, and a host may create controls on several threads.
constexpr size_t kMaxWindowClasses = 256;
std::array<ATOM, kMaxWindowClasses> g_registeredClasses;
std::atomic<size_t> g_registeredCount;
}

Window::~Window()
{
    if (const HWND handle = Handle())
    {
        Detach();
        DestroyWindow(handle);
    }
}

HWND Window::Create(HWND parent, const RECT& bounds, const wchar_t* text, DWORD style, DWORD exStyle, int id)
{
    if (Handle())
        ThrowIfFailed(E_UNEXPECTED);
    RegisterWindowClass();
    m_creating = true;
    const HWND made = CreateWindowExW(exStyle, m_class.Name, text, style, bounds.left, bounds.top, RectWidth(bounds),
                                      RectHeight(bounds), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      ThisModule(), this);
    m_creating = false;
    // The caller hears of it, as of any other failure to make the window, and no half-made window stays.
    if (const std::exception_ptr failure = std::exchange(m_creationFailure, nullptr))
    {
        Destroy();
        std::rethrow_exception(failure);
    }
    if (!made)
        ThrowLastError();
    return Handle();
}

void Window::Destroy()
{
    if (Handle())
        DestroyWindow(Handle());
}

LRESULT Window::DefaultProc(const Message& message) const
{
    return CallWindowProcW(m_defaultProc, Handle(), message.Id, message.WParam, message.LParam);
}

void Window::RegisterWindowClass()
{
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    if (m_class.BasedOn)
    {
        InitCommonControls();
        if (!GetClassInfoExW(nullptr, m_class.BasedOn, &info))
            ThrowLastError();
        m_defaultProc = info.lpfnWndProc;
        info.style &= ~CS_GLOBALCLASS;
    }
    else
    {
        info.style = m_class.Style;
        info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        if (m_class.Background)
            info.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(*m_class.Background + 1));
    }
    info.lpfnWndProc = WindowProc;
    info.hInstance = ThisModule();
    info.lpszClassName = m_class.Name;

    if (const ATOM atom = RegisterClassExW(&info))
        g_registeredClasses.at(g_registeredCount++) = atom;
    else if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        ThrowLastError();
}

void Window::Detach()
{
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
    // The remaining messages must still reach a system control, which frees its memory on the last of them.
    if (GetWindowLongPtrW(Handle(), GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(WindowProc))
        SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_defaultProc));
    SetHandle(nullptr);
}

LRESULT CALLBACK Window::WindowProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    const Message message{id, wParam, lParam};
    if (id == WM_NCCREATE)
    {
        auto* created = static_cast<Window*>(message.As<CREATESTRUCTW>().lpCreateParams);
        created->SetHandle(handle);
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }

    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(handle, id, wParam, lParam);

    const WNDPROC defaultProc = window->m_defaultProc;
    if (id == WM_NCDESTROY)
    {
        window->Detach();
        const LRESULT result = CallWindowProcW(defaultProc, handle, id, wParam, lParam);
        UiBoundary([window] { window->OnFinalMessage(); });
        return result;
    }

    // The handler may delete the object, so nothing of it is used from here on.
    MessageResult result;
    if (id == WM_PAINT)
        PaintBoundary(handle, [&] { result = window->OnMessage(message); });
    else if (window->m_creating)
    {
        try
        {
            result = window->OnMessage(message);
        }
        catch (...)
        {
            if (!window->m_creationFailure)
                window->m_creationFailure = std::current_exception();
        }
    }
    else
        UiBoundary([&] { result = window->OnMessage(message); });
    return result ? *result : CallWindowProcW(defaultProc, handle, id, wParam, lParam);
}

void UnregisterWindowClasses()
{
    while (g_registeredCount > 0)
        UnregisterClassW(MAKEINTATOM(g_registeredClasses.at(--g_registeredCount)), ThisModule());
}
}
