// Lays out the modules of a QR code: function patterns, codewords and mask.
#pragma once

#include <cstdint>
#include <span>

#include "support/barcode/ModuleMatrix.h"

namespace ZERudov
{
class CQrMatrix
{
public:
    static constexpr int kMaskCount = 8;

    // Draws the function patterns of a version from 1 to 40.
    explicit CQrMatrix(int version);

    // The number of data and error-correction codewords that a symbol of the version has room for.
    static int CodewordCapacity(int version);

    void PlaceCodewords(std::span<const std::uint8_t> codewords);

    // The finished symbol for an error level from 0 (L) to 3 (H) and a mask from 0 to 7.
    ModuleMatrix WithMask(int level, int mask) const;

    // The finished symbol with the lowest penalty; the lower mask wins a tie.
    ModuleMatrix WithBestMask(int level) const;

private:
    void SetFunctionModule(int row, int column, bool dark);
    void DrawRings(int centreRow, int centreColumn, int radius, unsigned darkRings);
    void DrawAlignmentPatterns(int version);
    void DrawVersionInformation(int version);

    int m_size;
    ModuleMatrix m_modules;
    ModuleMatrix m_reserved; // Dark where a module belongs to a function pattern and is never masked.
};
}
