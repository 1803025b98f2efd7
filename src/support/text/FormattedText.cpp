// Maps a text format to the flags of DrawText, and aligns vertically what DrawText cannot.
#include "support/text/FormattedText.h"

#include <algorithm>

#include "support/draw/Geometry.h"

namespace ZERudov
{
namespace
{
// How far centred lines that are too high may stand out above and below their rectangle.
constexpr int kOverhang = 2;

UINT BreakFlags(bool wordWrap)
{
    return DT_NOPREFIX | (wordWrap ? DT_WORDBREAK | DT_EDITCONTROL : 0);
}

UINT HorizontalFlags(const TextFormatInfo& format)
{
    if (format.Aligns(kTextAlignLeft))
        return DT_LEFT;
    return format.Aligns(kTextAlignCenter) ? DT_CENTER : DT_RIGHT;
}

RECT AlignLines(RECT rect, int height, bool middle)
{
    if (middle)
    {
        rect.top += std::max((RectHeight(rect) - height) / 2, -kOverhang);
        rect.bottom = std::min(rect.bottom + kOverhang, rect.top + height + 1);
    }
    else
        rect.top = std::max(rect.top, rect.bottom - height);
    return rect;
}

// Room for the last character of an italic text to lean into.
int ItalicMargin(HDC dc)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmItalic ? metrics.tmExternalLeading : 0;
}

// DrawText looks at the first character even of an empty text, and writes to none without DT_MODIFYSTRING.
int CallDrawText(HDC dc, std::wstring_view text, RECT& rect, UINT flags, int rightMargin = 0)
{
    DRAWTEXTPARAMS margins{.cbSize = sizeof(DRAWTEXTPARAMS), .iRightMargin = rightMargin};
    return DrawTextExW(dc, const_cast<wchar_t*>(text.empty() ? L"" : text.data()), static_cast<int>(text.size()), &rect,
                       flags, rightMargin != 0 ? &margins : nullptr);
}
}

int DrawTextFormatted(HDC dc, std::wstring_view text, const RECT& rect, const TextFormatInfo& format,
                      bool externalLeading)
{
    UINT flags = HorizontalFlags(format) | BreakFlags(format.WordWrap) | (format.EndEllipsis ? DT_END_ELLIPSIS : 0);
    RECT box = rect;
    if (!format.Aligns(kTextAlignTop))
    {
        const bool middle = format.Aligns(kTextAlignMiddle);
        if (!format.WordWrap && text.find_first_of(L"\r\n") == std::wstring_view::npos)
            flags |= DT_SINGLELINE | (middle ? DT_VCENTER : DT_BOTTOM);
        else
            box = AlignLines(rect, MeasureTextSize(dc, text, format.WordWrap, externalLeading, RectWidth(rect)).cy,
                             middle);
    }
    return CallDrawText(dc, text, box, flags, format.Aligns(kTextAlignRight) ? ItalicMargin(dc) : 0);
}

int DrawTextAligned(HDC dc, std::wstring_view text, const RECT& rect, QVTextAlign align)
{
    return DrawTextFormatted(dc, text, rect, {.TextAlign = align});
}

SIZE MeasureTextSize(HDC dc, std::wstring_view text, bool wordWrap, bool externalLeading, int width)
{
    RECT box{0, 0, width, 0};
    CallDrawText(dc, text, box, DT_CALCRECT | BreakFlags(wordWrap) | (externalLeading ? DT_EXTERNALLEADING : 0));
    return RectSize(box);
}

SIZE MeasureSingleLine(HDC dc, std::wstring_view text)
{
    RECT box{};
    CallDrawText(dc, text, box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return RectSize(box);
}
}
