// The small symbologies for numbers: the 2 of 5 family, MSI, PostNet and Codabar.
#pragma once

#include <string>

#include "support/barcode/ElementPattern.h"

namespace ZERudov
{
// An odd number of digits gains a leading zero.
LinearSymbol EncodeInterleaved25(std::string digits);
LinearSymbol EncodeIndustrial25(const std::string& digits);
LinearSymbol EncodeMatrix25(const std::string& digits);

// The bars always end with a modulo-10 check digit, which the caption does not show.
LinearSymbol EncodeMsi(const std::string& digits);

// The correction digit is the caller's to supply.
LinearSymbol EncodePostNet(const std::string& digits);

// Runs from A to B and skips characters that Codabar lacks.
LinearSymbol EncodeCodabar(const std::string& text);
}
