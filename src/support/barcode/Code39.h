// Code 39 and its denser relative Code 93, which share their character set and their way to full ASCII.
// All four encoders skip the bytes that they cannot write.
#pragma once

#include <string>

#include "support/barcode/ElementPattern.h"

namespace ZERudov
{
LinearSymbol EncodeCode39(const std::string& text, bool checkSum);

// The caption shows the pairs that stand for the characters outside the basic set.
LinearSymbol EncodeCode39Extended(const std::string& text, bool checkSum);

// The characters [ ] { } stand for the shifts ($) (%) (/) (+).
LinearSymbol EncodeCode93(const std::string& text);
LinearSymbol EncodeCode93Extended(const std::string& text);
}
