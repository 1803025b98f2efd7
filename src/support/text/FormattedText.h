// Plain text in a rectangle of a device context, laid out by the system.
#pragma once

#include <string_view>

#include "platform/Win32.h"
#include "support/text/TextFormatInfo.h"

namespace ZERudov
{
// Uses the format's `WordWrap`, `EndEllipsis` and `TextAlign`. Answers what DrawText answers.
int DrawTextFormatted(HDC dc, std::wstring_view text, const RECT& rect, const TextFormatInfo& format,
                      bool externalLeading = false);

int DrawTextAligned(HDC dc, std::wstring_view text, const RECT& rect, QVTextAlign align);

SIZE MeasureTextSize(HDC dc, std::wstring_view text, bool wordWrap = false, bool externalLeading = false,
                     int width = 0);

// Line ends count as characters.
SIZE MeasureSingleLine(HDC dc, std::wstring_view text);
}
