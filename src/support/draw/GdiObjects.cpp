// Pens and fonts of GDI.
#include "support/draw/GdiObjects.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"

namespace ZERudov
{
namespace
{
constexpr double kPointsPerInch = 72.0;
}

UniquePen CreateGeometricPen(double width, COLORREF color, QVPenStyle style)
{
    // A template can hold any width, and stroking a curve with an absurd one takes minutes.
    constexpr int kMaxWidth = 2000;
    const LOGBRUSH brush{BS_SOLID, color, 0};
    const DWORD flags = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | static_cast<DWORD>(style);
    return UniquePen(ExtCreatePen(flags, std::clamp(RoundToInt(width), 1, kMaxWidth), &brush, 0, nullptr));
}

UniqueFont CreateArialFont()
{
    const LOGFONTW font{.lfHeight = ScaleToScreen(-9), .lfWeight = FW_MEDIUM, .lfFaceName = L"Arial"};
    return UniqueFont(CreateFontIndirectW(&font));
}

HFONT GetDcFont(HDC dc)
{
    return static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
}

LOGFONTW GetRequestedLogFont(HDC dc)
{
    LOGFONTW font{};
    GetObjectW(GetDcFont(dc), sizeof font, &font);
    return font;
}

LOGFONTW GetDcLogFont(HDC dc)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    LOGFONTW font{.lfHeight = metrics.tmHeight,
                  .lfWeight = metrics.tmWeight,
                  .lfItalic = metrics.tmItalic,
                  .lfUnderline = metrics.tmUnderlined,
                  .lfStrikeOut = metrics.tmStruckOut,
                  .lfCharSet = metrics.tmCharSet,
                  .lfPitchAndFamily = metrics.tmPitchAndFamily};
    GetTextFaceW(dc, LF_FACESIZE, font.lfFaceName);
    return font;
}

LOGFONTW GetWidthLogFont(HDC dc, double ratio)
{
    LOGFONTW font = GetDcLogFont(dc);
    font.lfWidth = TruncateToInt(font.lfHeight * ratio * 0.5);
    return font;
}

void SetFaceName(LOGFONTW& font, std::wstring_view name)
{
    font.lfFaceName[name.copy(font.lfFaceName, LF_FACESIZE - 1)] = L'\0';
}

int PointsToFontHeight(double points)
{
    return -std::max(1, RoundToInt(points * GetScreenDpiY() / kPointsPerInch));
}

double FontHeightToPoints(int height)
{
    return std::abs(height * kPointsPerInch / GetScreenDpiY());
}

HFONT FontCache::Get(const LOGFONTW& description)
{
    UniqueFont& font = m_fonts[description];
    if (!font)
        font.reset(CreateFontIndirectW(&description));
    return font.get();
}

bool FontCache::Order::operator()(const LOGFONTW& a, const LOGFONTW& b) const
{
    const int numbers = std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName));
    return (numbers != 0 ? numbers : std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE)) < 0;
}
}
