// The table and encoders of the Code 128 family.
#include "support/barcode/Code128.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "support/barcode/ByteClasses.h"
#include "support/barcode/EanUpc.h"

namespace ZERudov
{
namespace
{
// The index is the symbol value, 0 to 105, and the last three entries are the start characters. An
// entry has three bars and three spaces, eleven modules in all, so it ends with a space and the
// next one can begin with a bar.
constexpr std::string_view kSizes[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};
// The seventh size is a closing bar, since nothing follows that would end the last space.
constexpr std::string_view kStop = "2331112";

// So 100 switches to set B and 99 to set C.
constexpr int kCodeA = 101; // Code B and Code C count down from it.
constexpr int kFnc1 = 102;
// So 104 starts in set B and 105 in set C.
constexpr int kStartA = 103; // Start B and Start C count up from it.
constexpr std::size_t kCheckModulus = 103;
constexpr std::size_t kMinDigitRun = 4;

// Set A runs from space to '_' as 0 to 63 and then holds the control characters, so a tab (9)
// becomes 73. Set B runs from space to 127 as 0 to 95. Set C never gets here, because Write
// handles its pairs itself.
int ValueInSet(char byte, Code128Set set)
{
    constexpr int kFirstControlValue = 64;
    const int code = ByteValue(byte);
    if (code < ' ')
        return set == Code128Set::A ? code + kFirstControlValue : 0;
    return code <= (set == Code128Set::A ? '_' : 127) ? code - ' ' : 0;
}

class Code128Writer
{
public:
    // The first call writes a start character and later ones a switch, but only when the set
    // changes. It must come before any other value, because Pattern takes the first value for the
    // start.
    void Select(Code128Set set)
    {
        if (m_set != set)
            m_values.push_back(m_set ? kCodeA - static_cast<int>(set) : kStartA + static_cast<int>(set));
        m_set = set;
    }

    void WriteFnc1() { m_values.push_back(kFnc1); }

    // In set C, "12345" gives 12 and 34, then the switch 100 and '5' as 21 in set B. A pair that
    // is not two digits becomes 0.
    void Write(std::string_view text, Code128Set set)
    {
        if (set == Code128Set::C)
        {
            for (; text.size() >= 2; text.remove_prefix(2))
            {
                Select(set);
                const bool isNumber = IsDigitByte(text[0]) && IsDigitByte(text[1]);
                m_values.push_back(isNumber ? (text[0] - '0') * 10 + (text[1] - '0') : 0);
            }
            set = Code128Set::B;
        }
        for (const char byte : text)
        {
            Select(set);
            m_values.push_back(ValueInSet(byte, set));
        }
    }

    std::string Pattern() const
    {
        std::string sizes;
        std::size_t check = 0;
        for (std::size_t position = 0; position < m_values.size(); ++position)
        {
            sizes += kSizes[m_values[position]];
            // The start character and the value after it both have weight 1. "A" in set B gives
            // 104 + 1 * 33 = 137, and 137 % 103 = 34 is the check value.
            check += std::max<std::size_t>(position, 1) * m_values[position];
        }
        return WidthsToElements(sizes.append(kSizes[check % kCheckModulus]).append(kStop));
    }

private:
    std::vector<int> m_values;
    std::optional<Code128Set> m_set;
};
}

LinearSymbol EncodeCode128(std::string text, Code128Set set, bool padToPairs)
{
    if (set == Code128Set::C && padToPairs)
        text.insert(0, text.size() % 2, '0');
    Code128Writer writer;
    writer.Select(set);
    writer.Write(text, set);
    return {writer.Pattern(), text};
}

LinearSymbol EncodeCode128Auto(const std::string& text)
{
    Code128Writer writer;
    for (std::string_view rest = text; !rest.empty();)
    {
        const std::size_t digits = std::ranges::find_if_not(rest, IsDigitByte) - rest.begin();
        // Set C leaves an odd digit over at the end of a run; after other characters, the final run gives up its first.
        const bool givesUpFirst = digits % 2 == 1 && digits == rest.size() && digits < text.size();
        // In "A12345" the '1' goes to set B and "2345" to set C, which saves a switch back for the
        // '5'. "12345" alone starts in set C and ends in set B.
        const bool inSetC = digits >= kMinDigitRun && !givesUpFirst;
        const std::size_t length = inSetC ? digits : 1;
        writer.Write(rest.substr(0, length), inSetC ? Code128Set::C : Code128Set::B);
        rest.remove_prefix(length);
    }
    return {writer.Pattern(), text};
}

LinearSymbol EncodeEan128(const std::string& text, Code128Set set, bool checkSum)
{
    // The check digit joins the text before encoding, so thirteen digits become fourteen and fill
    // whole pairs in set C.
    const std::string checked = checkSum ? EanCheckDigit(text) : text;
    Code128Writer writer;
    writer.Select(set);
    writer.WriteFnc1();
    writer.Write(checked, set);
    return {writer.Pattern(), checked};
}
}
