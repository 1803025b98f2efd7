// OLE measures extents in hundredths of a millimetre.
#pragma once

#include "platform/Handles.h"

namespace QVPlatform
{
inline constexpr int kHimetricPerInch = 2540;

inline SIZE ScreenPixelsPerInch()
{
    const ClientDC screen(nullptr);
    return {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
}

inline SIZE PixelsToHimetric(SIZE pixels)
{
    const SIZE dpi = ScreenPixelsPerInch();
    return {MulDiv(pixels.cx, kHimetricPerInch, dpi.cx), MulDiv(pixels.cy, kHimetricPerInch, dpi.cy)};
}

inline SIZE HimetricToPixels(SIZE himetric)
{
    const SIZE dpi = ScreenPixelsPerInch();
    return {MulDiv(himetric.cx, dpi.cx, kHimetricPerInch), MulDiv(himetric.cy, dpi.cy, kHimetricPerInch)};
}
}
