// The human-readable text of a barcode. Both painters expect its font on the device and on the measuring stack.
#pragma once

#include <string>

#include "platform/Win32.h"
#include "support/barcode/BarcodeBaseImpl.h"

namespace ZERudov
{
class CDrawDevice;

struct BarcodeCaption
{
    std::wstring Text;
    SIZE Extent{}; // Zero when the barcode has no caption.
    RECT Box{};    // The strip along one side of the barcode's rectangle.
};

struct CaptionMargins
{
    int Left = 0;
    int Right = 0;
};

bool RunsHorizontally(QVBarcodeDirection direction);

// How far something stands from the near end of a space that it leaves `slack` of.
int AlignedOffset(QVStringAlignment alignment, int slack);

// The room beside the bars that EAN-13 and UPC keep for their outer digits, in units of 1 / `scale`.
CaptionMargins CaptionGuardExtension(QVBarcodeType type, const BarcodeCaption& caption, int scale);

// Whether the digits stand between the guard bars, as on goods.
bool HasInlineCaption(const CBarcodeBaseImpl& barcode);

// `barsLeft` is in logical units and `moduleWidth` in sixths of one.
void DrawInlineCaption(CDrawDevice& device, QVBarcodeType type, const BarcodeCaption& caption, int barsLeft,
                       int moduleWidth, IFont* font);

// Aligns the text within the `symbolLength` logical units that the symbol takes.
void DrawPlainCaption(CDrawDevice& device, const CBarcodeBaseImpl& barcode, const BarcodeCaption& caption,
                      int symbolLength);
}
