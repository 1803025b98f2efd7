// Copying bitmaps onto a device context.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
// Zero by zero for what is no bitmap.
SIZE GetBitmapSize(HBITMAP bitmap);

void BlitBitmap(HDC dc, int x, int y, HBITMAP bitmap);

// Leaves out every pixel that has the colour of the top-left one.
void DrawBitmapTransparent(HDC dc, int x, int y, HBITMAP bitmap);
}
