// A white canvas with a drawing device on it, set up as a band window sets up its own.
#pragma once

#include "kit/Image.h"
#include "support/draw/DCDevice.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextMeasure.h"

namespace QVTest
{
using namespace ZERudov;

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

inline ComPtr<IFont> ReportFont(double points = 9, bool underline = false)
{
    return CreateOleFont(FontDescription{.Name = L"宋体", .Points = points, .Underline = underline});
}

class DrawingSurface : public Canvas
{
public:
    // The base class is built first, so Dc() is ready when the device is created. At zoom 50 a
    // width of 40 gives 20 pixels.
    DrawingSurface(int width, int height, int zoom = 100, ComPtr<IFont> font = ReportFont())
        : Canvas(width * zoom / 100, height * zoom / 100), Device(Dc(), zoom), m_font(std::move(font))
    {
        SetBkMode(Dc(), TRANSPARENT);
        // The mode has to be set first, because Windows ignores both extents in its fixed mapping
        // modes.
        SetMapMode(Dc(), MM_ANISOTROPIC);
        SetWindowExtEx(Dc(), 100, 100, nullptr);
        SetViewportExtEx(Dc(), zoom, zoom, nullptr);
        Device.EnterFont(m_font.Get());
    }

    CDCDevice Device;

private:
    ComPtr<IFont> m_font;
    // Its initializer reads m_font, so it must stay declared below it.
    MeasureFontScope m_measuring{m_font.Get()};
};
}
