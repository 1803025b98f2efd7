// Painting without flicker: the picture is made off screen and shown in one piece.
#pragma once

#include "platform/Handles.h"

namespace ZERudov
{
// Stands in for a paint context over its update area, in the same coordinates. Every pixel of it must be painted.
class [[nodiscard]] BufferedPaint
{
public:
    explicit BufferedPaint(HDC target);
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;
    ~BufferedPaint();

    operator HDC() const { return m_dc ? m_dc.get() : m_target; }
    const RECT& Area() const { return m_area; }

private:
    HDC m_target;
    RECT m_area{};
    UniqueBitmap m_bitmap;
    UniqueDC m_dc; // Null without the memory for it; the target is then painted directly.
};
}
