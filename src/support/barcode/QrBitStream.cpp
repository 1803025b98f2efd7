// Cuts a text into QR code segments, merges those that are cheaper together and writes their bits.
#include "support/barcode/QrBitStream.h"

#include <cstddef>

#include "support/barcode/ByteClasses.h"

namespace ZERudov
{
namespace
{
// The text is split into runs by the mode that suits each byte, neighbouring runs are merged where
// one shared header saves bits, and each segment is written as mode indicator, count and packed
// data. Segmentation does the first two in its constructor, and Bits only reads the result. The
// enumerators' order is part of the logic: they index the tables below, and `1 << mode` is the
// indicator written.
enum Mode
{
    Numeric,
    Alphanumeric,
    EightBit,
    Kanji
};

constexpr int kModeIndicatorBits = 4;
// Rows follow Mode and columns the version class, which must be 0 to 2.
constexpr int kCountBits[4][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}, {8, 10, 12}};
constexpr std::string_view kAlphanumericSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

// A mode packs `Bytes` bytes into a group; `Bits[n]` is the size of a group of n bytes.
struct Packing
{
    int Bytes;
    int Bits[4];
};

constexpr Packing kPackings[] = {{3, {0, 4, 7, 10}}, {2, {0, 6, 11}}, {1, {0, 8}}, {2, {0, 0, 13}}};

struct Segment
{
    Mode Kind;
    int Length;
};

bool StartsWithKanji(std::string_view text)
{
    if (text.size() < 2)
        return false;
    const int code = ByteValue(text[0]) << 8 | ByteValue(text[1]);
    return ByteValue(text[1]) >= 0x40 && ((code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF));
}

Mode Classify(std::string_view text, bool shiftJis)
{
    if (shiftJis && StartsWithKanji(text))
        return Kanji;
    // Digits are also in the alphanumeric set, so they must be tested first.
    if (IsDigitByte(text.front()))
        return Numeric;
    return kAlphanumericSet.find(text.front()) != std::string_view::npos ? Alphanumeric : EightBit;
}

int GroupValue(Mode mode, std::string_view group)
{
    if (mode == EightBit)
        return ByteValue(group[0]);
    if (mode == Kanji)
    {
        const int code = ByteValue(group[0]) << 8 | ByteValue(group[1]);
        // Closes the gap between the two code ranges. 0x935F gives 0x121F, then 0x12 * 0xC0 + 0x1F
        // = 0xD9F, which fits 13 bits.
        const int offset = code - (code <= 0x9FFC ? 0x8140 : 0xC140);
        return (offset >> 8) * 0xC0 + (offset & 0xFF);
    }
    // "AC" is 10 * 45 + 12 = 462. Digits stand first in the set, so one lookup serves both modes.
    const int radix = mode == Numeric ? 10 : static_cast<int>(kAlphanumericSet.size());
    int value = 0;
    for (const char character : group)
        value = value * radix + static_cast<int>(kAlphanumericSet.find(character));
    return value;
}

void AppendBits(std::vector<bool>& bits, int value, int count)
{
    while (count-- > 0)
        bits.push_back((value >> count & 1) != 0);
}

// Holds the segments as kinds with lengths in bytes; in order they cover m_text exactly, and
// merging preserves that. The text is only viewed, so its bytes must outlive the object.
class Segmentation
{
public:
    Segmentation(std::string_view text, int versionClass, bool shiftJis) : m_text(text), m_versionClass(versionClass)
    {
        while (!text.empty())
        {
            const Mode mode = Classify(text, shiftJis);
            const int length = mode == Kanji ? 2 : 1;
            if (m_segments.empty() || m_segments.back().Kind != mode)
                m_segments.push_back({mode, 0});
            m_segments.back().Length += length;
            text.remove_prefix(length);
        }
        // Digits and letters are joined first, so that the 8-bit pass, which takes any mode,
        // judges the joined runs.
        MergeWhile(Alphanumeric, &Segmentation::PaysAsAlphanumeric);
        MergeWhile(EightBit, &Segmentation::PaysAsEightBit);
    }

