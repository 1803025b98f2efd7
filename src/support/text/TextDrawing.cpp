// Picks the cheapest way of drawing that honours a box's text format.
#include "support/text/TextDrawing.h"

#include "support/draw/DrawScopes.h"
#include "support/format/NumericFormatSection.h"

namespace ZERudov
{
namespace
{
bool NeedsLineLayout(const TextFormatInfo& format)
{
    return format.FirstCharIndent != 0 || format.CharSpacing != 0 || format.LnSpacing != 0 ||
           format.ParagraphSpacing != 0 || format.FontWidthRatio != 1.0 || format.Aligns(kTextAlignJustify);
}
}

ColoredText ParseColorPrefix(std::wstring_view text)
{
    if (text.starts_with(kColorMarkerStart))
    {
        const auto color = ParseRgbColor(text.substr(kColorMarkerStart.size()));
        if (color && color->Rest.starts_with(kColorMarkerEnd))
            return {color->Rest.substr(kColorMarkerEnd.size()), color->Color};
    }
    return {text};
}

void DrawTextWithFormat(CDrawDevice& device, std::wstring_view text, const RECT& rect, const TextFormatInfo& format)
{
    const ColoredText colored = ParseColorPrefix(text);
    const TextColorScope color(device, colored.Color);
    if (format.TextOrientation != QVTextOrientation::Default)
        device.DrawOrientedText(colored.Text, rect, format);
    else if (format.TextAngle != 0)
        device.DrawRotatedText(colored.Text, rect, format);
    else if (NeedsLineLayout(format))
        device.DrawLayoutText(colored.Text, rect, format, true);
    else
        device.DrawTextInRect(colored.Text, rect, format);
}

void DrawAlignedText(CDrawDevice& device, std::wstring_view text, const RECT& rect, QVTextAlign align)
{
    device.DrawTextInRect(text, rect, {.TextAlign = align});
}
}
