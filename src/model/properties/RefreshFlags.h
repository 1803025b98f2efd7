// What has to be brought up to date after a property change is undone or redone.
#pragma once

#include "Namespaces.h"

namespace QVProperty
{
using PropertyRefreshFlags = unsigned;

inline constexpr PropertyRefreshFlags kRefreshNone = 0;
inline constexpr PropertyRefreshFlags kRefreshRepaint = 1;
inline constexpr PropertyRefreshFlags kRefreshRelayout = 2;
inline constexpr PropertyRefreshFlags kRefreshObjectChanged = 4; // The only one that also follows a direct change.
inline constexpr PropertyRefreshFlags kRefreshRenamed = 8;
inline constexpr PropertyRefreshFlags kRefreshReloadReport = 16;
}
