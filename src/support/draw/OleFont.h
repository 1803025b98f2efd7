// Making, copying, comparing and describing the OLE fonts that report objects carry.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"

namespace ZERudov
{
inline constexpr double kFontSizeUnitsPerPoint = 10000.0;
// A weight above this counts as bold.
inline constexpr int kBoldThreshold = 550;

struct FontDescription
{
    std::wstring Name;
    double Points = 0.0;
    int Weight = FW_NORMAL;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int Charset = DEFAULT_CHARSET;

    bool operator==(const FontDescription&) const = default;
};

// Such a font keeps its description exactly, whether or not the face is installed. It has IFont only.
ComPtr<IFont> CreateOleFont(const FontDescription& description);
ComPtr<IFont> CreateOleFont(const LOGFONTW& font);
// A null font gives a null copy.
ComPtr<IFont> CloneFont(IFont* font);

FontDescription DescribeFont(IFont& font);
// The font at the screen's resolution, as the font dialog takes it.
LOGFONTW ToLogFont(IFont& font);

double GetFontSizePoints(IFont& font);
CY PointsToFontSize(double points);
bool IsUnderlined(IFont& font);

// True for one object, or for two that agree in every attribute; false when only one of them is null.
bool IsSameFont(IFont* a, IFont* b);

// Keeps the handle of an OLE font alive and selected into a device context. Without a handle it changes nothing.
class [[nodiscard]] OleFontSelection
{
public:
    OleFontSelection(HDC dc, IFont* font);
    OleFontSelection(const OleFontSelection&) = delete;
    OleFontSelection& operator=(const OleFontSelection&) = delete;
    ~OleFontSelection();

private:
    HDC m_dc;
    ComPtr<IFont> m_font;
    HFONT m_handle = nullptr;
    HGDIOBJ m_previous = nullptr;
};
}
