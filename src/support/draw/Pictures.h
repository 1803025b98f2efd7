// Drawing the engine's pictures into a rectangle.
#pragma once

#include "support/draw/DrawDevice.h"

namespace ZERudov
{
struct PictureStyle
{
    QVPictureAlignment Alignment = QVPictureAlignment::Center;
    QVSizeMode SizeMode = QVSizeMode::Stretch;
    COLORREF BackColor = kWhite;
    QVBackStyle BackStyle = QVBackStyle::Transparent;
    QVTransparentMode TransparentMode = QVTransparentMode::None;
    QVRotateMode RotateMode = QVRotateMode::None;
};

// A null picture leaves only the background, where the style has one.
void DrawPictureObject(CDrawDevice& device, const EnginePicture& picture, const RECT& rect, const PictureStyle& style);

void DrawPictureOnDC(HDC dc, const EnginePicture& picture, const RECT& rect, const PictureStyle& style);
}
