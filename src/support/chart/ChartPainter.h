// Paints a chart.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
class CChartBaseImpl;
class CDrawDevice;

// Series whose types cannot share a chart give a message instead. Lines and labels can leave the rectangle, so the
// caller clips.
void DrawChart(const CChartBaseImpl& chart, const RECT& rect, CDrawDevice& device, IFont& font, IFont& titleFont,
               IFont& valueFont);
}
