// Decodes window messages for the handlers of CQVWindowBase.
#include "support/ui/QVWindowBase.h"

namespace ZERudov
{
namespace
{
bool RunsAfterDefault(UINT id)
{
    return id == WM_CREATE || id == WM_DESTROY || id == WM_SIZE || id == WM_KEYDOWN || id == WM_KEYUP ||
           id == WM_CHAR || (id >= WM_MOUSEMOVE && id <= WM_MBUTTONDBLCLK);
}
}

MessageResult CQVWindowBase::OnMessage(const Message& message)
{
    if (message.Id == WM_PAINT)
    {
        const PaintScope paint(Handle());
        OnPaint(paint.Dc());
        return 0;
    }
    if (message.Id == WM_SETCURSOR)
    {
        const POINT position = CursorPosition();
        OnSetCursor(position.x, position.y);
        return TRUE;
    }
    if (!RunsAfterDefault(message.Id))
        return {};

    // The default processing of a right click opens the context menu, whose command may delete this window.
    const WindowRef window = *this;
    const LRESULT result = DefaultProc(message);
    if (window.Exists())
        CallHandler(message);
    return result;
}

void CQVWindowBase::CallHandler(const Message& message)
{
    const UINT keys = GetModifierKeyFlags();
    const auto [x, y] = message.Point();
    switch (message.Id)
    {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: return OnDestroy();
    case WM_SIZE: return OnSize(message.Size().cx, message.Size().cy);
    case WM_MOUSEMOVE: return OnMouseMove(keys, x, y);
    case WM_LBUTTONDOWN: return OnMouseDown(keys | kMouseLeft, x, y);
    case WM_RBUTTONDOWN: return OnMouseDown(keys | kMouseRight, x, y);
    case WM_MBUTTONDOWN: return OnMouseDown(keys | kMouseMiddle, x, y);
    case WM_LBUTTONUP: return OnMouseUp(keys | kMouseLeft, x, y);
    case WM_RBUTTONUP: return OnMouseUp(keys | kMouseRight, x, y);
    case WM_MBUTTONUP: return OnMouseUp(keys | kMouseMiddle, x, y);
    case WM_LBUTTONDBLCLK: return OnMouseDblClk(keys | kMouseLeft | kMouseDoubleClick, x, y);
    case WM_RBUTTONDBLCLK: return OnMouseDblClk(keys | kMouseRight | kMouseDoubleClick, x, y);
    case WM_MBUTTONDBLCLK: return OnMouseDblClk(keys | kMouseMiddle | kMouseDoubleClick, x, y);
    case WM_KEYDOWN: return OnKeyDown(keys, static_cast<UINT>(message.WParam));
    case WM_KEYUP: return OnKeyUp(keys, static_cast<UINT>(message.WParam));
    case WM_CHAR: return OnChar(static_cast<wchar_t>(message.WParam));
    }
}

void CQVWindowBase::OnSetCursor(int, int)
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}
}
