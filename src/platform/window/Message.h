// A window message as handlers receive it, with its packed arguments decoded.
#pragma once

#include <optional>

#include "platform/Win32.h"

namespace QVPlatform
{
struct Message
{
    UINT Id = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;

    // The position of a mouse message; negative left of or above the window.
    POINT Point() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
    // The client size of WM_SIZE.
    SIZE Size() const { return {LOWORD(LParam), HIWORD(LParam)}; }
    // The item and the notification code of WM_COMMAND.
    int CommandId() const { return LOWORD(WParam); }
    int CommandCode() const { return HIWORD(WParam); }

    // The record that LParam points to, such as the NMHDR of WM_NOTIFY.
    template <typename Record>
    Record& As() const
    {
        return *reinterpret_cast<Record*>(LParam);
    }
};

// The answer to a message. A handler that returns none leaves the message to the default processing.
using MessageResult = std::optional<LRESULT>;
}
