// Places the caption of a barcode: as one text, or digit by digit between the guard bars of EAN and UPC.
#include "support/barcode/BarcodeCaption.h"

#include <algorithm>

#include "support/draw/DrawScopes.h"
#include "support/draw/OleFont.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
using enum QVBarcodeType;

// Centres each character in its equal share of the span.
void DrawBarcodeDigits(CDrawDevice& device, std::wstring_view digits, int left, int right, int y)
{
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i)
    {
        const std::wstring_view digit = digits.substr(i, 1);
        // Both edges of a share are computed from the whole span, so rounding does not add up from
        // digit to digit. Six digits over 0 to 100 give the first share 0 to 16 with centre 8, the
        // second 16 to 33 with centre 24, and the last ends exactly at 100.
        const int centre = (left + (right - left) * i / count + left + (right - left) * (i + 1) / count) / 2;
        device.DrawTextAt(digit, centre - MeasureText(digit).cx / 2, y);
    }
}

// UPC writes its number system and its check digit smaller, outside the bars.
class SmallDigits
{
public:
    SmallDigits(CDrawDevice& device, IFont* font, int bottom)
        : m_device(device),
          m_font(device, font ? GetFontSizePoints(*font) * kRelativeSize : 0.0),
          m_measureFont(device.CurrentFont()),
          m_bottom(bottom)
    {
    }

    void Draw(std::wstring_view digit, int x) const { m_device.DrawTextAt(digit, x, m_bottom - MeasureText(digit).cy); }

private:
    static constexpr double kRelativeSize = 0.77;

    CDrawDevice& m_device;
    // Members are initialised in this order: the resized font has to be on the device before the
    // next member takes the device's current font for measuring.
    ResizedFontScope m_font;
    MeasureFontScope m_measureFont;
    int m_bottom;
};

QVTextAlign CaptionTextAlign(QVStringAlignment alignment)
{
    if (alignment == QVStringAlignment::Near)
        return QVTextAlign::MiddleLeft;
    return alignment == QVStringAlignment::Far ? QVTextAlign::MiddleRight : QVTextAlign::MiddleCenter;
}
}

bool RunsHorizontally(QVBarcodeDirection direction)
{
    return direction == QVBarcodeDirection::LeftToRight || direction == QVBarcodeDirection::RightToLeft;
}

int AlignedOffset(QVStringAlignment alignment, int slack)
{
    if (alignment == QVStringAlignment::Near)
        return 0;
    // Of a slack of 30, Near leaves 0 before the item, Far 30 and any other value 15.
    return alignment == QVStringAlignment::Far ? slack : slack / 2;
}

CaptionMargins CaptionGuardExtension(QVBarcodeType type, const BarcodeCaption& caption, int scale)
{
    const auto tenthsOfCharacter = [&](int tenths) {
        // Multiplies before dividing to keep the fractions of an average character. Thirteen
        // characters 130 wide give EAN-13 a margin of 15 at scale 1 and 90 at scale 6. The text
        // must not be empty; a caption with zero extent yields no margin.
        return caption.Extent.cx * tenths * scale / static_cast<int>(caption.Text.size()) / 10;
    };
    if (type == CodeEAN13)
        return {tenthsOfCharacter(15), 0};
    if (type == CodeUPC_A || type == CodeUPC_E0 || type == CodeUPC_E1)
        return {tenthsOfCharacter(12), tenthsOfCharacter(12)};
    return {};
}

bool HasInlineCaption(const CBarcodeBaseImpl& barcode)
{
    // The comparison needs the EAN and UPC types to be neighbours in the enumeration.
    // DrawInlineCaption takes whichever of them it does not name for UPC-E.
    return barcode.BarcodeType >= CodeEAN8 && barcode.BarcodeType <= CodeUPC_E1 &&
           barcode.Direction == QVBarcodeDirection::LeftToRight && barcode.CaptionPosition == QVCaptionPosition::Below;
}

