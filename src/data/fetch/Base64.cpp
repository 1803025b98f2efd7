// Recognises and decodes Base64.
#include "data/fetch/Base64.h"

#include <algorithm>
#include <string_view>

namespace ZERudov
{
bool LooksLikeBase64(std::span<const std::uint8_t> bytes)
{
    constexpr size_t kLongestPadding = 2;
    constexpr size_t kMostExamined = 64;
    // The last two bytes may be padding and are left out: of "QUI=" only "QU" is examined, and an
    // input of two bytes or fewer is refused.
    return bytes.size() > kLongestPadding &&
           std::ranges::all_of(bytes.first(std::min(bytes.size() - kLongestPadding, kMostExamined)), IsBase64Char);
}

std::vector<std::uint8_t> DecodeBase64Leniently(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerCharacter = 6;

    std::vector<std::uint8_t> decoded;
    size_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t c : bytes)
    {
        const size_t value = kAlphabet.find(static_cast<char>(c));
        if (value == kAlphabet.npos)
            continue;
        bits = bits << kBitsPerCharacter | value;
        bitCount += kBitsPerCharacter;
        if (bitCount >= CHAR_BIT)
        {
            bitCount -= CHAR_BIT;
            // For "QUI=" the values are 16, 20 and 8: twelve bits give 0x41 and leave four, the
            // next six give 0x42 and leave two, which are dropped. Older bits stay in `bits`, but
            // the cast keeps the low eight.
            decoded.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return decoded;
}
}
