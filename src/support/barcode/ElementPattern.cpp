// The meaning and the widths of the element codes.
#include "support/barcode/ElementPattern.h"

#include <algorithm>

#include "support/barcode/BarcodeBaseImpl.h"

namespace ZERudov
{
namespace
{
// The code of the narrowest element of each kind, in the order of ElementKind.
constexpr std::string_view kFirstCodes = "05AE";

// Wider than any box, and small enough for the widths to stay integers.
constexpr double kHugeRatio = 1e6;

char FirstCode(ElementKind kind)
{
    return kFirstCodes[static_cast<std::size_t>(kind)];
}

ElementWidths WidthsForRatio(double ratio, double least, double most)
{
    // Written so that a ratio that is not a number fails the comparison and gives `least`.
    ratio = ratio >= least ? std::min(ratio, most) : least;
    // Fractions are cut off: a ratio of 2.5 gives the widths 1, 2, 3 and 5.
    return {1, static_cast<int>(ratio), static_cast<int>(1.5 * ratio), static_cast<int>(2 * ratio)};
}
}

ElementWidths SetupElementWidths(const CBarcodeBaseImpl& barcode)
{
    using enum QVBarcodeType;
    switch (barcode.BarcodeType)
    {
    case Code25_Interleaved:
    case Code25_Industrial:
    case Code39:
    case Code39Extended:
    case CodeCodabar: return WidthsForRatio(barcode.BarRatio, 2.0, 3.0);
    case Code25_Matrix: return WidthsForRatio(barcode.BarRatio, 2.25, 3.0);
    case CodeMSI: return WidthsForRatio(barcode.BarRatio, 2.0, kHugeRatio);
    case CodePostNet: return WidthsForRatio(barcode.BarRatio, 1.0, kHugeRatio);
    // Here the sizes are true module counts, so BarRatio has no effect.
    default: return {1, 2, 3, 4};
    }
}

ElementKind KindOfElement(char code)
{
    // Finds the last first code that is not above `code`, which needs kFirstCodes in ascending
    // order. For '6' that is '5', a bar. `code` must not lie below '0'.
    return static_cast<ElementKind>(std::ranges::upper_bound(kFirstCodes, code) - kFirstCodes.begin() - 1);
}

int ElementWidth(const ElementWidths& widths, char code)
{
    return widths[code - FirstCode(KindOfElement(code))];
}

long long PatternWidth(const ElementWidths& widths, std::string_view pattern)
{
    // With a huge ratio a long pattern can exceed the range of int.
    long long modules = 0;
    for (const char code : pattern)
        modules += ElementWidth(widths, code);
    return modules;
}

// "212" becomes "606". The kind depends on the position in `sizes`, so the parts of a symbol must
// be joined before the call.
std::string WidthsToElements(std::string_view sizes, bool startWithBar, ElementKind bar)
{
    std::string pattern;
    bool isBar = startWithBar;
    for (const char size : sizes)
    {
        pattern += static_cast<char>(FirstCode(isBar ? bar : ElementKind::Space) + size - '1');
        isBar = !isBar;
    }
    return pattern;
}
}
