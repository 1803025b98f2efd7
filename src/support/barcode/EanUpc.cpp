// The tables, check digits and encoders of EAN and UPC.
#include "support/barcode/EanUpc.h"

#include <algorithm>

#include "support/barcode/ByteClasses.h"

namespace ZERudov
{
namespace
{
// Set A starts these sizes with a space and set C with a bar; set B is set C read backwards.
constexpr std::string_view kDigitSizes[] = {"3211", "2221", "2122", "1411", "1132",
                                            "1231", "1114", "1312", "1213", "3112"};

// Indexed by the first of the thirteen digits. That digit has no bars of its own; the mix of sets
// A and B in the left half tells it.
constexpr std::string_view kEan13Sets[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                           "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Indexed by the check digit, which is likewise not drawn. EncodeSupp5 uses the same rows without
// their first letter.
constexpr std::string_view kUpcESets[] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                          "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
constexpr std::string_view kSupp2Sets[] = {"AA", "AB", "BA", "BB"};

// The guards are made of long bars ('E') and narrow spaces ('0').
constexpr char kEdgeGuard[] = "E0E";
// Begins and ends with a space, because the left half ends with a bar and the right half begins
// with one.
constexpr char kCentreGuard[] = "0E0E0";
constexpr char kUpcEEndGuard[] = "0E0E0E";
constexpr char kAddOnStart[] = "506";
constexpr char kAddOnSeparator[] = "05";

// `digit` must be '0' to '9', as it indexes the table. The digit 1 is "1615" in set A, "6160" in
// set C and "0616" in set B. Reversing the finished codes is enough, since a code carries its own
// kind.
std::string DigitPattern(char digit, char set, ElementKind bar = ElementKind::Bar)
{
    std::string pattern = WidthsToElements(kDigitSizes[digit - '0'], set != 'A', bar);
    if (set == 'B')
        std::ranges::reverse(pattern);
    return pattern;
}

// One digit for each letter of `sets`.
std::string DigitsPattern(std::string_view digits, std::string_view sets, std::string_view separator = {})
{
    std::string pattern;
    // The length of `sets` decides how many digits are drawn, so callers may pass a longer text
    // but not a shorter one.
    for (std::size_t i = 0; i < sets.size(); ++i)
        pattern.append(i > 0 ? separator : "").append(DigitPattern(digits[i], sets[i]));
    return pattern;
}

std::string Guarded(const std::string& leftHalf, const std::string& rightHalf)
{
    return kEdgeGuard + leftHalf + kCentreGuard + rightHalf + kEdgeGuard;
}

// With `checkSum` a typed check digit is cut off and computed anew: eight digits for EAN-8 are
// first cut to seven.
std::string FitWithCheckDigit(std::string_view digits, std::size_t count, bool checkSum)
{
    return checkSum ? EanCheckDigit(FitDigits(digits, count - 1)) : FitDigits(digits, count);
}

// The last of the six digits says where the zeros were left out.
std::string ExpandToUpcA(const std::string& digits, char numberSystem)
{
    // The result has eleven digits. With number system '0', "123450" becomes "01200000345",
    // "123453" becomes "01230000045" and "123457" becomes "01234500007".
    const char last = digits[5];
    if (last <= '2')
        return numberSystem + digits.substr(0, 2) + last + "0000" + digits.substr(2, 3);
    if (last <= '4')
        return numberSystem + digits.substr(0, 5).insert(last - '0', "00000");
    return numberSystem + digits.substr(0, 5) + "0000" + last;
}

LinearSymbol AddOn(const std::string& digits, std::string_view sets, bool checkSum)
{
    return {kAddOnStart + DigitsPattern(digits, sets, kAddOnSeparator), checkSum ? Supp5CheckDigit(digits) : digits};
}
}

std::string FitDigits(std::string_view digits, std::size_t count)
{
    digits = digits.substr(0, count);
    return std::string(count - digits.size(), '0').append(digits);
}

// The weights 3 and 1 alternate from the right, so zeros in front do not change the result.
// "400638133393" sums to 89, which gives the check digit 1. Other characters stay in the text but
// use up no weight.
std::string EanCheckDigit(std::string_view text)
{
    int sum = 0;
    int weight = 3;
    for (auto byte = text.rbegin(); byte != text.rend(); ++byte)
    {
        if (!IsDigitByte(*byte))
            continue;
        sum = (sum + (*byte - '0') * weight) % 10;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer modulo turns the 10 that a sum of 0 gives into '0'.
    return std::string(text) + static_cast<char>('0' + (10 - sum) % 10);
}

// The weights 3 and 9 alternate from the left, and the last digit of the sum is used directly.
// "12345" gives 3 + 18 + 9 + 36 + 15 = 81, so 1.
std::string Supp5CheckDigit(std::string_view digits)
{
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i)
        sum = (sum + (digits[i] - '0') * (i % 2 == 0 ? 3 : 9)) % 10;
    return std::string(digits) + static_cast<char>('0' + sum);
}

LinearSymbol EncodeEan8(std::string_view digits, bool checkSum)
{
    const std::string text = FitWithCheckDigit(digits, 8, checkSum);
    return {Guarded(DigitsPattern(text, "AAAA"), DigitsPattern(text.substr(4), "CCCC")), text};
}

LinearSymbol EncodeEan13(std::string_view digits, bool checkSum)
{
    std::string text = FitDigits(digits, 13);
    // Twelve digits were padded to thirteen, so the zero in front goes and the check digit comes
    // at the end.
    if (checkSum && digits.size() != text.size())
        text = EanCheckDigit(text.substr(1));
    const std::string_view leftSets = kEan13Sets[text[0] - '0'];
    return {Guarded(DigitsPattern(text.substr(1), leftSets), DigitsPattern(text.substr(7), "CCCCCC")), text};
}

LinearSymbol EncodeUpcA(std::string_view digits, bool checkSum)
{
    const std::string text = FitWithCheckDigit(digits, 12, checkSum);
    // The first and last digits are drawn with long bars like the guards. The left half is all set
    // A, as in an EAN-13 that starts with 0.
    return {Guarded(DigitPattern(text.front(), 'A', ElementKind::LongBar) + DigitsPattern(text.substr(1), "AAAAA"),
                    DigitsPattern(text.substr(6), "CCCCC") + DigitPattern(text.back(), 'C', ElementKind::LongBar)),
            text};
}

LinearSymbol EncodeUpcE(std::string_view digits, char numberSystem, bool checkSum)
{
    // Six digits, and a seventh as the check digit, which is computed over the expanded number.
    // "123457" in system '0' gets 2 and so the sets "BBAABA".
    std::string text = FitDigits(digits, checkSum ? 6 : 7);
    if (checkSum)
        text += EanCheckDigit(ExpandToUpcA(text, numberSystem)).back();

    std::string sets(kUpcESets[text.back() - '0']);
    // Number system 1 is told by swapping sets A and B.
    if (numberSystem == '1')
        std::ranges::transform(sets, sets.begin(), [](char set) { return set == 'A' ? 'B' : 'A'; });
    return {kEdgeGuard + DigitsPattern(text, sets) + kUpcEEndGuard, text};
}

LinearSymbol EncodeSupp2(std::string_view digits, bool checkSum)
{
    const std::string text = FitDigits(digits, 2);
    // The number modulo 4 picks the sets: "07" gives 3 and so "BB".
    return AddOn(text, kSupp2Sets[std::stoi(text) % std::size(kSupp2Sets)], checkSum);
}

LinearSymbol EncodeSupp5(std::string_view digits, bool checkSum)
{
    const std::string text = FitDigits(digits, 5);
    // "12345" has the check digit 1, whose row "BBABAA" leaves "BABAA" for the five digits.
    return AddOn(text, kUpcESets[Supp5CheckDigit(text).back() - '0'].substr(1), checkSum);
}
}
