// Code 128 and EAN-128. A character that its code set lacks is written as the value 0.
#pragma once

#include <string>

#include "support/barcode/ElementPattern.h"

namespace ZERudov
{
enum class Code128Set
{
    A,
    B,
    C
};

// In set C an odd last character is written in set B, unless `padToPairs` puts a zero in front of the text.
LinearSymbol EncodeCode128(std::string text, Code128Set set, bool padToPairs);

// Writes runs of four or more digits in set C and all else in set B.
LinearSymbol EncodeCode128Auto(const std::string& text);

LinearSymbol EncodeEan128(const std::string& text, Code128Set set, bool checkSum);
}
