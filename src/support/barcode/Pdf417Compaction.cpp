// Cuts a text into text, numeric and byte segments and compacts each into PDF417 codewords.
#include "support/barcode/Pdf417Compaction.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "support/barcode/ByteClasses.h"

namespace ZERudov
{
namespace
{
// The text is cut into segments by kind, neighbours are merged where a switch of mode would not
// pay, and each segment is then appended to one shared codeword vector. Digits and groups of six
// bytes are converted as large numbers to base 900; text goes through a small state machine that
// packs two values into a codeword. Data codewords stay below 900, which leaves 900 and up for the
// mode switches.
constexpr int kCodewordBase = 900;
constexpr int kLatchText = 900;
constexpr int kLatchBytes = 901;
constexpr int kLatchNumeric = 902;
constexpr int kShiftByte = 913;
constexpr int kLatchByteGroups = 924;

constexpr std::size_t kMinDigitRun = 13;
constexpr std::size_t kMinLoneDigitRun = 8;
constexpr std::size_t kMinTextRun = 5;
constexpr std::size_t kMinTextAroundByte = 3;
// 44 digits behind a leading 1 fit 15 base-900 places, and six bytes fit five, since 900^5 exceeds
// 256^6.
constexpr std::size_t kDigitsPerGroup = 44;
constexpr std::size_t kBytesPerGroup = 6;
constexpr std::size_t kCodewordsPerByteGroup = 5;

enum class Compaction
{
    Text,
    Numeric,
    Byte
};

// A half-open range [Start, End) of the text. Segments lie in order and cover the text without
// gaps.
struct Pdf417Segment
{
    Compaction Kind;
    std::size_t Start;
    std::size_t End;