void DrawInlineCaption(CDrawDevice& device, QVBarcodeType type, const BarcodeCaption& caption, int barsLeft,
                       int moduleWidth, IFont* font)
{
    // The positions below presume the full digit count of each type, and substr throws when it
    // starts beyond the end. RenderBarcode therefore comes here only if the caption kept the
    // length of the encoded text.
    const std::wstring_view text = caption.Text;
    const CaptionMargins margins = CaptionGuardExtension(type, caption, 1);
    // Turns modules into logical units, multiplying first: 4 modules of width 9 make 36 / 6 = 6.
    const auto modules = [&](int count) { return count * moduleWidth / kFineModeFactor; };
    const auto drawGroup = [&](std::wstring_view digits, int offset, int moduleCount) {
        const int left = barsLeft + offset;
        DrawBarcodeDigits(device, digits, left, left + modules(moduleCount), caption.Box.top);
    };

    if (type == CodeEAN8)
    {
        // A digit is 7 modules wide, so four take 28. The second group starts after the guard of
        // 3, the first 28 and the centre guard of 5.
        drawGroup(text.substr(0, 4), modules(4), 28);
        drawGroup(text.substr(4), modules(36), 27);
    }
    else if (type == CodeEAN13)
    {
        // The first digit of EAN-13 has no bars of its own; the parity of the left half carries
        // it. It therefore stands in the left margin.
        device.DrawTextAt(text.substr(0, 1), barsLeft - margins.Left, caption.Box.top);
        drawGroup(text.substr(1, 6), modules(4), 42);
        drawGroup(text.substr(7), modules(50), 41);
    }
    else if (type == CodeUPC_A)
    {
        drawGroup(text.substr(1, 5), modules(11), 35);
        drawGroup(text.substr(6, 5), modules(11) + modules(35) + modules(5), 35);
        const SmallDigits outer(device, font, caption.Box.bottom);
        const std::wstring_view check = text.substr(11);
        outer.Draw(text.substr(0, 1), barsLeft - margins.Left);
        // The check digit ends at the outer edge of its margin but keeps at least 2 units from the
        // bars. With a margin of 12, a digit 8 wide starts 4 units away and one 11 wide starts 2
        // away.
        outer.Draw(check, barsLeft + modules(95) + std::max<int>(2, margins.Right - MeasureText(check).cx));
    }
    else
    {
        drawGroup(text.substr(0, 6), modules(4), 42);
        const SmallDigits outer(device, font, caption.Box.bottom);
        const std::wstring_view check = text.substr(6);
        // The text holds six digits and the check digit; the number system follows from the type
        // alone.
        outer.Draw(type == CodeUPC_E0 ? L"0" : L"1", barsLeft - margins.Left);
        outer.Draw(check, barsLeft + modules(52) - MeasureText(check).cx + margins.Right);
    }
}

void DrawPlainCaption(CDrawDevice& device, const CBarcodeBaseImpl& barcode, const BarcodeCaption& caption,
                      int symbolLength)
{
    const RECT& strip = caption.Box;
    if (RunsHorizontally(barcode.Direction))
    {
        // Uses the same alignment as the bars, so the caption's span coincides with the symbol's.
        const int left = strip.left + AlignedOffset(barcode.Alignment, RectWidth(strip) - symbolLength);
        DrawAlignedText(device, caption.Text, {left, strip.top, left + symbolLength, strip.bottom},
                        CaptionTextAlign(barcode.CaptionAlignment));
        return;
    }
    constexpr double kDownwards = 270.0;
    // A square code measures its length across the strip.
    symbolLength = std::min(symbolLength, RectHeight(strip));
    const int top = strip.top + AlignedOffset(barcode.Alignment, RectHeight(strip) - symbolLength);
    // A caption longer than the symbol makes the slack negative; centred, it then sticks out
    // equally at both ends.
    const int y = top + AlignedOffset(barcode.CaptionAlignment, symbolLength - caption.Extent.cx);
    // Text running downwards has the tops of its characters on the right, so it hangs from the
    // strip's right edge.
    device.TextOutRotated(caption.Text, strip.right, y, kDownwards);
}
}
