// Transforming and drawing rasters.
#include "engine/pictures/Raster.h"

#include <algorithm>

#include "platform/Handles.h"
#include "platform/com/HResult.h"

namespace QVEngine
{
using ZERudov::QVRotateMode;

namespace
{
constexpr Pixel kAlphaMask = 0xFF000000;

BITMAPINFO InfoOf(const Raster& raster)
{
    return {{sizeof(BITMAPINFOHEADER), raster.Width, -raster.Height, 1, sizeof(Pixel) * 8, BI_RGB}};
}

// A memory device context whose pixels start as a copy of a raster.
class Canvas
{
public:
    explicit Canvas(const Raster& raster)
        : m_info(InfoOf(raster)),
          m_bitmap(CreateDIBSection(nullptr, &m_info, DIB_RGB_COLORS, &m_bits, nullptr, 0)),
          m_dc(CreateCompatibleDC(nullptr)),
          m_selected(m_dc.get(), m_bitmap.get())
    {
        if (!m_bitmap || !m_dc)
            throw HResultError(E_OUTOFMEMORY);
        std::ranges::copy(raster.Pixels, Bits());
    }

    HDC Dc() const { return m_dc.get(); }
    Pixel* Bits() const { return static_cast<Pixel*>(m_bits); }

private:
    BITMAPINFO m_info;
    void* m_bits = nullptr;
    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
    SelectScope m_selected;
};

Pixel SourceOf(const Raster& raster, QVRotateMode mode, int x, int y)
{
    const int right = raster.Width - 1;
    const int bottom = raster.Height - 1;
    switch (mode)
    {
    case QVRotateMode::Left: return raster.At(right - y, x);
    case QVRotateMode::Right: return raster.At(y, bottom - x);
    case QVRotateMode::Flip: return raster.At(right - x, bottom - y);
    case QVRotateMode::Mirror: return raster.At(right - x, y);
    default: return raster.At(x, y);
    }
}

template <typename PixelAt>
Raster Generate(int width, int height, PixelAt pixelAt)
{
    Raster result(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            result.At(x, y) = pixelAt(x, y);
    }
    return result;
}

void Stretch(HDC dc, const Raster& raster, const RECT& target, DWORD operation)
{
    const BITMAPINFO info = InfoOf(raster);
    SetStretchBltMode(dc, HALFTONE);
    StretchDIBits(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, 0, 0,
                  raster.Width, raster.Height, raster.Pixels.data(), &info, DIB_RGB_COLORS, operation);
}
}

bool IsQuarterTurn(QVRotateMode mode)
{
    return mode == QVRotateMode::Left || mode == QVRotateMode::Right;
}

Raster Rotated(const Raster& raster, QVRotateMode mode)
{
    const bool turned = IsQuarterTurn(mode);
    return Generate(turned ? raster.Height : raster.Width, turned ? raster.Width : raster.Height,
                    [&](int x, int y) { return SourceOf(raster, mode, x, y); });
}

Raster Repeated(const Raster& raster, int across, int down)
{
    return Generate(raster.Width * across, raster.Height * down,
                    [&](int x, int y) { return raster.At(x % raster.Width, y % raster.Height); });
}

void MakeTransparent(Raster& raster, Pixel key)
{
    std::ranges::replace(raster.Pixels, key, Pixel{0});
}

Raster Rasterize(HENHMETAFILE metafile, SIZE size)
{
    Raster raster(size.cx, size.cy);
    std::ranges::fill(raster.Pixels, kWhitePixel);
    const Canvas canvas(raster);
    const RECT whole{0, 0, size.cx, size.cy};
    PlayEnhMetaFile(canvas.Dc(), metafile, &whole);
    GdiFlush();
    std::transform(canvas.Bits(), canvas.Bits() + raster.Pixels.size(), raster.Pixels.begin(),
                   [](Pixel pixel) { return pixel | kAlphaMask; });
    return raster;
}

void DrawRaster(HDC dc, const Raster& raster, const RECT& target)
{
    if (std::ranges::all_of(raster.Pixels, [](Pixel pixel) { return pixel >= kAlphaMask; }))
    {
        Stretch(dc, raster, target, SRCCOPY);
        return;
    }
    const Canvas canvas(raster);
    AlphaBlend(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, canvas.Dc(), 0, 0,
               raster.Width, raster.Height, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

void OverlayRaster(HDC dc, const Raster& raster, const RECT& target)
{
    Raster onWhite = raster;
    for (Pixel& pixel : onWhite.Pixels)
    {
        const Pixel uncovered = 255 - (pixel >> 24);
        pixel += uncovered * 0x01010101;
    }
    Stretch(dc, onWhite, target, SRCAND);
}
}
