// Measures and draws the texts of a chart. Any of them can start with the colour marker of a number format, which
// takes no room and colours the rest.
#pragma once

#include <string_view>

#include "support/draw/DrawDevice.h"

namespace ZERudov
{
SIZE MeasureLabel(std::wstring_view text);

// Grows `largest` to hold the text's extent.
void WidenToLabel(SIZE& largest, std::wstring_view text);

void DrawLabelAt(CDrawDevice& device, std::wstring_view text, int x, int y, double angle = 0.0);
void DrawLabelIn(CDrawDevice& device, std::wstring_view text, const RECT& box, QVTextAlign align);

// Centres the text on `x` with its bottom at `y`.
void DrawValueLabel(CDrawDevice& device, std::wstring_view text, int x, int y, double angle);
}
