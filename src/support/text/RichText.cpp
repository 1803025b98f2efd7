// Rich text is formatted into a metafile at the screen's resolution, which then scales to any zoom.
#include "support/text/RichText.h"

#include "platform/Handles.h"
#include "platform/Text.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/text/RtfStreams.h"
#include "support/text/WindowlessRichText.h"

namespace ZERudov
{
namespace
{
constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerMillimeter = 100;

HWND g_sharedRichEditWindow = nullptr;

HWND CreateHiddenWindow(const wchar_t* className)
{
    // The window wraps whatever it is given at its own width, which takes very long where that is zero.
    constexpr int kSide = 1000;
    return CreateWindowExW(WS_EX_TRANSPARENT, className, nullptr, WS_CHILD | ES_MULTILINE, 0, 0, kSide, kSide,
                           GetDesktopWindow(), nullptr, ThisModule(), nullptr);
}

std::string StreamOut(HWND window, WPARAM flags)
{
    std::string rtf;
    EDITSTREAM stream = RtfWriteStream(rtf);
    SendMessageW(window, EM_STREAMOUT, flags, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == ERROR_SUCCESS ? rtf : std::string();
}

HDC BeginMetaFile(SIZE size)
{
    const HDC reference = GetScreenMemoryDC();
    const auto toHundredths = [reference](LONGLONG pixels, int millimeters, int resolution) {
        return static_cast<LONG>(pixels * GetDeviceCaps(reference, millimeters) * kHundredthsPerMillimeter /
                                 GetDeviceCaps(reference, resolution));
    };
    const RECT frame{0, 0, toHundredths(size.cx, HORZSIZE, HORZRES), toHundredths(size.cy, VERTSIZE, VERTRES)};
    return CreateEnhMetaFileW(reference, nullptr, &frame, nullptr);
}

// Empty when the window formatted nothing, which is also how one answers that does not know the message.
UniqueMetaFile FormatIntoMetaFile(HWND window, SIZE size, CHARRANGE characters)
{
    const HDC dc = BeginMetaFile(size);
    if (!dc)
        return nullptr;
    RECT twips{0, 0, MulDiv(size.cx, kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSX)),
               MulDiv(size.cy, kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSY))};
    FORMATRANGE range{dc, dc, twips, twips, characters};
    const bool formatted = SendMessageW(window, EM_FORMATRANGE, FALSE, reinterpret_cast<LPARAM>(&range)) > 0;
    if (formatted)
        SendMessageW(window, EM_DISPLAYBAND, 0, reinterpret_cast<LPARAM>(&twips));
    SendMessageW(window, EM_FORMATRANGE, FALSE, 0);
    UniqueMetaFile picture(CloseEnhMetaFile(dc));
    return formatted ? std::move(picture) : nullptr;
}

std::string RangeAsRtf(HWND window, CHARRANGE characters)
{
    if (characters.cpMin == 0 && characters.cpMax == -1)
        return GetRichEditRtf(window);
    SendMessageW(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&characters));
    return StreamOut(window, SF_RTF | SFF_SELECTION);
}
}

HMODULE LoadRichEditLibrary()
{
    // Never released: windows of its classes may outlive this library.
    static HMODULE library = nullptr;
    for (int attempt = 0; attempt < 2 && !library; ++attempt)
        library = LoadSystemLibrary(L"MSFTEDIT.DLL").release();
    return library;
}

HWND EnsureSharedRichEditWindow()
{
    if (IsWindow(g_sharedRichEditWindow))
        return g_sharedRichEditWindow;
    LoadRichEditLibrary();
    g_sharedRichEditWindow = CreateHiddenWindow(L"RICHEDIT50W");
    if (!g_sharedRichEditWindow)
        g_sharedRichEditWindow = CreateHiddenWindow(L"RichEdit20W");
    // The default limit would cut a long text short.
    SendMessageW(g_sharedRichEditWindow, EM_EXLIMITTEXT, 0, MAXLONG);
    // Text that says nothing of its weight starts from the window's font, and the system font is bold.
    SendMessageW(g_sharedRichEditWindow, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return g_sharedRichEditWindow;
}

void SetRichEditRtf(HWND window, std::wstring_view rtf)
{
    StreamRtfIntoWindow(window, ToBytes(rtf, CP_THREAD_ACP));
}

void StreamRtfIntoWindow(HWND window, std::string_view rtf)
{
    EDITSTREAM stream = RtfReadStream(rtf);
    SendMessageW(window, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

std::string GetRichEditRtf(HWND window)
{
    return StreamOut(window, SF_RTF);
}

void RenderRichText(HDC dc, const RECT& rect, int first, int last)
{
    const HWND window = EnsureSharedRichEditWindow();
    if (!window || IsRectEmpty(&rect))
        return;
    const SaveDCScope state(dc);
    if (const UniqueMetaFile picture = FormatIntoMetaFile(window, RectSize(rect), {first, last}))
        PlayEnhMetaFile(dc, picture.get(), &rect);
    else // Straight onto the target: Wine's metafiles scatter the glyphs of such text.
        DrawWindowlessRichText(LoadRichEditLibrary(), dc, rect, RangeAsRtf(window, {first, last}));
}
}
