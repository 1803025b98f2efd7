// The colour scheme of the designer's own windows, and the fills that are built on it.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
// Sets the scheme for the whole process. A `faceColor` of 0 stands for the system's.
void SetInterfaceColors(COLORREF faceColor, bool gradientBars);

COLORREF GetFaceColor();
COLORREF GetDarkFaceColor();
COLORREF GetLightFaceColor();

void FillRectWithColor(HDC dc, const RECT& rect, COLORREF color);
void FillFaceRect(HDC dc, const RECT& rect);
void FillDarkFaceRect(HDC dc, const RECT& rect);
void FillLightFaceRect(HDC dc, const RECT& rect);

// Fades from `color` to `percent` of its brightness, downwards when `vertical` and otherwise to the right.
void GradientFillRect(HDC dc, const RECT& rect, COLORREF color, bool vertical, int percent);

// Bars are flat or fade across their thickness, as the scheme says.
void FillHorzBarBackground(HDC dc, const RECT& rect);
void FillVertBarBackground(HDC dc, const RECT& rect);
// Tells a horizontal bar from a vertical one by its shape.
void FillBarBackground(HDC dc, const RECT& rect);

// A gentle fade of the light face colour, whatever the scheme says of bars.
void FillLightGradientRect(HDC dc, const RECT& rect);
}