    std::vector<bool> Bits() const
    {
        std::vector<bool> bits;
        std::string_view rest = m_text;
        for (const auto [mode, length] : m_segments)
        {
            AppendBits(bits, 1 << mode, kModeIndicatorBits);
            // A Kanji character has two bytes, and the count is in characters.
            AppendBits(bits, mode == Kanji ? length / 2 : length, kCountBits[mode][m_versionClass]);
            const std::string_view bytes = rest.substr(0, length);
            for (std::size_t start = 0; start < bytes.size(); start += kPackings[mode].Bytes)
            {
                const std::string_view group = bytes.substr(start, kPackings[mode].Bytes);
                AppendBits(bits, GroupValue(mode, group), kPackings[mode].Bits[group.size()]);
            }
            rest.remove_prefix(length);
        }
        return bits;
    }

private:
    int Cost(Segment segment) const
    {
        const Packing& packing = kPackings[segment.Kind];
        // Five digits in class 0 cost 4 + 10 + 10 + 7 = 31 bits: the header, one group of three
        // and a rest of two.
        return kModeIndicatorBits + kCountBits[segment.Kind][m_versionClass] +
               segment.Length / packing.Bytes * packing.Bits[packing.Bytes] +
               packing.Bits[segment.Length % packing.Bytes];
    }

    bool Is(std::ptrdiff_t index, Mode mode) const
    {
        // An index past either end gives false, so callers need no bounds check of their own.
        return index >= 0 && index < std::ssize(m_segments) && m_segments[index].Kind == mode;
    }

    // What a segment costs when it joins an 8-bit neighbour, whose header it then shares.
    int AbsorbedCost(int length) const { return Cost({EightBit, length}) - Cost({EightBit, 0}); }

    bool PaysAsAlphanumeric(std::ptrdiff_t index) const
    {
        const Segment first = m_segments[index];
        const Segment second = m_segments[index + 1];
        if (first.Kind > Alphanumeric || second.Kind > Alphanumeric)
            return false;
        const int together = Cost({Alphanumeric, first.Length + second.Length});
        // Declines when the run beside 8-bit data would be cheaper inside it, and so leaves it to
        // the later pass.
        if (Is(index - 1, EightBit) && AbsorbedCost(first.Length) + Cost(second) < together)
            return false;
        if (Is(index + 2, EightBit) && Cost(first) + AbsorbedCost(second.Length) < together)
            return false;
        // In class 0, "123" and "A" cost 24 + 19 apart and 35 together, so they merge; eight
        // digits and "A" cost 60 against 63 and stay apart.
        return together <= Cost(first) + Cost(second);
    }

    bool PaysAsEightBit(std::ptrdiff_t index) const
    {
        const Segment first = m_segments[index];
        const Segment second = m_segments[index + 1];
        // Each 8-bit neighbour joins as well, so its header is saved too.
        const int savedHeaders = Is(index - 1, EightBit) + Is(index + 2, EightBit);
        const int together = Cost({EightBit, first.Length + second.Length}) - savedHeaders * Cost({EightBit, 0});
        return together <= Cost(first) + Cost(second);
    }

    // Joins each pair for which it pays, with its neighbours of that mode, into one segment of the mode.
    void MergeWhile(Mode mode, bool (Segmentation::*pays)(std::ptrdiff_t) const)
    {
        for (std::ptrdiff_t index = 0; index + 1 < std::ssize(m_segments);)
        {
            if (!(this->*pays)(index))
            {
                ++index;
                continue;
            }
            // Neighbours already in the target mode are drawn in, so no two adjacent segments
            // share a mode.
            const std::ptrdiff_t first = index - Is(index - 1, mode);
            const std::ptrdiff_t last = index + 1 + Is(index + 2, mode);
            m_segments[first].Kind = mode;
            for (std::ptrdiff_t joined = first + 1; joined <= last; ++joined)
                m_segments[first].Length += m_segments[joined].Length;
            m_segments.erase(m_segments.begin() + first + 1, m_segments.begin() + last + 1);
            // Goes back one segment, since the pair before now has a different partner and cost.
            // Each merge shortens the list, so the loop ends.
            index = first > 0 ? first - 1 : 0;
        }
    }

    std::string_view m_text;
    int m_versionClass;
    std::vector<Segment> m_segments;
};
}

std::vector<bool> BuildQrBitStream(std::string_view text, int versionClass, bool shiftJis)
{
    return Segmentation(text, versionClass, shiftJis).Bits();
}
}
