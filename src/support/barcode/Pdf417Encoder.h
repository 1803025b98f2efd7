// Encodes bytes as a PDF417 symbol (ISO/IEC 15438).
#pragma once

#include <optional>
#include <string_view>

#include "support/barcode/ModuleMatrix.h"

namespace ZERudov
{
// What the caller wants of a symbol. Values outside the standard's ranges are clamped.
struct Pdf417Params
{
    std::optional<int> CodeRows;    // 3 to 90; grows when the data need it.
    std::optional<int> CodeColumns; // 1 to 30; grows when 90 rows do not hold the data.
    std::optional<int> ErrorLevel;  // 0 to 8, a minimum: spare cells become error correction.
    bool Truncated = false;         // Leaves out the right row indicator and most of the stop pattern.
    double AspectRatio = 0.5;       // Chooses the columns when neither rows nor columns are given.
};

struct Pdf417Symbol
{
    ModuleMatrix Modules; // One matrix row for each row of the symbol.
    int CodeColumns;
    int ErrorLevel;
};

// Gives nothing when the text is too big for a symbol.
std::optional<Pdf417Symbol> EncodePdf417(std::string_view text, const Pdf417Params& params);
}
