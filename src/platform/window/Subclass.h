// Sees the messages of a window that someone else created, such as an edit field of a dialog, before the window does.
#pragma once

#include <functional>

#include "platform/window/Message.h"
#include "platform/window/WindowRef.h"

namespace QVPlatform
{
// Either derive and override OnMessage, or keep one as a member and give Attach a handler. It lets go of the window
// when either of the two is destroyed.
class Subclass : public WindowRef
{
public:
    using Handler = std::function<MessageResult(const Message&)>;

    Subclass() = default;
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;
    virtual ~Subclass();

    void Attach(HWND window, Handler handler = {});
    void Detach();

    // Lets the window process the message now. Only for use inside a handler.
    LRESULT DefaultProc(const Message& message) const;

protected:
    virtual MessageResult OnMessage(const Message& message);

private:
    static LRESULT CALLBACK SubclassProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                         DWORD_PTR) noexcept;

    Handler m_handler;
};
}
