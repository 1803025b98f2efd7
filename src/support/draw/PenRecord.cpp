// The widths of pens and borders in whole pixels.
#include "support/draw/PenRecord.h"

#include <algorithm>

#include "support/draw/Geometry.h"

namespace ZERudov
{
int BorderLineWidth(const PenRecord& pen)
{
    return pen.Width > 0 ? std::max(1, RoundToInt(pen.Width)) : 0;
}

RECT GetBorderInsets(const BorderRecord& border)
{
    const auto inset = [&](int side) {
        return (border.Styles & side ? BorderLineWidth(border.Pen) : 0) +
               (border.InnerStyles & side ? border.InnerIndent + BorderLineWidth(border.InnerPen) : 0);
    };
    const int shadow = border.Shadow ? border.ShadowWidth : 0;
    return {inset(kBorderLeft), inset(kBorderTop), inset(kBorderRight) + shadow, inset(kBorderBottom) + shadow};
}
}
