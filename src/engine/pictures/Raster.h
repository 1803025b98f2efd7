// Pixels in memory, the changes that picture settings make to them, and their way onto a device context.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Win32.h"
#include "support/vocabulary/Enums.h"

namespace QVEngine
{
// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

inline constexpr Pixel kWhitePixel = 0xFFFFFFFF;

struct Raster
{
    Raster() = default;
    Raster(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    Pixel At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    int Width = 0;
    int Height = 0;
    // Row by row, from the top.
    std::vector<Pixel> Pixels;
};

// Whether the mode exchanges width and height.
bool IsQuarterTurn(ZERudov::QVRotateMode mode);

Raster Rotated(const Raster& raster, ZERudov::QVRotateMode mode);
Raster Repeated(const Raster& raster, int across, int down);
void MakeTransparent(Raster& raster, Pixel key);

// The metafile on white.
Raster Rasterize(HENHMETAFILE metafile, SIZE size);

// Blends the raster over what is there, or multiplies the two as ink on paper would.
void DrawRaster(HDC dc, const Raster& raster, const RECT& target);
void OverlayRaster(HDC dc, const Raster& raster, const RECT& target);
}
