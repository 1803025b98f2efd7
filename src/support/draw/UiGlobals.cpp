// The process-wide screen state.
#include "support/draw/UiGlobals.h"

#include "platform/Boundary.h"
#include "platform/Handles.h"
#include "support/text/TextMeasure.h"
#include "support/util/MessageBoxes.h"

namespace ZERudov
{
namespace
{
UniqueDC g_memoryDC;
POINT g_dpi{USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI};
HFONT g_interfaceFont = nullptr;
}

void InitUiGlobals()
{
    g_memoryDC.reset(CreateCompatibleDC(ClientDC(GetDesktopWindow())));
    if (g_memoryDC)
        g_dpi = {GetDeviceCaps(g_memoryDC.get(), LOGPIXELSX), GetDeviceCaps(g_memoryDC.get(), LOGPIXELSY)};
    g_interfaceFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SetFailurePresenter([](const std::wstring& message) { ShowMessage(message, MB_ICONERROR); });
}

void FreeUiGlobals()
{
    g_interfaceFont = nullptr;
    TermMeasureFontStack();
}

HDC GetScreenMemoryDC()
{
    return g_memoryDC.get();
}

int GetScreenDpiX()
{
    return g_dpi.x;
}

int GetScreenDpiY()
{
    return g_dpi.y;
}

int ScaleToScreen(int pixels)
{
    return MulDiv(pixels, g_dpi.y, USER_DEFAULT_SCREEN_DPI);
}

HFONT GetInterfaceFont()
{
    return g_interfaceFont;
}

int GetInterfaceCharWidth()
{
    // The metrics of a Chinese font may give the width of an ideograph, so the Latin letters are measured.
    constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int kCount = static_cast<int>(kLetters.size());
    const SelectScope font(GetScreenMemoryDC(), GetInterfaceFont());
    SIZE extent{};
    GetTextExtentPoint32W(GetScreenMemoryDC(), kLetters.data(), kCount, &extent);
    return (extent.cx + kCount / 2) / kCount;
}
}
