// Turns bytes into the data bits of a QR code, choosing a mode for each stretch of the text.
#pragma once

#include <string_view>
#include <vector>

namespace ZERudov
{
// The versions 1 to 9, 10 to 26 and 27 to 40 (classes 0, 1, 2) differ in the widths of their character counts.
constexpr int QrVersionClass(int version)
{
    return (version > 9) + (version > 26);
}

// Mode indicators, character counts and data, without terminator or padding.
std::vector<bool> BuildQrBitStream(std::string_view text, int versionClass, bool shiftJis);
}