    std::size_t Length() const { return End - Start; }
    bool IsText() const { return Kind == Compaction::Text; }
    bool IsBytes() const { return Kind == Compaction::Byte; }
    bool IsLoneByte() const { return IsBytes() && Length() == 1; }
    bool IsLongText() const { return IsText() && Length() >= kMinTextRun; }
    bool IsShortText() const { return IsText() && Length() < kMinTextRun; }
};

using Segments = std::vector<Pdf417Segment>;

bool IsTextByte(char byte)
{
    return (byte >= ' ' && byte <= '~') || byte == '\t' || byte == '\n' || byte == '\r';
}

Segments ClassifyBytes(std::string_view text)
{
    Segments segments;
    for (std::size_t start = 0; start < text.size();)
    {
        // A run of digits is taken whole, any other byte alone. Fewer than 13 digits count as
        // text, so "AB12" is one text segment.
        const std::size_t digits = std::min(text.find_first_not_of("0123456789", start), text.size()) - start;
        const std::size_t end = start + std::max<std::size_t>(digits, 1);
        Compaction kind = IsTextByte(text[start]) ? Compaction::Text : Compaction::Byte;
        if (digits >= kMinDigitRun)
            kind = Compaction::Numeric;

        if (!segments.empty() && segments.back().Kind == kind)
            segments.back().End = end;
        else
            segments.push_back({kind, start, end});
        start = end;
    }
    return segments;
}

// A single byte between two texts costs less as a shift than as two latches.
void BridgeLoneBytes(Segments& segments)
{
    for (std::size_t i = 1; i + 1 < segments.size();)
    {
        Pdf417Segment& before = segments[i - 1];
        const Pdf417Segment& after = segments[i + 1];
        if (segments[i].IsLoneByte() && before.IsText() && after.IsText() &&
            before.Length() + after.Length() >= kMinTextAroundByte)
        {
            // The joined segment stays text although it holds a byte outside the text set;
            // TextCompactor writes that byte with a shift.
            before.End = after.End;
            segments.erase(segments.begin() + i, segments.begin() + i + 2);
            // Steps back to the previous candidate, which the longer text may now qualify. With
            // texts of 1, 1 and 2 bytes around two lone bytes, the second byte is bridged first
            // and then the first.
            i = std::max<std::size_t>(i, 3) - 2;
        }
        else
            ++i;
    }
}

// Lets segments swallow their neighbours, on either side, until `absorbs(segment, neighbour)` holds for none.
template <class Absorbs>
void AbsorbNeighbours(Segments& segments, Absorbs absorbs)
{
    Segments merged;
    for (Pdf417Segment segment : segments)
    {
        // `merged` works as a stack. The current segment takes over the range of the one on top
        // and is tested against the next, because its new kind or length may let it absorb more.
        while (!merged.empty() && (absorbs(merged.back(), segment) || absorbs(segment, merged.back())))
        {
            if (absorbs(merged.back(), segment))
                segment.Kind = merged.back().Kind;
            segment.Start = merged.back().Start;
            merged.pop_back();
        }
        merged.push_back(segment);
    }
    segments = std::move(merged);
}

Segments CutIntoSegments(std::string_view text)
{
    if (text.size() >= kMinLoneDigitRun && std::ranges::all_of(text, IsDigitByte))
        return {{Compaction::Numeric, 0, text.size()}};

    Segments segments = ClassifyBytes(text);
    // Bridging comes first: two texts of two bytes around a lone byte become a text of five, long
    // enough for the next pass. The byte pass would otherwise take all five.
    BridgeLoneBytes(segments);
    AbsorbNeighbours(segments, [](const Pdf417Segment& segment, const Pdf417Segment& neighbour) {
        return segment.IsLongText() && (neighbour.IsText() || neighbour.IsLoneByte());
    });
    AbsorbNeighbours(segments, [](const Pdf417Segment& segment, const Pdf417Segment& neighbour) {
        return segment.IsBytes() && (neighbour.IsBytes() || neighbour.IsShortText());
    });
    return segments;
}

// Appends, as `count` base-900 codewords, the number `lead` followed by `digits` in base `radix`.
void AppendInBase900(std::vector<int>& codewords, std::size_t count, int lead, std::string_view digits, int radix,
                     char zero)
{
    // Horner's scheme on a number held in base-900 places, highest first. "123456" with lead 1 is
    // 1123456 and gives 1, 348, 256. `count` must suffice, for a carry out of the top place is
    // dropped.
    std::vector<int> number(count);
    number.back() = lead;
    for (const char digit : digits)
    {
        int carry = ByteValue(digit) - zero;
        for (auto place = number.rbegin(); place != number.rend(); ++place)
        {
            carry += *place * radix;
            *place = carry % kCodewordBase;
            carry /= kCodewordBase;
        }
    }
    codewords.insert(codewords.end(), number.begin(), number.end());
}

void CompactDigits(std::string_view digits, std::vector<int>& codewords)
{
    codewords.push_back(kLatchNumeric);
    for (std::size_t start = 0; start < digits.size(); start += kDigitsPerGroup)
    {
        const std::string_view group = digits.substr(start, kDigitsPerGroup);
        // The leading 1 preserves leading zeros: "007" becomes 1007, hence 1, 107.
        AppendInBase900(codewords, group.size() / 3 + 1, 1, group, 10, '0');
    }
}

void CompactBytes(std::string_view bytes, std::vector<int>& codewords)
{
    // Eight bytes give 901, five codewords for the first six bytes and one for each of the last
    // two. The other latch marks a length that leaves no such rest.
    codewords.push_back(bytes.size() % kBytesPerGroup == 0 ? kLatchByteGroups : kLatchBytes);
    for (; bytes.size() >= kBytesPerGroup; bytes.remove_prefix(kBytesPerGroup))
        AppendInBase900(codewords, kCodewordsPerByteGroup, 0, bytes.substr(0, kBytesPerGroup), 256, '\0');
    for (const char byte : bytes)
        codewords.push_back(ByteValue(byte));
}

// Text compaction: four sub-modes of 30 values each, two values to a codeword.
class TextCompactor
{
public:
    explicit TextCompactor(std::vector<int>& codewords) : m_codewords(codewords) {}

    void Compact(std::string_view text)
    {
        for (; !text.empty(); text.remove_prefix(1))
        {
            if (IsTextByte(text.front()))
                PutCharacter(text);
            else
                PutShiftedByte(text.front());
        }
        FillCodeword();
    }

private:
    // A sub-mode is named by its characters, in the order of their values. '\1' holds the place of a latch.
    static constexpr std::string_view kAlpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
    static constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz ";
    static constexpr std::string_view kMixed = "0123456789&\r\t,:#-.$/+%*=^\1 ";
    static constexpr std::string_view kPunctuation = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";

    static constexpr int kValuesPerSubMode = 30;
    static constexpr int kMixedToPunctuation = 25;
    // A value's meaning depends on the current sub-mode: 27 latches to lower from alpha or mixed,
    // but in lower it shifts to alpha for one character.
    static constexpr int kToLower = 27;
    static constexpr int kShiftLowerToAlpha = 27;
    static constexpr int kToMixed = 28;
    static constexpr int kMixedToAlpha = 28;
    static constexpr int kShiftToPunctuation = 29;
    static constexpr int kPunctuationToAlpha = 29;
    static constexpr int kPad = 29;

