// The switches that a host sets on a designer, with their initial values.
#pragma once

#include "platform/Win32.h"
#include "resources/qvdes6.h"

namespace QVDesign
{
inline constexpr DWORD kAllBits = 0xFFFFFFFF;

struct DesignerSettings
{
    double Zoom = 1; // 1 is 100 %.
    bool OnlyLayout = false;
    bool AsNativeUI = true;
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
};

constexpr DWORD WithBits(DWORD set, DWORD bits, bool on)
{
    return on ? set | bits : set & ~bits;
}
}
