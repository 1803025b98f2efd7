// What every drawing device does alike: counting the uses of fonts, and composing a border.
#include "support/draw/DrawDevice.h"

#include "support/draw/OleFont.h"

namespace ZERudov
{
namespace
{
// Composes a border from filled strips and lines, and keeps the stack of font uses. DrawBorderEx
// works from the outside in, taking the shadow, the outer lines and the inner indent off the
// rectangle in turn. EnterFont and LeaveFont must pair up; only a change of font reaches PushFont
// and PopFont.
RECT InsideOfSides(const RECT& rect, int sides, int width)
{
    const auto inset = [=](int side) { return (sides & side) ? width : 0; };
    return {rect.left + inset(kBorderLeft), rect.top + inset(kBorderTop), rect.right - inset(kBorderRight),
            rect.bottom - inset(kBorderBottom)};
}
}

void CDrawDevice::DrawBorderEx(const RECT& rect, const BorderRecord& border)
{
    RECT box = rect;
    if (border.Shadow)
    {
        const int depth = border.ShadowWidth;
        box = InsideOfSides(rect, kBorderRight | kBorderBottom, depth);
        // With a rectangle of 100 by 50 at (0, 0) and depth 4, this strip is (4, 46, 100, 50) and
        // the next (96, 4, 100, 46), so the corner is painted once.
        FillSolidRect({rect.left + depth, box.bottom, rect.right, rect.bottom}, border.ShadowColor);
        FillSolidRect({box.right, rect.top + depth, rect.right, box.bottom}, border.ShadowColor);
    }
    DrawBorders(box, border.Styles, border.Pen);

    // Only sides that were drawn take up room, so the inner border moves closer where an outer
    // side is missing.
    const RECT inside = InsideOfSides(box, border.Styles, BorderLineWidth(border.Pen));
    DrawBorders(Inflated(inside, -border.InnerIndent, -border.InnerIndent), border.InnerStyles, border.InnerPen);
}

void CDrawDevice::EnterFont(IFont* font)
{
    // Only the top entry is compared: entering A, B and A again makes three entries.
    if (!m_fontUses.empty() && m_fontUses.back().Font == font)
    {
        ++m_fontUses.back().UseCount;
        return;
    }
    m_fontUses.push_back({1, font, font && IsUnderlined(*font)});
    PushFont(font);
}

void CDrawDevice::LeaveFont()
{
    // Each repeated entry needs its own leave; the font is popped when the count reaches zero.
    if (m_fontUses.empty() || --m_fontUses.back().UseCount > 0)
        return;
    m_fontUses.pop_back();
    PopFont();
}

IFont* CDrawDevice::CurrentFont() const
{
    return m_fontUses.empty() ? nullptr : m_fontUses.back().Font;
}

bool CDrawDevice::IsFontUnderlined() const
{
    return !m_fontUses.empty() && m_fontUses.back().Underlined;
}
}
