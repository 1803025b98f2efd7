// Toolbar buttons pressed as a user presses them, wherever the designer shows them.
#pragma once

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "kit/Input.h"
#include "platform/window/WindowRef.h"
#include "support/draw/Geometry.h"

namespace QVTest
{
// The toolbar inside the window that has a button with that command; none when no toolbar has it.
inline WindowRef FindToolbarWith(HWND window, int command)
{
    struct Search
    {
        int Command;
        HWND Found = nullptr;
    } search{command};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) {
            auto& search = *reinterpret_cast<Search*>(parameter);
            wchar_t className[64]{};
            GetClassNameW(child, className, static_cast<int>(std::size(className)));
            if (std::wstring_view(className) != TOOLBARCLASSNAMEW ||
                SendMessageW(child, TB_COMMANDTOINDEX, search.Command, 0) < 0)
                return TRUE;
            search.Found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Clicks the middle of the button.
inline void PressToolbarButton(HWND window, int command)
{
    const WindowRef toolbar = FindToolbarWith(window, command);
    if (!toolbar)
        throw std::runtime_error("No toolbar has the button " + std::to_string(command));
    RECT button{};
    toolbar.Send(TB_GETRECT, command, &button);
    Mouse(toolbar).Click(ZERudov::RectCenter(button));
}
}
