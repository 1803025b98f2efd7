// Painting without flicker: the picture is made off screen and shown in one piece.
#include "support/draw/BufferedPaint.h"

#include "platform/Rect.h"

namespace ZERudov
{
BufferedPaint::BufferedPaint(HDC target) : m_target(target)
{
    GetClipBox(target, &m_area);
    if (IsRectEmpty(&m_area))
        return;
    m_bitmap.reset(CreateCompatibleBitmap(target, RectWidth(m_area), RectHeight(m_area)));
    if (m_bitmap)
        m_dc.reset(CreateCompatibleDC(target));
    if (!m_dc)
        return;
    SelectObject(m_dc.get(), m_bitmap.get());
    // The viewport's origin is in pixels, so it holds in whatever mapping mode the painter chooses.
    SetViewportOrgEx(m_dc.get(), -m_area.left, -m_area.top, nullptr);
}

BufferedPaint::~BufferedPaint()
{
    if (m_dc)
    {
        BitBlt(m_target, m_area.left, m_area.top, RectWidth(m_area), RectHeight(m_area), m_dc.get(), m_area.left,
               m_area.top, SRCCOPY);
    }
}
}
