// Placing a picture in a rectangle by its alignment, size, rotation and transparency modes.
#include <algorithm>
#include <optional>

#include "engine/pictures/Picture.h"
#include "support/draw/Geometry.h"

namespace QVEngine
{
using ZERudov::QVPictureAlignment;
using ZERudov::QVRotateMode;
using ZERudov::QVSizeMode;
using ZERudov::QVTransparentMode;
using ZERudov::RectSize;

namespace
{
// Smaller tiles are first repeated in memory, or a rectangle would take a call for every few pixels.
constexpr LONG kMinTileSide = 64;
constexpr LONG kMaxRasterizedSide = 2048;

SIZE Turned(SIZE size, QVRotateMode mode)
{
    return IsQuarterTurn(mode) ? SIZE{size.cy, size.cx} : size;
}

SIZE ScaledSize(SIZE natural, SIZE room, QVSizeMode mode)
{
    const bool fits = natural.cx <= room.cx && natural.cy <= room.cy;
    if (mode == QVSizeMode::Stretch)
        return room;
    if (mode != QVSizeMode::Zoom && (mode != QVSizeMode::EnsureFullView || fits))
        return natural;
    if (LONGLONG{natural.cx} * room.cy > LONGLONG{natural.cy} * room.cx)
        return {room.cx, std::max(1, MulDiv(natural.cy, room.cx, natural.cx))};
    return {std::max(1, MulDiv(natural.cx, room.cy, natural.cy)), room.cy};
}

RECT Aligned(SIZE size, const RECT& bounds, QVPictureAlignment alignment)
{
    using enum QVPictureAlignment;
    const SIZE spare{RectSize(bounds).cx - size.cx, RectSize(bounds).cy - size.cy};
    POINT corner{bounds.left, bounds.top};
    if (alignment == Center)
        corner = {corner.x + spare.cx / 2, corner.y + spare.cy / 2};
    if (alignment == TopRight || alignment == BottomRight)
        corner.x += spare.cx;
    if (alignment == BottomLeft || alignment == BottomRight)
        corner.y += spare.cy;
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

SIZE DeviceSize(HDC dc, RECT rect)
{
    LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
    const SIZE size = RectSize(rect);
    return {std::clamp(std::abs(size.cx), 1L, kMaxRasterizedSide),
            std::clamp(std::abs(size.cy), 1L, kMaxRasterizedSide)};
}

void Draw(HDC dc, const Raster& raster, const RECT& target, const PictureLayout& layout)
{
    if (layout.TransparentMode == QVTransparentMode::Overlying)
        OverlayRaster(dc, raster, target);
    else
        DrawRaster(dc, raster, target);
}

// The last position at or before the edge that lies a whole number of steps from the anchor.
LONG FirstTile(LONG anchor, LONG step, LONG edge)
{
    return edge - ((edge - anchor) % step + step) % step;
}

// Covers all that is not clipped away with copies of the anchor tile.
void DrawTiles(HDC dc, const Raster& tile, const RECT& anchor, const PictureLayout& layout)
{
    RECT area{};
    GetClipBox(dc, &area);
    const SIZE size = RectSize(anchor);
    const int across = (kMinTileSide + size.cx - 1) / size.cx;
    const int down = (kMinTileSide + size.cy - 1) / size.cy;
    const Raster block = Repeated(tile, across, down);
    const SIZE step{size.cx * across, size.cy * down};
    for (LONG y = FirstTile(anchor.top, step.cy, area.top); y < area.bottom; y += step.cy)
    {
        for (LONG x = FirstTile(anchor.left, step.cx, area.left); x < area.right; x += step.cx)
            Draw(dc, block, {x, y, x + step.cx, y + step.cy}, layout);
    }
}
}

void Picture::Render(HDC dc, const RECT& bounds, const PictureLayout& layout) const
{
    if (IsRectEmpty(&bounds))
        return;
    const SaveDCScope saved(dc);
    IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (layout.Filled)
        FillRect(dc, &bounds, UniqueBrush(CreateSolidBrush(layout.BackColor)).get());
    if (m_type == PictureType::None)
        return;

    const SIZE size = ScaledSize(Turned(Size(), layout.RotateMode), RectSize(bounds), layout.SizeMode);
    const RECT target = Aligned(size, bounds, layout.Alignment);
    const bool rotated = layout.RotateMode != QVRotateMode::None;
    const bool tiled = layout.SizeMode == QVSizeMode::Tile;

    std::optional<Raster> changed;
    if (m_metafile.Handle)
    {
        // A metafile has no background, and stays sharp unless a mode needs its pixels.
        if (!rotated && !tiled && layout.TransparentMode != QVTransparentMode::Overlying)
        {
            PlayEnhMetaFile(dc, m_metafile.Handle.get(), &target);
            return;
        }
        changed = Rasterize(m_metafile.Handle.get(), Turned(DeviceSize(dc, target), layout.RotateMode));
        MakeTransparent(*changed, kWhitePixel);
    }
    else if (layout.TransparentMode == QVTransparentMode::Background)
    {
        changed = m_raster;
        MakeTransparent(*changed, m_raster.At(0, 0));
    }
    if (rotated)
        changed = Rotated(changed ? *changed : m_raster, layout.RotateMode);

    const Raster& raster = changed ? *changed : m_raster;
    if (tiled)
        DrawTiles(dc, raster, target, layout);
    else
        Draw(dc, raster, target, layout);
}
}
