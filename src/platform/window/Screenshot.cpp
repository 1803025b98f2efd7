// Copies a window from the screen and encodes bitmaps with the Windows Imaging Component.
#include "platform/window/Screenshot.h"

#include <wincodec.h>

#include "platform/ScopeExit.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/window/WindowRef.h"

namespace QVPlatform
{
UniqueBitmap TakeScreenshot(HWND window)
{
    const WindowRef topLevel = GetAncestor(window, GA_ROOT);
    RedrawWindow(topLevel, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // A top-level window's own context also holds its children, wherever it lies and whatever covers it.
    const HDC source = GetDCEx(topLevel, nullptr, DCX_WINDOW | DCX_CACHE);
    const ScopeExit release([&] { ReleaseDC(topLevel, source); });
    const RECT frame = topLevel.ScreenRect();
    const RECT area = WindowRef(window).ScreenRect();

    UniqueBitmap bitmap(CreateCompatibleBitmap(source, RectWidth(area), RectHeight(area)));
    const UniqueDC target(CreateCompatibleDC(source));
    const SelectScope selected(target.get(), bitmap.get());
    if (!BitBlt(target.get(), 0, 0, RectWidth(area), RectHeight(area), source, area.left - frame.left,
                area.top - frame.top, SRCCOPY))
        ThrowLastError();
    return bitmap;
}

void SavePng(HBITMAP bitmap, const std::wstring& path)
{
    ComPtr<IWICImagingFactory> factory;
    ThrowIfFailed(
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.GetAddressOf())));
    ComPtr<IWICBitmap> source;
    ThrowIfFailed(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, &source));

    ComPtr<IWICStream> file;
    ThrowIfFailed(factory->CreateStream(&file));
    ThrowIfFailed(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE));
    ComPtr<IWICBitmapEncoder> encoder;
    ThrowIfFailed(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
    ThrowIfFailed(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));

    ComPtr<IWICBitmapFrameEncode> frame;
    ThrowIfFailed(encoder->CreateNewFrame(&frame, nullptr));
    ThrowIfFailed(frame->Initialize(nullptr));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    ThrowIfFailed(frame->SetPixelFormat(&format));
    ThrowIfFailed(frame->WriteSource(source.Get(), nullptr));
    ThrowIfFailed(frame->Commit());
    ThrowIfFailed(encoder->Commit());
}
}
