// Lengths live in two worlds, screen pixels and the report's unit. A pair keeps both, so that neither drifts.
#pragma once

#include "support/vocabulary/Enums.h"

namespace QVDesign
{
enum class Axis
{
    X,
    Y,
};

// The pixels, at 100 % zoom, in one unit of a report.
struct UnitScale
{
    double X = 1;
    double Y = 1;

    double Of(Axis axis) const { return axis == Axis::X ? X : Y; }

    // Adds a half and truncates toward zero. Absurd lengths are held to what the layout can still add up.
    int ToPixels(double units, Axis axis) const;
};

// A change of the report's unit, which every stored length follows.
struct UnitChange
{
    ZERudov::QVUnit From;
    ZERudov::QVUnit To;

    void Convert(double& units) const;
};

struct GeometryPair
{
    int Pixels = 0;
    double Units = 0;

    // Setting the value that is already there leaves the other half alone.
    void SetPixels(int pixels, const UnitScale& scale, Axis axis);
    void SetUnits(double units, const UnitScale& scale, Axis axis);

    void SetPixelsX(int pixels, const UnitScale& scale) { SetPixels(pixels, scale, Axis::X); }
    void SetPixelsY(int pixels, const UnitScale& scale) { SetPixels(pixels, scale, Axis::Y); }
    void SetUnitsX(double units, const UnitScale& scale) { SetUnits(units, scale, Axis::X); }
    void SetUnitsY(double units, const UnitScale& scale) { SetUnits(units, scale, Axis::Y); }

    bool operator==(const GeometryPair&) const = default;
};
}
