// Chooses the version of a QR code and turns its data bits into interleaved, error-corrected codewords.
#include "support/barcode/QrEncoder.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "support/barcode/QrBitStream.h"
#include "support/barcode/QrMatrix.h"

namespace ZERudov
{
namespace
{
using Codewords = std::vector<std::uint8_t>;

constexpr int kLevelCount = 4;
constexpr int kMaxVersion = 40;
constexpr std::size_t kMaxTextBytes = 7089;

// Both tables have a row for each level (L, M, Q, H) and a column for each version.
// clang-format off
constexpr std::uint8_t kErrorCodewordsPerBlock[kLevelCount][kMaxVersion] = {
    { 7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
constexpr std::uint8_t kBlockCounts[kLevelCount][kMaxVersion] = {
    { 1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
      8,  9,  9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    { 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    { 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    { 1,  1,  2,  4,  4,  4,  5,  6,  8,  8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};
// clang-format on

// Multiplication in GF(256) modulo x^8 + x^4 + x^3 + x^2 + 1.
std::uint8_t Multiply(unsigned left, unsigned right)
{
    constexpr unsigned kFieldPolynomial = 0x11D;
    unsigned product = 0;
    for (; right != 0; right >>= 1)
    {
        if (right & 1)
            product ^= left;
        left = left << 1 ^ (left & 0x80 ? kFieldPolynomial : 0);
    }
    return static_cast<std::uint8_t>(product);
}

// The coefficients of (x - 1)(x - 2)...(x - 2^(degree - 1)), highest power first.
Codewords GeneratorPolynomial(int degree)
{
    Codewords polynomial{1};
    for (std::uint8_t root = 1; std::ssize(polynomial) <= degree; root = Multiply(root, 2))
    {
        polynomial.push_back(0);
        for (std::size_t i = polynomial.size() - 1; i > 0; --i)
            polynomial[i] ^= Multiply(polynomial[i - 1], root);
    }
    return polynomial;
}

Codewords ErrorCorrectionOf(const Codewords& data, const Codewords& generator)
{
    Codewords remainder(generator.size());
    for (const std::uint8_t codeword : data)
    {
        const unsigned factor = codeword ^ remainder[0];
        for (std::size_t i = 1; i < generator.size(); ++i)
            remainder[i - 1] = remainder[i] ^ Multiply(generator[i], factor);
    }
    remainder.pop_back();
    return remainder;
}

// Appends the first codeword of every block, then the second, and so on. The longest blocks come last.
void AppendInterleaved(Codewords& sequence, const std::vector<Codewords>& blocks)
{
    for (std::size_t i = 0; i < blocks.back().size(); ++i)
    {
        for (const Codewords& block : blocks)
        {
            if (i < block.size())
                sequence.push_back(block[i]);
        }
    }
}

// Encodes for one version and error level.
class CQrEncoder
{
public:
    CQrEncoder(int version, int level)
        : m_version(version),
          m_level(level),
          m_blockCount(kBlockCounts[level][version - 1]),
          m_errorCodewordsPerBlock(kErrorCodewordsPerBlock[level][version - 1]),
          m_dataCapacity(CQrMatrix::CodewordCapacity(version) - m_blockCount * m_errorCodewordsPerBlock)
    {
    }

    bool Holds(const std::vector<bool>& bits) const { return std::ssize(bits) <= m_dataCapacity * 8; }

    // `mask` counts from 1; 0 chooses the best.
    ModuleMatrix Encode(const std::vector<bool>& bits, int mask) const
    {
        CQrMatrix matrix(m_version);
        matrix.PlaceCodewords(WithErrorCorrection(PaddedData(bits)));
        return mask == 0 ? matrix.WithBestMask(m_level) : matrix.WithMask(m_level, mask - 1);
    }

private:
    Codewords PaddedData(const std::vector<bool>& bits) const
    {
        constexpr std::size_t kTerminatorBits = 4;
        constexpr std::uint8_t kPadCodewords[] = {236, 17};

        Codewords data(std::min<std::size_t>((bits.size() + kTerminatorBits + 7) / 8, m_dataCapacity));
        for (std::size_t i = 0; i < bits.size(); ++i)
            data[i / 8] |= bits[i] ? 0x80 >> i % 8 : 0;
        for (int pad = 0; std::ssize(data) < m_dataCapacity; ++pad)
            data.push_back(kPadCodewords[pad % 2]);
        return data;
    }

    Codewords WithErrorCorrection(const Codewords& data) const
    {
        const Codewords generator = GeneratorPolynomial(m_errorCodewordsPerBlock);
        std::vector<Codewords> dataBlocks;
        std::vector<Codewords> errorBlocks;
        auto next = data.begin();
        for (int blocksLeft = m_blockCount; blocksLeft > 0; --blocksLeft)
        {
            const auto end = next + (data.end() - next) / blocksLeft;
            errorBlocks.push_back(ErrorCorrectionOf(dataBlocks.emplace_back(next, end), generator));
            next = end;
        }

        Codewords sequence;
        AppendInterleaved(sequence, dataBlocks);
        AppendInterleaved(sequence, errorBlocks);
        return sequence;
    }

    int m_version;
    int m_level;
    int m_blockCount;
    int m_errorCodewordsPerBlock;
    int m_dataCapacity;
};

bool IsInRange(const QrParams& params)
{
    return params.ErrorLevel >= 1 && params.ErrorLevel <= kLevelCount && params.Version >= 0 &&
           params.Version <= kMaxVersion && params.Mask >= 0 && params.Mask <= CQrMatrix::kMaskCount;
}
}

std::optional<ModuleMatrix> EncodeQrCode(std::string_view text, const QrParams& params)
{
    if (text.empty() || text.size() > kMaxTextBytes || !IsInRange(params))
        return std::nullopt;

    const int first = std::max(params.Version, 1);
    const int last = params.Version == 0 ? kMaxVersion : params.Version;
    std::vector<bool> bits;
    for (int version = first; version <= last; ++version)
    {
        if (version == first || QrVersionClass(version) != QrVersionClass(version - 1))
            bits = BuildQrBitStream(text, QrVersionClass(version), params.ShiftJis);
        if (const CQrEncoder encoder(version, params.ErrorLevel - 1); encoder.Holds(bits))
            return encoder.Encode(bits, params.Mask);
    }
    return std::nullopt;
}
}
