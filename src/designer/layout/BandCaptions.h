// Where each band stands in the band container, whose zoomed pixels carry the scroll position: the caption that the
// container paints above the band's window, and the height that the band takes in the stack.
#pragma once

#include "Namespaces.h"
#include "platform/Win32.h"

namespace QVDesign
{
class CDSBandObject;
class CDSDetailGrid;

// The detail grid's caption holds its toolbar; page design shows no captions.
int CaptionHeight(const CDSBandObject& band);
// The caption and the zoomed content together.
int BandHeight(const CDSBandObject& band);
// The top of the caption, from where the band's window stands.
int BandTop(const CDSBandObject& band);

RECT CaptionRect(const CDSBandObject& band);
RECT ExpandBoxRect(const CDSBandObject& band);
void DrawCaption(HDC dc, const CDSBandObject& band);
// Toggles or selects the band. False when the point is not on its caption.
bool ClickCaption(CDSBandObject& band, POINT point);

// Fills what the grid's bands and its ruler leave of the container's width.
void PaintBesideGridBands(HDC dc, const CDSDetailGrid& grid);
}
