// The tables and encoders of the 2 of 5 family, MSI, PostNet and Codabar.
#include "support/barcode/NumericCodes.h"

namespace ZERudov
{
namespace
{
// 1 is a narrow element and 2 a wide one.
constexpr std::string_view kTwoOfFive[] = {"11221", "21112", "12112", "22111", "11212",
                                           "21211", "12211", "11122", "21121", "12121"};

// A character's position here is its index in kCodabarSizes, so the two must keep the same order
// and length.
constexpr std::string_view kCodabarSet = "0123456789-$:/.+ABCD";
constexpr std::string_view kCodabarSizes[] = {
    "1111122", "1111221", "1112112", "2211111", "1121121", "2111121", "1211112", "1211211", "1221111", "2112111",
    "1112211", "1122111", "2111212", "2121112", "2121211", "1121212", "1122121", "1212112", "1112122", "1112221"};

// Element codes: five full or short bars.
constexpr std::string_view kPostNetBars[] = {"55AAA", "AAA55", "AA5A5", "AA55A", "A5AA5",
                                             "A5A5A", "A55AA", "5AAA5", "5AA5A", "5A5AA"};

// Bars take their widths from the first string and spaces from the second: "11221" and "21112"
// give "1211212112". The second must be at least as long as the first.
std::string Interleave(std::string_view barSizes, std::string_view spaceSizes)
{
    std::string sizes;
    for (std::size_t i = 0; i < barSizes.size(); ++i)
        sizes.append({barSizes[i], spaceSizes[i]});
    return WidthsToElements(sizes);
}

// Doubling the number that every other digit forms gives the same digit sum as doubling those digits one by one.
char MsiCheckDigit(std::string_view digits)
{
    int sum = 0;
    bool doubled = true;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, doubled = !doubled)
    {
        // Counting starts at the last digit, which is doubled. For "1234" the terms are 8, 3, 4
        // and 1; their sum ends in 6, so the check digit is 4.
        const int value = (*digit - '0') * (doubled ? 2 : 1);
        sum = (sum + value / 10 + value % 10) % 10;
    }
    return static_cast<char>('0' + (10 - sum) % 10);
}
}

LinearSymbol EncodeInterleaved25(std::string digits)
{
    // The loop below takes digits in pairs, the first as bars and the second as spaces; without
    // the zero, the 3 of "123" would have no partner.
    digits.insert(0, digits.size() % 2, '0');
    std::string pattern = "5050";
    for (std::size_t i = 0; i < digits.size(); i += 2)
        pattern += Interleave(kTwoOfFive[digits[i] - '0'], kTwoOfFive[digits[i + 1] - '0']);
    return {pattern + "605", digits};
}

LinearSymbol EncodeIndustrial25(const std::string& digits)
{
    std::string pattern = "606050";
    for (const char digit : digits)
        pattern += Interleave(kTwoOfFive[digit - '0'], "11111");
    return {pattern + "605060", digits};
}

LinearSymbol EncodeMatrix25(const std::string& digits)
{
    std::string pattern = "705050";
    // Bars and spaces both carry data here, five elements to a digit, so a narrow space must part
    // each digit from what follows.
    for (const char digit : digits)
        pattern += WidthsToElements(kTwoOfFive[digit - '0']) + '0';
    return {pattern + "70505", digits};
}

LinearSymbol EncodeMsi(const std::string& digits)
{
    std::string pattern = "60";
    for (const char digit : digits + MsiCheckDigit(digits))
    {
        // The four bits go out highest first, a 1 as wide bar and narrow space, a 0 as narrow bar
        // and wide space: 5 becomes "51605160".
        for (int bit = 0b1000; bit != 0; bit >>= 1)
            pattern += (digit - '0') & bit ? "60" : "51";
    }
    return {pattern + "515", digits};
}

LinearSymbol EncodePostNet(const std::string& digits)
{
    std::string pattern = "51";
    for (const char digit : digits)
    {
        for (const char bar : kPostNetBars[digit - '0'])
            pattern.append({bar, '1'});
    }
    return {pattern + "5", digits};
}

LinearSymbol EncodeCodabar(const std::string& text)
{
    std::string pattern;
    for (const char character : 'A' + text + 'B')
    {
        if (const std::size_t index = kCodabarSet.find(character); index != kCodabarSet.npos)
            pattern += WidthsToElements(kCodabarSizes[index]) + '0';
    }
    // Drops the gap after the stop character. The pattern cannot be empty here, since the added A
    // and B are both in the set.
    pattern.pop_back();
    return {pattern, text};
}
}
