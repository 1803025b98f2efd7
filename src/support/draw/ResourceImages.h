// The library's own bitmaps and cursors, by the ids of resources/icons/Icons.h. No language module replaces them.
#pragma once

#include <span>

#include "platform/Handles.h"
#include "resources/icons/Icons.h"

namespace ZERudov
{
enum class ImageLook
{
    Normal,
    Greyed,
};

// 32 bits deep, with an alpha channel that is not premultiplied. Throws when there is no such bitmap.
UniqueBitmap LoadResourceBitmap(int id);

// Blends the bitmap into what is there already.
void DrawResourceImage(HDC dc, int x, int y, int id);
// The same in the middle of the area, at the bitmap's own size.
void DrawResourceImage(HDC dc, const RECT& area, int id);

// The bitmaps, which are all of one size, in this order. A larger cell holds each in its middle, at its own size.
UniqueImageList LoadImageList(std::span<const int> ids, ImageLook look = ImageLook::Normal, SIZE cell = {});

// Shared: it is never destroyed.
HCURSOR LoadResourceCursor(int id);
}
