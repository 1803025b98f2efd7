// The chart palette and its shading.
#include "support/chart/ChartColors.h"

#include <array>

namespace ZERudov
{
namespace
{
// Picks automatic colours by index and derives lighter and darker shades channel by channel,
// without any state.
constexpr std::array<COLORREF, 20> kPalette = {0x339900, 0x0099FF, 0xFF66CC, 0x33CCCC, 0x99CC00, 0x66CCCC, 0x9933FF,
                                               0x33FF66, 0xFF6633, 0xCCCC00, 0x669999, 0xDDCC99, 0x330099, 0x88CC99,
                                               0xCC0099, 0xDDCC99, 0xCC6633, 0x99FF88, 0x999966, 0xDD99FF};

COLORREF WithEachChannel(COLORREF color, double (*shade)(double))
{
    const auto shaded = [shade](BYTE channel) { return static_cast<BYTE>(shade(channel)); };
    return RGB(shaded(GetRValue(color)), shaded(GetGValue(color)), shaded(GetBValue(color)));
}
}

COLORREF GetPaletteColor(int index)
{
    // The index must not be negative, since % would keep its sign. Index 23 has round 1 and entry
    // 3, so entry 3 is shifted by fixed steps; the remainder by 255 keeps each channel within a
    // byte.
    const int round = index / static_cast<int>(kPalette.size());
    const int entry = index % static_cast<int>(kPalette.size());
    const COLORREF color = kPalette[entry];
    if (round == 0)
        return color;
    return RGB((GetRValue(color) + 73 * entry + 196 * round) % 255,
               (GetGValue(color) + 197 * entry + 120 * round) % 255,
               (GetBValue(color) + 117 * entry + 90 * round) % 255);
}

COLORREF LightenColor(COLORREF color)
{
    // Dark channels gain most: 0 becomes 120, 100 becomes 172 and 255 stays.
    return WithEachChannel(color, [](double channel) { return (255 - channel) / 255.0 * 120.0 + channel; });
}

COLORREF DarkenColor(COLORREF color)
{
    // Bright channels lose most: 255 becomes 225 and 0 stays.
    return WithEachChannel(color, [](double channel) { return channel - channel / 255.0 * 30.0; });
}
}
