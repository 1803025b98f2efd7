// The colour scheme of the designer's own windows.
#include "support/draw/InterfaceColors.h"

#include "platform/Handles.h"
#include "support/draw/Geometry.h"

namespace ZERudov
{
namespace
{
constexpr int kDarkPercent = 80;
constexpr int kLightGradientPercent = 90;

COLORREF g_faceColor = 0;
bool g_gradientBars = false;

COLORREF MapChannels(COLORREF color, auto change)
{
    return RGB(change(GetRValue(color)), change(GetGValue(color)), change(GetBValue(color)));
}

COLORREF Dimmed(COLORREF color, int percent)
{
    return MapChannels(color, [percent](int channel) { return channel * percent / 100; });
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF color)
{
    const auto widened = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {x, y, widened(GetRValue(color)), widened(GetGValue(color)), widened(GetBValue(color)), 0};
}

void FillBar(HDC dc, const RECT& rect, bool fadesDownwards)
{
    if (g_gradientBars)
        GradientFillRect(dc, rect, GetFaceColor(), fadesDownwards, kDarkPercent);
    else
        FillFaceRect(dc, rect);
}
}

void SetInterfaceColors(COLORREF faceColor, bool gradientBars)
{
    g_faceColor = faceColor;
    g_gradientBars = gradientBars;
}

COLORREF GetFaceColor()
{
    return g_faceColor != 0 ? g_faceColor : GetSysColor(g_gradientBars ? COLOR_3DLIGHT : COLOR_3DFACE);
}

COLORREF GetDarkFaceColor()
{
    return Dimmed(GetFaceColor(), kDarkPercent);
}

COLORREF GetLightFaceColor()
{
    return MapChannels(GetFaceColor(), [](int channel) { return (channel + 255) / 2; });
}

void FillRectWithColor(HDC dc, const RECT& rect, COLORREF color)
{
    const UniqueBrush brush(CreateSolidBrush(color));
    FillRect(dc, &rect, brush.get());
}

void FillFaceRect(HDC dc, const RECT& rect)
{
    FillRectWithColor(dc, rect, GetFaceColor());
}

void FillDarkFaceRect(HDC dc, const RECT& rect)
{
    FillRectWithColor(dc, rect, GetDarkFaceColor());
}

void FillLightFaceRect(HDC dc, const RECT& rect)
{
    FillRectWithColor(dc, rect, GetLightFaceColor());
}

void GradientFillRect(HDC dc, const RECT& rect, COLORREF color, bool vertical, int percent)
{
    TRIVERTEX corners[] = {Vertex(rect.left, rect.top, color), Vertex(rect.right, rect.bottom, Dimmed(color, percent))};
    GRADIENT_RECT mesh{0, 1};
    GradientFill(dc, corners, std::size(corners), &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void FillHorzBarBackground(HDC dc, const RECT& rect)
{
    FillBar(dc, rect, true);
}

void FillVertBarBackground(HDC dc, const RECT& rect)
{
    FillBar(dc, rect, false);
}

void FillBarBackground(HDC dc, const RECT& rect)
{
    FillBar(dc, rect, RectWidth(rect) > RectHeight(rect));
}

void FillLightGradientRect(HDC dc, const RECT& rect)
{
    GradientFillRect(dc, rect, GetLightFaceColor(), false, kLightGradientPercent);
}
}
