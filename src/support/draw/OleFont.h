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
// Valid only while the font stays as it is; null for a null font.
HFONT GetFontHandle(IFont* font);

// True for one object, or for two that agree in every attribute; false when only one of them is null.
bool IsSameFont(IFont* a, IFont* b);

// Keeps the GDI handle of an OLE font alive. The handle is null for a null font and for one that has none.
class OleFontHandle
{
public:
    explicit OleFontHandle(IFont* font);
    OleFontHandle(const OleFontHandle&) = delete;
    OleFontHandle& operator=(const OleFontHandle&) = delete;
    ~OleFontHandle();

    HFONT Get() const { return m_handle; }

private:
    ComPtr<IFont> m_font;
    HFONT m_handle;
};
}
