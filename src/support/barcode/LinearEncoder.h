// Turns the bytes of a barcode text into the bars and spaces of a linear symbology.
#pragma once

#include <string>

#include "support/barcode/ElementPattern.h"

namespace ZERudov
{
// Cleans the text and encodes it by BarcodeType and CheckSum. Any type that is not linear gives an empty pattern.
LinearSymbol EncodeBarcodePattern(const CBarcodeBaseImpl& barcode, std::string text);
}
