// The order of the bands, and where their windows go in normal and in page design.
#pragma once

#include <vector>

#include "Namespaces.h"
#include "platform/Win32.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
class CDSBandObject;
class CDSFloatSection;
class CDSReport;

// In the zoomed pixels of the band container.
struct BandPlacement
{
    SIZE Size{};
    int GridTop = 0;
    int GridBottom = 0;
    POINT GridToolbar{}; // The corner of its strip.
};

// The rim below the last band of normal design, on this screen.
inline int BottomRimHeight()
{
    return ScaleToScreen(3);
}

// From the top down, and last the float section.
std::vector<CDSBandObject*> ListBands(const CDSReport& report);

// Both place every band but the float section.
BandPlacement PlaceBandsInStack(const CDSReport& report);
BandPlacement PlaceBandsOnPage(const CDSReport& report);
// The float section lies over the whole of the container's area, in front of the other bands.
void PlaceFloatSection(CDSFloatSection& section, const RECT& area);
}
