// Copying bitmaps onto a device context.
#include "support/draw/Bitmaps.h"

#include "platform/Handles.h"

namespace ZERudov
{
// Measures bitmaps and copies them whole, at their own size, through a temporary memory context.
SIZE GetBitmapSize(HBITMAP bitmap)
{
    // Zeroed first, because a failing GetObjectW leaves nothing to read.
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

void BlitBitmap(HDC dc, int x, int y, HBITMAP bitmap)
{
    const SIZE size = GetBitmapSize(bitmap);
    const UniqueDC source(CreateCompatibleDC(dc));
    // Declared after the context and so destroyed before it, which lets the bitmap go first.
    const SelectScope selection(source.get(), bitmap);
    BitBlt(dc, x, y, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
}

void DrawBitmapTransparent(HDC dc, int x, int y, HBITMAP bitmap)
{
    const SIZE size = GetBitmapSize(bitmap);
    const UniqueDC source(CreateCompatibleDC(nullptr));
    const SelectScope selection(source.get(), bitmap);
    TransparentBlt(dc, x, y, size.cx, size.cy, source.get(), 0, 0, size.cx, size.cy, GetPixel(source.get(), 0, 0));
}
}
