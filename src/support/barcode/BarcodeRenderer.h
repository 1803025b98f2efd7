// Paints a barcode and its caption.
#pragma once

#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
class CBarcodeBaseImpl;
class CDrawDevice;

// `moduleWidth` is in sixths of a logical unit; below 1 a linear symbol is fitted to the rectangle. The text is
// encoded as its bytes in `codePage`, and the caption takes the device's text colour. A linear symbol that is too
// long gives way to a message; a text that cannot be encoded leaves only the caption. The device must not be in
// fine mode.
void RenderBarcode(const CBarcodeBaseImpl& barcode, const RECT& rect, CDrawDevice& device, std::wstring_view text,
                   int moduleWidth, IFont* font, COLORREF backColor, COLORREF foreColor, UINT codePage);
}
