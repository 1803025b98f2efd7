// The extent of a rectangle.
#pragma once

#include "platform/Win32.h"

namespace QVPlatform
{
constexpr int RectWidth(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int RectHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}
}