    static bool Holds(std::string_view subMode, char character)
    {
        // The text test keeps the placeholder '\1' from matching.
        return IsTextByte(character) && subMode.find(character) != std::string_view::npos;
    }

    // Three characters in a row pay for a latch where a shift would do.
    static bool StartsRun(std::string_view subMode, std::string_view rest)
    {
        return rest.size() >= 3 && Holds(subMode, rest[1]) && Holds(subMode, rest[2]);
    }

    void PutCharacter(std::string_view rest)
    {
        const char character = rest.front();
        // Punctuation has no shifts, only the latch to alpha, so the way to another sub-mode
        // starts there.
        if (m_subMode == kPunctuation && !Holds(kPunctuation, character))
            Latch(kPunctuationToAlpha, kAlpha);
        const std::string_view subMode = Holds(m_subMode, character) ? m_subMode : SwitchFor(rest);
        Put(static_cast<int>(subMode.find(character)));
    }

    // Latches or shifts to a sub-mode that holds the first character and answers it.
    std::string_view SwitchFor(std::string_view rest)
    {
        const char character = rest.front();
        if (Holds(kLower, character))
            return Latch(kToLower, kLower);
        if (Holds(kMixed, character))
            return Latch(kToMixed, kMixed);
        if (Holds(kAlpha, character))
        {
            // Mixed has no shift to alpha, so it latches. From lower, spaces do not count towards
            // the run because lower holds them too.
            const bool latch = m_subMode == kMixed || StartsRun(kAlpha.substr(0, kAlpha.size() - 1), rest);
            return latch ? LatchThroughMixed(kMixedToAlpha, kAlpha) : Shift(kShiftLowerToAlpha, kAlpha);
        }
        // Only punctuation is left. From alpha, "!!!" costs 28, 25 and three values, five in all,
        // against six with shifts.
        return StartsRun(kPunctuation, rest) ? LatchThroughMixed(kMixedToPunctuation, kPunctuation)
                                             : Shift(kShiftToPunctuation, kPunctuation);
    }

    std::string_view Shift(int value, std::string_view subMode)
    {
        Put(value);
        return subMode;
    }

    std::string_view Latch(int value, std::string_view subMode) { return m_subMode = Shift(value, subMode); }

    std::string_view LatchThroughMixed(int value, std::string_view subMode)
    {
        if (m_subMode != kMixed)
            Put(kToMixed);
        return Latch(value, subMode);
    }

    void PutShiftedByte(char byte)
    {
        // The byte shift is a codeword of its own, so a half-filled one must be completed first.
        FillCodeword();
        m_codewords.push_back(kShiftByte);
        m_codewords.push_back(ByteValue(byte));
    }

    void FillCodeword()
    {
        // In punctuation the pad value is read as the latch to alpha, so the recorded sub-mode
        // must follow; in the others it stays as it is.
        if (m_high)
            Latch(kPad, m_subMode == kPunctuation ? kAlpha : m_subMode);
    }

    void Put(int value)
    {
        if (m_high)
        {
            // "PDF" has the values 15, 3 and 5: the first codeword is 15 * 30 + 3 = 453, the
            // second, with the pad, 5 * 30 + 29 = 179.
            m_codewords.push_back(*m_high * kValuesPerSubMode + value);
            m_high.reset();
        }
        else
            m_high = value;
    }

    std::vector<int>& m_codewords;
    std::string_view m_subMode = kAlpha;
    std::optional<int> m_high;
};
}

std::vector<int> CompactPdf417(std::string_view text)
{
    std::vector<int> codewords;
    for (const Pdf417Segment& segment : CutIntoSegments(text))
    {
        const std::string_view bytes = text.substr(segment.Start, segment.Length());
        switch (segment.Kind)
        {
        case Compaction::Text:
            // A symbol starts in text compaction, so a leading text needs no latch. Each new
            // TextCompactor starts in alpha, as the latch demands.
            if (segment.Start > 0)
                codewords.push_back(kLatchText);
            TextCompactor(codewords).Compact(bytes);
            break;
        case Compaction::Numeric: CompactDigits(bytes, codewords); break;
        case Compaction::Byte: CompactBytes(bytes, codewords); break;
        }
    }
    return codewords;
}
}
