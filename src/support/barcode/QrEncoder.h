// Encodes bytes as a model 2 QR code (ISO/IEC 18004).
#pragma once

#include <optional>
#include <string_view>

#include "support/barcode/ModuleMatrix.h"

namespace ZERudov
{
struct QrParams
{
    int ErrorLevel = 1;    // 1 to 4: L, M, Q, H.
    int Version = 0;       // 1 to 40, or 0 for the smallest that holds the text.
    int Mask = 0;          // 1 to 8, or 0 for the one with the lowest penalty.
    bool ShiftJis = false; // The text is Shift JIS, so its double-byte characters may use Kanji mode.
};

// Gives nothing for an empty text, a text that the version cannot hold, or a parameter outside its range.
std::optional<ModuleMatrix> EncodeQrCode(std::string_view text, const QrParams& params);
}
