// Chooses the encoder of a linear symbology.
#include "support/barcode/LinearEncoder.h"

#include "support/barcode/BarcodeBaseImpl.h"
#include "support/barcode/ByteClasses.h"
#include "support/barcode/Code128.h"
#include "support/barcode/Code39.h"
#include "support/barcode/EanUpc.h"
#include "support/barcode/NumericCodes.h"

namespace ZERudov
{
// Picks one encoder by BarcodeType and hands it one of two forms of the input: the bytes as given,
// or a copy stripped to its digits. The digit form goes to the 2 of 5 codes, MSI, PostNet, EAN/UPC
// and EAN128C. The encoder's result is returned unchanged, and no state is kept between calls.
LinearSymbol EncodeBarcodePattern(const CBarcodeBaseImpl& barcode, std::string text)
{
    std::string digits = text;
    // Separators vanish here, so "12-34" reaches a numeric encoder as "1234". The 2 of 5 and
    // PostNet encoders index tables by `digit - '0'` and must see nothing but digits.
    std::erase_if(digits, [](char byte) { return !IsDigitByte(byte); });
    const bool checkSum = barcode.CheckSum;

    using enum QVBarcodeType;
    switch (barcode.BarcodeType)
    {
    case Code25_Interleaved: return EncodeInterleaved25(digits);
    case Code25_Industrial: return EncodeIndustrial25(digits);
    case Code25_Matrix: return EncodeMatrix25(digits);
    case Code39: return EncodeCode39(text, checkSum);
    case Code39Extended: return EncodeCode39Extended(text, checkSum);
    case Code128A: return EncodeCode128(text, Code128Set::A, checkSum);
    case Code128B: return EncodeCode128(text, Code128Set::B, checkSum);
    case Code128C: return EncodeCode128(text, Code128Set::C, checkSum);
    case Code128Auto: return EncodeCode128Auto(text);
    case Code93: return EncodeCode93(text);
    case Code93Extended: return EncodeCode93Extended(text);
    case CodeMSI: return EncodeMsi(digits);
    case CodePostNet: return EncodePostNet(digits);
    case CodeCodabar: return EncodeCodabar(text);
    case CodeEAN8: return EncodeEan8(digits, checkSum);
    case CodeEAN13: return EncodeEan13(digits, checkSum);
    case CodeUPC_A: return EncodeUpcA(digits, checkSum);
    case CodeUPC_E0: return EncodeUpcE(digits, '0', checkSum);
    case CodeUPC_E1: return EncodeUpcE(digits, '1', checkSum);
    case CodeUPC_Supp2: return EncodeSupp2(digits, checkSum);
    case CodeUPC_Supp5: return EncodeSupp5(digits, checkSum);
    case CodeEAN128A: return EncodeEan128(text, Code128Set::A, checkSum);
    case CodeEAN128B: return EncodeEan128(text, Code128Set::B, checkSum);
    case CodeEAN128C: return EncodeEan128(digits, Code128Set::C, checkSum);
    // Other types get no bars, but the digits of the text still come back as the second member.
    default: return {{}, digits};
    }
}
}
