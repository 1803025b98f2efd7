// Subclassing through the common controls, which let several subclasses come and go in any order.
#include "platform/window/Subclass.h"

#include "platform/Boundary.h"
#include "platform/com/HResult.h"

namespace QVPlatform
{
Subclass::~Subclass()
{
    Detach();
}

void Subclass::Attach(HWND window, Handler handler)
{
    Detach();
    if (!window || !SetWindowSubclass(window, SubclassProc, reinterpret_cast<UINT_PTR>(this), 0))
        ThrowIfFailed(E_HANDLE);
    m_handler = std::move(handler);
    SetHandle(window);
}

void Subclass::Detach()
{
    if (Handle())
        RemoveWindowSubclass(Handle(), SubclassProc, reinterpret_cast<UINT_PTR>(this));
    SetHandle(nullptr);
}

LRESULT Subclass::DefaultProc(const Message& message) const
{
    return DefSubclassProc(Handle(), message.Id, message.WParam, message.LParam);
}

MessageResult Subclass::OnMessage(const Message& message)
{
    return m_handler ? m_handler(message) : MessageResult();
}

LRESULT CALLBACK Subclass::SubclassProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                        DWORD_PTR) noexcept
{
    auto* subclass = reinterpret_cast<Subclass*>(self);
    MessageResult result;
    if (id == WM_NCDESTROY)
        subclass->Detach();
    else
        UiBoundary([&] { result = subclass->OnMessage({id, wParam, lParam}); });
    return result ? *result : DefSubclassProc(handle, id, wParam, lParam);
}
}
