// Keeps pop-up windows and menus where the user can see them.
#pragma once

#include <algorithm>

#include "platform/Win32.h"

namespace ZERudov
{
// The x of a screen point, moved into the work area of the nearest monitor when the point lies on none.
inline int ClampXToMonitorWorkArea(POINT point)
{
    MONITORINFO monitor{sizeof(monitor)};
    if (MonitorFromPoint(point, MONITOR_DEFAULTTONULL) ||
        !GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor))
        return point.x;
    return std::clamp(point.x, monitor.rcWork.left, monitor.rcWork.right);
}

// The work area of the monitor that shows most of the window, or that is nearest to it.
inline RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{sizeof(monitor)};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// Where a pop-up of `size` opens beside `anchor`, both in screen pixels, inside `area`: below the anchor when it fits
// there, else on the side with more room, and shortened to that room. It starts at the anchor's left edge, or ends at
// its right edge when it would run past the area, and never leaves the area.
inline RECT PlaceBeside(const RECT& anchor, SIZE size, const RECT& area)
{
    const int belowTop = std::clamp<int>(anchor.bottom, area.top, area.bottom);
    const int aboveBottom = std::clamp<int>(anchor.top, area.top, area.bottom);
    const int below = area.bottom - belowTop;
    const int above = aboveBottom - area.top;
    const bool down = size.cy <= below || below >= above;
    const int height = std::clamp<int>(size.cy, 0, down ? below : above);
    const int top = down ? belowTop : aboveBottom - height;

    const int width = std::min<int>(size.cx, area.right - area.left);
    const int start = anchor.left + width > area.right ? anchor.right - width : anchor.left;
    const int left = std::clamp<int>(start, area.left, area.right - width);
    return {left, top, left + width, top + height};
}
}
