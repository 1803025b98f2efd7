// A decoded picture together with the bytes that it came from. It never changes.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/contract/EngineInterfaces.h"
#include "engine/pictures/Metafile.h"
#include "engine/pictures/Raster.h"

namespace QVEngine
{
class Picture
{
public:
    // Throws for bytes that are no picture.
    static std::shared_ptr<const Picture> Decode(std::vector<std::byte> bytes);

    // The built-in picture for a negative image index; null when there is none.
    static std::shared_ptr<const Picture> System(int index);

    PictureType Type() const { return m_type; }
    SIZE Size() const { return m_metafile.Handle ? m_metafile.Size : SIZE{m_raster.Width, m_raster.Height}; }
    std::span<const std::byte> Bytes() const { return m_bytes; }

    void Render(HDC dc, const RECT& bounds, const PictureLayout& layout) const;

private:
    std::vector<std::byte> m_bytes;
    PictureType m_type = PictureType::None;
    // One of these two holds the picture.
    Raster m_raster;
    Metafile m_metafile;
};
}
