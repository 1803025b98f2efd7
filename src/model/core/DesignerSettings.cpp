// The host's colours as the design paints them.
#include "model/core/DesignerSettings.h"

namespace QVDesign
{
namespace
{
COLORREF ToColorRef(OLE_COLOR color)
{
    // When the translation fails, the low 24 bits serve as the colour: 0x80112233 becomes
    // 0x112233, since the top byte is no part of an RGB value.
    constexpr COLORREF kRgbBits = 0xFFFFFF;
    COLORREF translated = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &translated)) ? translated : color & kRgbBits;
}
}

COLORREF DesignerSettings::GridColor() const
{
    return ToColorRef(DesignGridColor);
}

COLORREF DesignerSettings::EdgeColor() const
{
    return ToColorRef(DesignEdgeColor);
}
}
