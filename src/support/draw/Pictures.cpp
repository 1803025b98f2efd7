// Hands a picture its rectangle and its settings; the engine does the rendering.
#include "support/draw/Pictures.h"

#include "engine/contract/EnginePicture.h"
#include "support/draw/DCDevice.h"

namespace ZERudov
{
void DrawPictureObject(CDrawDevice& device, const EnginePicture& picture, const RECT& rect, const PictureStyle& style)
{
    const bool filled = style.BackStyle == QVBackStyle::Normal;
    if (picture)
        picture.Render(
            device.Dc(), rect,
            {style.Alignment, style.SizeMode, style.BackColor, filled, style.TransparentMode, style.RotateMode});
    else if (filled)
        device.FillSolidRect(rect, style.BackColor);
}

void DrawPictureOnDC(HDC dc, const EnginePicture& picture, const RECT& rect, const PictureStyle& style)
{
    CDCDevice device(dc);
    DrawPictureObject(device, picture, rect, style);
}
}
