// OLE fonts.
#include "support/draw/OleFont.h"

#include <cwchar>

#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"
#include "support/draw/GdiObjects.h"
#include "support/draw/Geometry.h"

namespace ZERudov
{
namespace
{
template <typename Value>
Value Read(IFont& font, HRESULT (STDMETHODCALLTYPE IFont::*getter)(Value*))
{
    Value value{};
    (font.*getter)(&value);
    return value;
}
}

ComPtr<IFont> CreateOleFont(const LOGFONTW& font)
{
    return CreateOleFont(FontDescription{.Name = {font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE)},
                                         .Points = FontHeightToPoints(font.lfHeight),
                                         .Weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight,
                                         .Italic = font.lfItalic != 0,
                                         .Underline = font.lfUnderline != 0,
                                         .Strikethrough = font.lfStrikeOut != 0,
                                         .Charset = font.lfCharSet});
}

ComPtr<IFont> CloneFont(IFont* font)
{
    ComPtr<IFont> copy;
    if (font)
        ThrowIfFailed(font->Clone(copy.GetAddressOf()));
    return copy;
}

FontDescription DescribeFont(IFont& font)
{
    Bstr name;
    font.get_Name(name.Put());
    return {.Name = name.Text(),
            .Points = GetFontSizePoints(font),
            .Weight = Read(font, &IFont::get_Weight),
            .Italic = Read(font, &IFont::get_Italic) != FALSE,
            .Underline = IsUnderlined(font),
            .Strikethrough = Read(font, &IFont::get_Strikethrough) != FALSE,
            .Charset = Read(font, &IFont::get_Charset)};
}

LOGFONTW ToLogFont(IFont& font)
{
    const FontDescription description = DescribeFont(font);
    LOGFONTW result{.lfHeight = PointsToFontHeight(description.Points),
                    .lfWeight = description.Weight,
                    .lfItalic = description.Italic,
                    .lfUnderline = description.Underline,
                    .lfStrikeOut = description.Strikethrough,
                    .lfCharSet = static_cast<BYTE>(description.Charset)};
    SetFaceName(result, description.Name);
    return result;
}

double GetFontSizePoints(IFont& font)
{
    return Read(font, &IFont::get_Size).Lo / kFontSizeUnitsPerPoint;
}

CY PointsToFontSize(double points)
{
    return {.int64 = static_cast<ULONG>(TruncateToInt(points * kFontSizeUnitsPerPoint))};
}

bool IsUnderlined(IFont& font)
{
    return Read(font, &IFont::get_Underline) != FALSE;
}

bool IsSameFont(IFont* a, IFont* b)
{
    return a == b || (a && b && DescribeFont(*a) == DescribeFont(*b));
}

HFONT GetFontHandle(IFont* font)
{
    return font ? Read(*font, &IFont::get_hFont) : nullptr;
}

OleFontHandle::OleFontHandle(IFont* font) : m_font(font), m_handle(GetFontHandle(font))
{
    if (m_handle)
        m_font->AddRefHfont(m_handle);
}

OleFontHandle::~OleFontHandle()
{
    if (m_handle)
        m_font->ReleaseHfont(m_handle);
}
}
