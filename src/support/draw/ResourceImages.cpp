// Loads the library's bitmaps and makes their blended and greyed forms.
#include "support/draw/ResourceImages.h"

#include <cstring>

#include "platform/com/HResult.h"
#include "support/draw/Bitmaps.h"

namespace ZERudov
{
namespace
{
constexpr int kOpaque = 255;

// The system's loader may convert a bitmap for the screen and lose its alpha channel, so the pixels are copied here.
UniqueBitmap LoadWith(int id, auto changePixel)
{
    const HRSRC resource = FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), RT_BITMAP);
    if (!resource)
        ThrowLastError();
    const auto* const info = static_cast<const BITMAPINFO*>(LockResource(LoadResource(ThisModule(), resource)));
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        throw HResultError(E_OUTOFMEMORY);

    const std::span pixels(static_cast<RGBQUAD*>(bits),
                           static_cast<size_t>(info->bmiHeader.biWidth) * info->bmiHeader.biHeight);
    std::memcpy(bits, &info->bmiColors, pixels.size_bytes());
    for (RGBQUAD& pixel : pixels)
        changePixel(pixel);
    return bitmap;
}

void Premultiply(RGBQUAD& pixel)
{
    for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
        *channel = static_cast<BYTE>(*channel * pixel.rgbReserved / kOpaque);
}

// The picture in the middle of a larger transparent cell, so that it keeps its own size.
UniqueBitmap CenteredIn(HBITMAP picture, SIZE cell)
{
    DIBSECTION source{};
    GetObjectW(picture, sizeof source, &source);
    const int width = source.dsBm.bmWidth;
    const int height = source.dsBm.bmHeight;
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = cell.cx,
                                        .biHeight = cell.cy,
                                        .biPlanes = 1,
                                        .biBitCount = 32,
                                        .biCompression = BI_RGB}};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        throw HResultError(E_OUTOFMEMORY);
    // Both hold their rows from the bottom up.
    const int left = (cell.cx - width) / 2;
    const int below = cell.cy - height - (cell.cy - height) / 2;
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<RGBQUAD*>(bits) + static_cast<ptrdiff_t>(row + below) * cell.cx + left,
                    static_cast<const RGBQUAD*>(source.dsBm.bmBits) + static_cast<ptrdiff_t>(row) * width,
                    width * sizeof(RGBQUAD));
    return bitmap;
}

void Blend(HDC dc, POINT corner, HBITMAP bitmap)
{
    const auto [width, height] = GetBitmapSize(bitmap);
    const UniqueDC source(CreateCompatibleDC(nullptr));
    const SelectScope selection(source.get(), bitmap);
    AlphaBlend(dc, corner.x, corner.y, width, height, source.get(), 0, 0, width, height,
               {AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA});
}

void Grey(RGBQUAD& pixel)
{
    constexpr int kOpacityPercent = 45;
    const auto grey = static_cast<BYTE>((pixel.rgbRed * 30 + pixel.rgbGreen * 59 + pixel.rgbBlue * 11) / 100);
    pixel = {grey, grey, grey, static_cast<BYTE>(pixel.rgbReserved * kOpacityPercent / 100)};
}
}

UniqueBitmap LoadResourceBitmap(int id)
{
    return LoadWith(id, [](RGBQUAD&) {});
}

void DrawResourceImage(HDC dc, int x, int y, int id)
{
    Blend(dc, {x, y}, LoadWith(id, Premultiply).get());
}

void DrawResourceImage(HDC dc, const RECT& area, int id)
{
    const UniqueBitmap bitmap = LoadWith(id, Premultiply);
    const auto [width, height] = GetBitmapSize(bitmap.get());
    Blend(dc, {(area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2}, bitmap.get());
}

UniqueImageList LoadImageList(std::span<const int> ids, ImageLook look, SIZE cell)
{
    UniqueImageList images;
    for (const int id : ids)
    {
        UniqueBitmap bitmap = look == ImageLook::Greyed ? LoadWith(id, Grey) : LoadResourceBitmap(id);
        const SIZE size = GetBitmapSize(bitmap.get());
        if (cell.cx > size.cx || cell.cy > size.cy)
            bitmap = CenteredIn(bitmap.get(), {std::max(cell.cx, size.cx), std::max(cell.cy, size.cy)});
        if (!images)
        {
            const auto [width, height] = GetBitmapSize(bitmap.get());
            images.reset(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, static_cast<int>(ids.size()), 1));
        }
        if (!images || ImageList_Add(images.get(), bitmap.get(), nullptr) < 0)
            throw HResultError(E_OUTOFMEMORY);
    }
    return images;
}

HCURSOR LoadResourceCursor(int id)
{
    return LoadCursorW(ThisModule(), MAKEINTRESOURCEW(id));
}
}
