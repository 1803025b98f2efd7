// Keeps pop-up menus where the user can see them.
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
}
