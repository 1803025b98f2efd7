// Draws RTF through the windowless rich-edit services, for systems whose rich-edit windows cannot format for a device.
#pragma once

#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
// Draws without a background, at the resolution of the screen. `library` is the loaded rich-edit library.
void DrawWindowlessRichText(HMODULE library, HDC dc, const RECT& rect, std::string_view rtf);
}
