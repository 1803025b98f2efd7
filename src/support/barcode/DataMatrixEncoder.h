// Encodes bytes as a Data Matrix ECC200 symbol through libdmtx.
#pragma once

#include <optional>
#include <string_view>

#include "support/barcode/ModuleMatrix.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// Gives nothing when the encoding or size is unknown, or when the text does not fit the size or the encoding.
std::optional<ModuleMatrix> EncodeDataMatrix(std::string_view text, QVDtmxEncoding encoding, QVDtmxMatrixSize size);
}
