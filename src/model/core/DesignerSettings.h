// The switches that a host sets on a designer, with their initial values. The design reads them as a value.
#pragma once

#include "platform/Win32.h"
#include "resources/qvdes6.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
inline constexpr DWORD kAllBits = 0xFFFFFFFF;

struct DesignerSettings
{
    // The design is in pixels at 100 %; the band windows show it zoomed. 1 is 100 %.
    double Zoom = 1;
    // The panes and the report leave out the data objects.
    bool OnlyLayout = false;
    // Type and property names in the local language.
    bool AsNativeUI = true;
    // A wider detail grid widens the design.
    bool AsDetailGridWidth = true;
    bool ViewFloatSection = false;
    bool AutoSaveOnView = false;
    QVDesignerWindowLayout WindowLayout = qvdwlLayoutAtLeft;
    QVDesignerViewMode ViewMode = qvvmInNormalDesign;
    QVDesignerViewStyle ViewStyle = qvvsNomalPagePrintDisplay;
    DWORD Options = kAllBits;   // Of QVDesignerOption.
    DWORD Published = kAllBits; // Of QVPropertyCategory.
    OLE_COLOR DesignGridColor = RGB(172, 152, 153);
    OLE_COLOR DesignEdgeColor = RGB(236, 233, 216);

    // Options switch off deletion, menus, the grid's toolbar and ruler, the design grid and more.
    bool HasOption(QVDesignerOption option) const { return (Options & option) != 0; }
    // The inspector lists only the published categories.
    bool IsPublished(QVPropertyCategory category) const { return (Published & category) != 0; }
    // The colours in which the design paints its dot grid and the cells' edges: the host's, or a system colour that
    // it names.
    COLORREF GridColor() const;
    COLORREF EdgeColor() const;

    // Zoomed and Unzoomed convert from and to pixels at 100 %, rounding half up.
    int Zoomed(int pixels) const { return RoundToInt(pixels * Zoom); }
    POINT Zoomed(POINT point) const { return {Zoomed(point.x), Zoomed(point.y)}; }
    RECT Zoomed(const RECT& rect) const
    {
        return {Zoomed(rect.left), Zoomed(rect.top), Zoomed(rect.right), Zoomed(rect.bottom)};
    }
    int Unzoomed(int pixels) const { return RoundToInt(pixels / Zoom); }
    POINT Unzoomed(POINT point) const { return {Unzoomed(point.x), Unzoomed(point.y)}; }
};

constexpr DWORD WithBits(DWORD set, DWORD bits, bool on)
{
    return on ? set | bits : set & ~bits;
}
}
