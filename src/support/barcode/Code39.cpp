// The tables and encoders of Code 39 and Code 93.
#include "support/barcode/Code39.h"

#include <vector>

#include "support/barcode/ByteClasses.h"

namespace ZERudov
{
namespace
{
// Both sets are in the order of the characters' values.
constexpr std::string_view kCode93Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}";
// Code 39 lacks the last four characters, and the size of this set, 43, is also the modulus of its
// check value.
constexpr std::string_view kCode39Set = kCode93Set.substr(0, 43);

// Stands at both ends of the symbol. It has no place in the set, so no character of the text can
// produce it.
constexpr std::string_view kCode39Frame = "121121211";
// Nine elements for each value, five bars and four spaces, of which three are wide ('2').
constexpr std::string_view kCode39Sizes[] = {
    "111221211", "211211112", "112211112", "212211111", "111221112", "211221111", "112221111", "111211212", "211211211",
    "112211211", "211112112", "112112112", "212112111", "111122112", "211122111", "112122111", "111112212", "211112211",
    "112112211", "111122211", "211111122", "112111122", "212111121", "111121122", "211121121", "112121121", "111111222",
    "211111221", "112111221", "111121221", "221111112", "122111112", "222111111", "121121112", "221121111", "122121111",
    "121111212", "221111211", "122111211", "121212111", "121211121", "121112121", "111212121"};

constexpr std::string_view kCode93Start = "111141";
constexpr std::string_view kCode93Stop = "1111411";
// Six elements and nine modules for each value. An entry ends with a space, so unlike Code 39 no
// gap is needed between characters.
constexpr std::string_view kCode93Sizes[] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211"};

// The characters First to Last are written as a shift and the letters from Letter on.
struct ShiftedRange
{
    // Both ends belong to the range. They are integers because they are compared with the byte's
    // value from 0 to 255.
    int First;
    int Last;
    char Shift;
    char Letter;
};

// The two strings run in parallel: a shift found in the first is replaced by the character at the
// same place in the second.
constexpr std::string_view kCode39Shifts = "$%/+";
constexpr std::string_view kCode93Shifts = "[]{}";
// Space, digits and capital letters are in no range and stand for themselves. '-' and '.' lie
// between '!' and '/', so they become pairs although the basic set has them.
constexpr ShiftedRange kFullAscii[] = {{0, 0, '%', 'U'},     {1, 26, '$', 'A'},    {27, 31, '%', 'A'},
                                       {'!', '/', '/', 'A'}, {':', ':', '/', 'Z'}, {';', '?', '%', 'F'},
                                       {'@', '@', '%', 'V'}, {'[', '_', '%', 'K'}, {'`', '`', '%', 'W'},
                                       {'a', 'z', '+', 'A'}, {'{', 127, '%', 'P'}};

// With the Code 39 shifts 'a' becomes "+A", with those of Code 93 "}A". '?' is the fifth character
// from ';' and so becomes "%J". A byte above 127 gives an empty string and drops out of the
// symbol.
std::string FullAsciiForm(char byte, std::string_view shifts)
{
    const int code = ByteValue(byte);
    for (const ShiftedRange& range : kFullAscii)
    {
        if (code >= range.First && code <= range.Last)
            return {shifts[kCode39Shifts.find(range.Shift)], static_cast<char>(range.Letter + code - range.First)};
    }
    return code <= 127 ? std::string{byte} : std::string();
}

// Characters outside `set` are left out, so they count neither in the symbol nor in the check
// values.
std::vector<std::size_t> ValuesIn(std::string_view set, std::string_view text)
{
    std::vector<std::size_t> values;
    for (const char character : text)
    {
        if (const std::size_t value = set.find(character); value != set.npos)
            values.push_back(value);
    }
    return values;
}

// The weights rise from 1 at the right end to `highestWeight` and start again.
void AppendCheckValue(std::vector<std::size_t>& values, std::size_t highestWeight, std::size_t modulus)
{
    // For "AB" (10, 11) in Code 39 the highest weight is 1, so the plain sum 21 is the check
    // value. In Code 93 the first check value is 11 * 1 + 10 * 2 = 31.
    std::size_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += values[values.size() - 1 - i] * (i % highestWeight + 1);
    values.push_back(sum % modulus);
}
}

LinearSymbol EncodeCode39(const std::string& text, bool checkSum)
{
    std::vector<std::size_t> values = ValuesIn(kCode39Set, text);
    if (checkSum)
        AppendCheckValue(values, 1, kCode39Set.size());

    // A character begins and ends with a bar, so a narrow space must part it from the next.
    // Without it the alternation in WidthsToElements would swap bars and spaces in the following
    // character.
    constexpr char kGap = '1';
    std::string sizes = std::string(kCode39Frame) + kGap;
    for (const std::size_t value : values)
        sizes.append(kCode39Sizes[value]) += kGap;
    return {WidthsToElements(sizes.append(kCode39Frame)), text};
}

LinearSymbol EncodeCode39Extended(const std::string& text, bool checkSum)
{
    std::string pairs;
    for (const char byte : text)
        pairs += FullAsciiForm(byte, kCode39Shifts);
    // The check value is computed over the pairs, not over the typed characters.
    return EncodeCode39(pairs, checkSum);
}

LinearSymbol EncodeCode93(const std::string& text)
{
    constexpr std::size_t kHighestWeightOfC = 20;
    constexpr std::size_t kHighestWeightOfK = 15;
    std::vector<std::size_t> values = ValuesIn(kCode93Set, text);
    // The order matters, because the second check value also covers the first. "AB" gives 31, then
    // 31 * 1 + 11 * 2 + 10 * 3 = 83, and 83 % 47 = 36.
    AppendCheckValue(values, kHighestWeightOfC, kCode93Set.size());
    AppendCheckValue(values, kHighestWeightOfK, kCode93Set.size());

    std::string sizes(kCode93Start);
    for (const std::size_t value : values)
        sizes += kCode93Sizes[value];
    return {WidthsToElements(sizes.append(kCode93Stop)), text};
}

LinearSymbol EncodeCode93Extended(const std::string& text)
{
    // Code 93 has shifts of its own, so the four characters that shift in Code 39 stand for themselves.
    std::string pairs;
    // A typed '[' is not one of the four. It becomes the pair "]K" and cannot be mistaken for a
    // shift.
    for (const char byte : text)
        pairs +=
            kCode39Shifts.find(byte) != kCode39Shifts.npos ? std::string{byte} : FullAsciiForm(byte, kCode93Shifts);
    // Only the pattern is taken over, so the caption shows the typed text instead of the pairs.
    return {EncodeCode93(pairs).Pattern, text};
}
}
