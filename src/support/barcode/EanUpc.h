// The retail symbologies EAN and UPC with their add-ons. Each fits its digits to the length that it needs; with
// `checkSum` the last one is computed, without it a typed check digit is taken as it is.
#pragma once

#include <string>
#include <string_view>

#include "support/barcode/ElementPattern.h"

namespace ZERudov
{
// Pads with zeros on the left, or keeps the first `count` characters.
std::string FitDigits(std::string_view digits, std::size_t count);

// The text followed by the modulo-10 check digit of its digits.
std::string EanCheckDigit(std::string_view text);

// The digits followed by the check digit of an add-on.
std::string Supp5CheckDigit(std::string_view digits);

LinearSymbol EncodeEan8(std::string_view digits, bool checkSum);

// Exactly thirteen digits are always taken as they are.
LinearSymbol EncodeEan13(std::string_view digits, bool checkSum);
LinearSymbol EncodeUpcA(std::string_view digits, bool checkSum);

// The number system is '0' or '1'.
LinearSymbol EncodeUpcE(std::string_view digits, char numberSystem, bool checkSum);

// The check digit of an add-on appears only in the caption.
LinearSymbol EncodeSupp2(std::string_view digits, bool checkSum);
LinearSymbol EncodeSupp5(std::string_view digits, bool checkSum);
}
