// Moves RTF into and out of rich-edit windows, and draws it through one hidden window that the process shares.
#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
// Registers the rich-edit window class, once. Null when the system lacks the library, which is no error.
HMODULE LoadRichEditLibrary();

// The hidden window, made anew when it has gone. Null when the system has no rich-edit class.
HWND EnsureSharedRichEditWindow();

// Replaces the window's content. The text passes through the thread's ANSI code page.
void SetRichEditRtf(HWND window, std::wstring_view rtf);
void StreamRtfIntoWindow(HWND window, std::string_view rtf);

std::string GetRichEditRtf(HWND window);

// Draws the characters from `first` to `last` (-1: to the end) of the shared window, scaled like the device context.
void RenderRichText(HDC dc, const RECT& rect, int first, int last);
}
