// Painting a sheet.
#include "engine/viewers/Sheet.h"

#include "support/draw/GdiObjects.h"
#include "support/draw/Geometry.h"
#include "support/draw/InterfaceColors.h"

namespace QVEngine
{
using namespace ZERudov;

namespace
{
constexpr double kPixelsPerPoint = 96.0 / 72;

LOGFONTW LogFontOf(const FontDescription& font)
{
    LOGFONTW result{.lfHeight = -RoundToInt(font.Points * kPixelsPerPoint),
                    .lfWeight = font.Weight,
                    .lfItalic = font.Italic,
                    .lfUnderline = font.Underline,
                    .lfStrikeOut = font.Strikethrough,
                    .lfCharSet = static_cast<BYTE>(font.Charset)};
    SetFaceName(result, font.Name);
    return result;
}

void PaintText(HDC dc, const SheetText& text, FontCache& fonts)
{
    const auto aligns = [&](int bit) { return HasTextAlignBit(text.Align, bit); };
    const UINT format = DT_NOPREFIX | (text.WordWrap ? DT_WORDBREAK : 0) | (aligns(kTextAlignCenter) ? DT_CENTER : 0) |
                        (aligns(kTextAlignRight) ? DT_RIGHT : 0);
    const SelectScope selected(dc, fonts.Get(LogFontOf(text.Font)));
    const int length = static_cast<int>(text.Text.size());

    RECT bounds = text.Bounds;
    const int spare = RectHeight(text.Bounds) - DrawTextW(dc, text.Text.data(), length, &bounds, format | DT_CALCRECT);
    bounds = Offset(text.Bounds, 0, aligns(kTextAlignBottom) ? spare : aligns(kTextAlignMiddle) ? spare / 2 : 0);
    IntersectClipRect(dc, text.Bounds.left, text.Bounds.top, text.Bounds.right, text.Bounds.bottom);
    SetTextColor(dc, text.Color);
    DrawTextW(dc, text.Text.data(), length, &bounds, format | DT_NOCLIP);
}

void PaintFrame(HDC dc, const SheetBox& box)
{
    const auto [left, top, right, bottom] = box.Bounds;
    const std::pair<int, RECT> sides[] = {{kBorderLeft, {left, top, left + 1, bottom}},
                                          {kBorderTop, {left, top, right, top + 1}},
                                          {kBorderRight, {right - 1, top, right, bottom}},
                                          {kBorderBottom, {left, bottom - 1, right, bottom}}};
    for (const auto& [side, line] : sides)
    {
        if (box.Sides & side)
            FillRectWithColor(dc, line, box.LineColor);
    }
}

void PaintLine(HDC dc, const SheetBox& box)
{
    const UniquePen pen(CreatePen(PS_SOLID, 1, box.LineColor));
    const SelectScope selected(dc, pen.get());
    MoveToEx(dc, box.Bounds.left, box.Bounds.top, nullptr);
    LineTo(dc, box.Bounds.right, box.Bounds.bottom);
}
}

void PaintSheet(HDC dc, const Sheet& sheet, POINT origin)
{
    const SaveDCScope saved(dc);
    OffsetWindowOrgEx(dc, -origin.x, -origin.y, nullptr);
    SetBkMode(dc, TRANSPARENT);
    FontCache fonts;
    for (const SheetBox& box : sheet.Boxes)
    {
        const RECT reach = Intersection(Inflated(Normalized(box.Bounds), 1, 1), box.Clip);
        if (IsRectEmpty(&reach) || !RectVisible(dc, &reach))
            continue;
        const SaveDCScope clipped(dc);
        IntersectClipRect(dc, reach.left, reach.top, reach.right, reach.bottom);
        if (box.Fill)
            FillRectWithColor(dc, box.Bounds, *box.Fill);
        if (box.Shape == SheetBox::Figure::Line)
            PaintLine(dc, box);
        else
            PaintFrame(dc, box);
        if (box.Text)
            PaintText(dc, *box.Text, fonts);
    }
}
}
