// Conversions between pixels and report units.
#include "model/core/GeometryPair.h"

#include <algorithm>

#include "support/draw/Geometry.h"
#include "support/util/Conversions.h"

namespace QVDesign
{
int UnitScale::ToPixels(double units, Axis axis) const
{
    // About a million pixels either way, so that some 2,000 of the longest lengths can be added up
    // within an int.
    constexpr int kLongest = 1 << 20;
    return std::clamp(RoundToInt(units * Of(axis)), -kLongest, kLongest);
}

void UnitChange::Convert(double& units) const
{
    units = ConvertUnitLength(units, From, To);
}

void GeometryPair::SetPixels(int pixels, const UnitScale& scale, Axis axis)
{
    // Keeps the exact units: 2.51 units at 10 pixels each show as 25 pixels, and setting 25 again
    // must not turn them into 2.5.
    if (pixels != Pixels)
        *this = {pixels, pixels / scale.Of(axis)};
}

void GeometryPair::SetUnits(double units, const UnitScale& scale, Axis axis)
{
    if (units != Units)
        *this = {scale.ToPixels(units, axis), units};
}
}
