// Pictures of windows, and PNG files of bitmaps.
#pragma once

#include <string>

#include "platform/Handles.h"

namespace QVPlatform
{
// What the screen shows of the window, frame included, after it has been brought up to date.
UniqueBitmap TakeScreenshot(HWND window);

// The bitmap must not be selected into a device context. Throws on failure.
void SavePng(HBITMAP bitmap, const std::wstring& path);
}
