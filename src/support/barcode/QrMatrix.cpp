// The geometry of a QR code and the penalty rules by which its mask is chosen.
#include "support/barcode/QrMatrix.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace ZERudov
{
namespace
{
constexpr int kTimingLine = 6;
constexpr int kFormatLine = 8;
constexpr int kFinderCentre = 3;
constexpr int kFirstVersionWithInformation = 7;
constexpr int kFormatBits = 15;
constexpr int kVersionBits = 18;

// Bit n is set when the ring at distance n from a pattern's centre is dark.
constexpr unsigned kFinderRings = 0b01011;
constexpr unsigned kAlignmentRings = 0b101;

int SideLength(int version)
{
    return 4 * version + 17;
}

int AlignmentLineCount(int version)
{
    return version == 1 ? 0 : version / 7 + 2;
}

// The rows (and columns) of the alignment patterns: evenly spaced back from the last, the first on the timing line.
std::vector<int> AlignmentLines(int version)
{
    const int count = AlignmentLineCount(version);
    std::vector<int> lines(count, kTimingLine);
    const int last = SideLength(version) - 1 - kTimingLine;
    for (int i = 1; i < count; ++i)
    {
        const int gaps = count - 1;
        const int spacing = version == 32 ? 26 : (last - kTimingLine + 2 * gaps - 1) / (2 * gaps) * 2;
        lines[i] = last - (gaps - i) * spacing;
    }
    return lines;
}

// The value followed by its BCH check bits.
unsigned WithCheckBits(unsigned value, unsigned generator)
{
    const int checkBits = std::bit_width(generator) - 1;
    unsigned remainder = value << checkBits;
    while (std::bit_width(remainder) >= std::bit_width(generator))
        remainder ^= generator << (std::bit_width(remainder) - std::bit_width(generator));
    return value << checkBits | remainder;
}

// Calls `set(row, column, bit index)` for both copies of the format information.
template <class Set>
void ForEachFormatModule(int size, Set set)
{
    for (int bit = 0; bit < kFormatBits; ++bit)
    {
        if (bit <= 7)
        {
            set(bit < kTimingLine ? bit : bit + 1, kFormatLine, bit);
            set(kFormatLine, size - 1 - bit, bit);
        }
        else
        {
            set(kFormatLine, bit == 8 ? 7 : kFormatBits - 1 - bit, bit);
            set(size - kFormatBits + bit, kFormatLine, bit);
        }
    }
}

bool IsInverted(int mask, int row, int column)
{
    switch (mask)
    {
    case 0: return (row + column) % 2 == 0;
    case 1: return row % 2 == 0;
    case 2: return column % 3 == 0;
    case 3: return (row + column) % 3 == 0;
    case 4: return (row / 2 + column / 3) % 2 == 0;
    case 5: return row * column % 2 + row * column % 3 == 0;
    case 6: return (row * column % 2 + row * column % 3) % 2 == 0;
    default: return ((row + column) % 2 + row * column % 3) % 2 == 0;
    }
}

// Long runs and finder-like patterns along one row or column. The quiet zone counts as light.
template <class IsDark>
int LinePenalty(int size, IsDark isDark)
{
    constexpr int kLongRun = 5;
    constexpr int kLongRunPenalty = 3;
    constexpr int kFinderPenalty = 40;
    constexpr int kLightModules = 4;

    int penalty = 0;
    int run = 0;
    unsigned recent = 0; // The modules seen so far, the latest in bit 0.
    for (int i = 0; i < size + kLightModules; ++i)
    {
        const bool dark = i < size && isDark(i);
        run = i > 0 && dark == ((recent & 1) != 0) ? run + 1 : 1;
        if (i < size && run >= kLongRun)
            penalty += run == kLongRun ? kLongRunPenalty : 1;

        recent = recent << 1 | dark;
        const bool finderLike = (recent & 0b0001'1111111'1000) == 0b0000'1011101'0000;
        if (finderLike && ((recent & 0b1111) == 0 || (recent & 0b1111'0000000'0000) == 0))
            penalty += kFinderPenalty;
    }
    return penalty;
}

int MaskPenalty(const ModuleMatrix& modules)
{
    constexpr int kBlockPenalty = 3;
    constexpr int kPenaltyPerFivePercent = 10;

    const int size = modules.Rows();
    int penalty = 0;
    int light = 0;
    for (int row = 0; row < size; ++row)
    {
        penalty += LinePenalty(size, [&](int i) { return modules.IsDark(row, i); });
        penalty += LinePenalty(size, [&](int i) { return modules.IsDark(i, row); });
        for (int column = 0; column < size; ++column)
        {
            const bool dark = modules.IsDark(row, column);
            light += !dark;
            if (row > 0 && column > 0 && modules.IsDark(row - 1, column) == dark &&
                modules.IsDark(row, column - 1) == dark && modules.IsDark(row - 1, column - 1) == dark)
                penalty += kBlockPenalty;
        }
    }
    return penalty + std::abs(50 - light * 100 / (size * size)) / 5 * kPenaltyPerFivePercent;
}
}

CQrMatrix::CQrMatrix(int version) : m_size(SideLength(version)), m_modules(m_size, m_size), m_reserved(m_size, m_size)
{
    for (int i = 0; i < m_size; ++i)
    {
        SetFunctionModule(kTimingLine, i, i % 2 == 0);
        SetFunctionModule(i, kTimingLine, i % 2 == 0);
    }
    constexpr int kRadiusWithSeparator = kFinderCentre + 1;
    const int farCentre = m_size - 1 - kFinderCentre;
    DrawRings(kFinderCentre, kFinderCentre, kRadiusWithSeparator, kFinderRings);
    DrawRings(kFinderCentre, farCentre, kRadiusWithSeparator, kFinderRings);
    DrawRings(farCentre, kFinderCentre, kRadiusWithSeparator, kFinderRings);
    DrawAlignmentPatterns(version);

    ForEachFormatModule(m_size, [this](int row, int column, int) { SetFunctionModule(row, column, false); });
    SetFunctionModule(m_size - kFormatLine, kFormatLine, true);
    if (version >= kFirstVersionWithInformation)
        DrawVersionInformation(version);
}

int CQrMatrix::CodewordCapacity(int version)
{
    constexpr int kFinderModules = 3 * 8 * 8;
    const int size = SideLength(version);
    const int timingModules = 2 * (size - 2 * 8);
    int modules = size * size - kFinderModules - timingModules - (2 * kFormatBits + 1);
    if (const int lines = AlignmentLineCount(version); lines > 0)
        modules -= (lines * lines - 3) * 5 * 5 - 2 * (lines - 2) * 5; // Those on a timing line share five modules.
    if (version >= kFirstVersionWithInformation)
        modules -= 2 * kVersionBits;
    return modules / 8;
}

void CQrMatrix::SetFunctionModule(int row, int column, bool dark)
{
    m_modules.Set(row, column, dark);
    m_reserved.Set(row, column, true);
}

void CQrMatrix::DrawRings(int centreRow, int centreColumn, int radius, unsigned darkRings)
{
    for (int row = std::max(centreRow - radius, 0); row <= std::min(centreRow + radius, m_size - 1); ++row)
    {
        for (int column = std::max(centreColumn - radius, 0); column <= std::min(centreColumn + radius, m_size - 1);
             ++column)
        {
            const int ring = std::max(std::abs(row - centreRow), std::abs(column - centreColumn));
            SetFunctionModule(row, column, (darkRings >> ring & 1) != 0);
        }
    }
}

void CQrMatrix::DrawAlignmentPatterns(int version)
{
    const std::vector<int> lines = AlignmentLines(version);
    for (const int row : lines)
    {
        for (const int column : lines)
        {
            const bool onFinder =
                std::min(row, column) == lines.front() && (row == column || std::max(row, column) == lines.back());
            if (!onFinder)
                DrawRings(row, column, 2, kAlignmentRings);
        }
    }
}

void CQrMatrix::DrawVersionInformation(int version)
{
    constexpr unsigned kGenerator = 0x1F25;
    constexpr int kDistanceFromEdge = 11;
    const unsigned bits = WithCheckBits(version, kGenerator);
    for (int bit = 0; bit < kVersionBits; ++bit)
    {
        const bool dark = (bits >> bit & 1) != 0;
        const int across = m_size - kDistanceFromEdge + bit % 3;
        SetFunctionModule(bit / 3, across, dark);
        SetFunctionModule(across, bit / 3, dark);
    }
}

void CQrMatrix::PlaceCodewords(std::span<const std::uint8_t> codewords)
{
    std::size_t bit = 0;
    bool upwards = true;
    for (int right = m_size - 1; right > 0; right -= 2, upwards = !upwards)
    {
        if (right == kTimingLine)
            --right;
        for (int step = 0; step < 2 * m_size && bit < codewords.size() * 8; ++step)
        {
            const int row = upwards ? m_size - 1 - step / 2 : step / 2;
            const int column = right - step % 2;
            if (m_reserved.IsDark(row, column))
                continue;
            m_modules.Set(row, column, (codewords[bit / 8] & 0x80 >> bit % 8) != 0);
            ++bit;
        }
    }
}

ModuleMatrix CQrMatrix::WithMask(int level, int mask) const
{
    ModuleMatrix symbol = m_modules;
    for (int row = 0; row < m_size; ++row)
    {
        for (int column = 0; column < m_size; ++column)
        {
            if (!m_reserved.IsDark(row, column) && IsInverted(mask, row, column))
                symbol.Set(row, column, !symbol.IsDark(row, column));
        }
    }

    constexpr unsigned kLevelIndicators[] = {0b01, 0b00, 0b11, 0b10};
    constexpr unsigned kGenerator = 0x537;
    constexpr unsigned kFormatMask = 0x5412;
    const unsigned format = WithCheckBits(kLevelIndicators[level] << 3 | mask, kGenerator) ^ kFormatMask;
    ForEachFormatModule(m_size,
                        [&](int row, int column, int bit) { symbol.Set(row, column, (format >> bit & 1) != 0); });
    return symbol;
}

ModuleMatrix CQrMatrix::WithBestMask(int level) const
{
    int penalties[kMaskCount];
    for (int mask = 0; mask < kMaskCount; ++mask)
        penalties[mask] = MaskPenalty(WithMask(level, mask));
    return WithMask(level, static_cast<int>(std::ranges::min_element(penalties) - penalties));
}
}
