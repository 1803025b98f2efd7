// The width of a pen in whole pixels.
#include "support/draw/PenRecord.h"

#include <algorithm>

#include "support/draw/Geometry.h"

namespace ZERudov
{
int BorderLineWidth(const PenRecord& pen)
{
    return pen.Width > 0 ? std::max(1, RoundToInt(pen.Width)) : 0;
}
}
