// Lays out a symbol in sixths of a logical unit, so that modules that are not whole pixels keep their proportions.
#include "support/barcode/BarcodeRenderer.h"

#include <algorithm>
#include <optional>

#include "resources/strings/Graphics.h"
#include "support/barcode/BarcodeCaption.h"
#include "support/barcode/DataMatrixEncoder.h"
#include "support/barcode/LinearEncoder.h"
#include "support/barcode/Pdf417Encoder.h"
#include "support/barcode/QrEncoder.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
// Paints a barcode from its text in one pass that starts in RenderBarcode. The text becomes bytes,
// the bytes a bar pattern or a module matrix, and the caption's strip is cut from the rectangle
// before the rest is given to the symbol. SymbolBox takes positions along and across the run and
// turns them into device rectangles, so the painting functions ignore the direction. Symbol sizes
// stay in fine units and are divided by kFineModeFactor only when a caption needs logical ones.
// Each painter opens a FineModeScope before it fills.
constexpr UINT kShiftJisCodePage = 932;
constexpr int kLeastMatrixCaptionGap = 10;

bool IsMatrixType(QVBarcodeType type)
{
    // The matrix types must stay neighbours in the enumeration; DrawMatrixSymbol paints those it
    // does not name as QR codes.
    return type >= QVBarcodeType::PDF417 && type <= QVBarcodeType::DataMatrix;
}

// Far beyond any page, and small enough to be multiplied by the fine-mode factor.
RECT WithinDrawableRange(const RECT& rect)
{
    // The limit is 4,194,304. Six times that is about 25 million and a full width about 50
    // million, so the products still fit in 32 bits.
    constexpr LONG kLimit = 1 << 22;
    const auto limited = [](LONG coordinate) { return std::clamp(coordinate, -kLimit, +kLimit); };
    return {limited(rect.left), limited(rect.top), limited(rect.right), limited(rect.bottom)};
}

// Measures the caption and cuts its strip off `bars`.
BarcodeCaption PlaceCaption(const CBarcodeBaseImpl& barcode, std::wstring text, RECT& bars)
{
    BarcodeCaption caption{.Text = std::move(text), .Box = bars};
    // The extent stays zero here, which later makes the margins for outer digits zero as well, and
    // the bars keep the whole rectangle.
    if (barcode.CaptionPosition == QVCaptionPosition::None)
        return caption;

    caption.Extent = MeasureText(caption.Text);
    const int height = caption.Extent.cy;
    const int gap = IsMatrixType(barcode.BarcodeType) ? std::max(kLeastMatrixCaptionGap, height) : 0;
    const bool above = barcode.CaptionPosition == QVCaptionPosition::Above;
    RECT& strip = caption.Box;
    if (RunsHorizontally(barcode.Direction) && above)
    {
        strip.bottom = strip.top + height;
        bars.top = strip.bottom + gap;
    }
    else if (RunsHorizontally(barcode.Direction))
    {
        strip.top = strip.bottom - height;
        bars.bottom = strip.top - gap;
    }
    else if (above)
    {
        // Beside a vertical symbol the caption reads downwards, so its line height becomes the
        // strip's width and "above" means the right-hand side. A strip wider than the rectangle
        // leaves an inverted box, which IsEmpty catches.
        strip.left = strip.right - height;
        bars.right = strip.left - gap;
    }
    else
    {
        strip.right = strip.left + height;
        bars.left = strip.right + gap;
    }
    return caption;
}

// The box of the bars in fine units, addressed along the run from where it starts and across it from the top or left.
class SymbolBox
{
public:
    SymbolBox(CDrawDevice& device, const RECT& rect, QVBarcodeDirection direction, COLORREF back, COLORREF fore)
        : m_device(device),
          m_rect{rect.left * kFineModeFactor, rect.top * kFineModeFactor, rect.right * kFineModeFactor,
                 rect.bottom * kFineModeFactor},
          m_direction(direction),
          m_backColor(back),
          m_foreColor(fore)
    {
    }

    int Length() const { return IsHorizontal() ? RectWidth(m_rect) : RectHeight(m_rect); }
    int Thickness() const { return IsHorizontal() ? RectHeight(m_rect) : RectWidth(m_rect); }
    bool IsEmpty() const { return Length() <= 0 || Thickness() <= 0; }
    CDrawDevice& Device() const { return m_device; }

    // Whether the edge on which the symbol stands, seen in reading direction, is the bottom or right one.
    bool StandsOnFarEdge() const { return IsHorizontal() != IsReversed(); }

    // The device must be in fine mode.
    void Fill(int along, int length, int across, int thickness, bool dark) const
    {
        // Mirrors the position for reversed runs: in a length of 600, a part of 60 at 0 moves to
        // 540.
        if (IsReversed())
            along = Length() - along - length;
        const RECT part =
            IsHorizontal() ? RectAt(along, across, length, thickness) : RectAt(across, along, thickness, length);
        m_device.FillRectNotWhite(Offset(part, m_rect.left, m_rect.top), dark ? m_foreColor : m_backColor);
    }

private:
    bool IsHorizontal() const { return RunsHorizontally(m_direction); }

    bool IsReversed() const
    {
        return m_direction == QVBarcodeDirection::RightToLeft || m_direction == QVBarcodeDirection::BottomToTop;
    }

    CDrawDevice& m_device;
    RECT m_rect;
    QVBarcodeDirection m_direction;
    COLORREF m_backColor;
    COLORREF m_foreColor;
};

// In fine units.
struct LinearLayout
{
    ElementWidths Widths;
    int ModuleWidth;
    int Length; // With the margins for outer digits.
    int Start;  // Of the first bar.
};

// Gives nothing when the symbol is too long for its box.
std::optional<LinearLayout> LayOutBars(const CBarcodeBaseImpl& barcode, std::string_view pattern,
                                       const BarcodeCaption& caption, int boxLength, int moduleWidth)
{
    const ElementWidths widths = SetupElementWidths(barcode);
    const long long modules = PatternWidth(widths, pattern);
    const CaptionMargins margins = CaptionGuardExtension(barcode.BarcodeType, caption, kFineModeFactor);
    // The pattern must not be empty, or this divides by zero; RenderBarcode checks that. A box of
    // 600 without margins and a symbol of 95 modules allow a module width of 6.
    const int widestModule = static_cast<int>((boxLength - margins.Left - margins.Right) / modules);
    // A width below 1 asks for the widest module that fits. Raising it to at least 1 makes a box
    // with no room for even that fail the next test.
    if (moduleWidth < 1)
        moduleWidth = std::max(widestModule, 1);
    if (moduleWidth > widestModule)
        return std::nullopt;

    // The module width fits the box by now, so the product fits an int. In the case of 95 modules
    // of 6, the length is 570 and a centred symbol starts at 15.
    const int length = margins.Left + static_cast<int>(modules) * moduleWidth + margins.Right;
    return LinearLayout{widths, moduleWidth, length,
                        margins.Left + AlignedOffset(barcode.Alignment, boxLength - length)};
}

// `overhang` is how far the long bars reach into the caption.
void DrawBars(const SymbolBox& box, std::string_view pattern, const LinearLayout& layout, int overhang)
{
    const FineModeScope fineMode(box.Device());
    // Short bars take two fifths of the thickness: 40 of 100, starting at 60 when the symbol
    // stands on the far edge.
    const int shortBar = 2 * box.Thickness() / 5;
    int along = layout.Start;
    for (const char code : pattern)
    {
        // Spaces are painted too, in the background colour. Only long bars use the overhang, which
        // is zero unless the caption is inline and thus below a symbol running left to right.
        const ElementKind kind = KindOfElement(code);
        const int size = layout.ModuleWidth * ElementWidth(layout.Widths, code);
        if (kind == ElementKind::ShortBar)
            box.Fill(along, size, box.StandsOnFarEdge() ? box.Thickness() - shortBar : 0, shortBar, true);
        else if (kind == ElementKind::LongBar)
            box.Fill(along, size, 0, box.Thickness() + overhang, true);
        else
            box.Fill(along, size, 0, box.Thickness(), kind == ElementKind::Bar);
        along += size;
    }
}

// Centres the rows along the run and paints each run of equal modules as one rectangle.
void DrawModules(const SymbolBox& box, const ModuleMatrix& modules, int moduleWidth, int rowHeight, int firstRow)
{
    // A size of zero means that the box has fewer fine units than the symbol has modules, and
    // nothing is painted.
    if (moduleWidth == 0 || rowHeight == 0)
        return;
    const FineModeScope fineMode(box.Device());
    const int start = (box.Length() - modules.Columns() * moduleWidth) / 2;
    for (int row = 0; row < modules.Rows(); ++row)
    {
        for (int first = 0, end = 0; first < modules.Columns(); first = end)
        {
            const bool dark = modules.IsDark(row, first);
            // The first pass always matches, as `end` equals `first` there, so each run has at
            // least one module and the outer loop advances.
            while (end < modules.Columns() && modules.IsDark(row, end) == dark)
                ++end;
            box.Fill(start + first * moduleWidth, (end - first) * moduleWidth, firstRow + row * rowHeight, rowHeight,
                     dark);
        }
    }
}

void DrawSquareModules(const SymbolBox& box, const std::optional<ModuleMatrix>& modules)
{
    if (!modules)
        return;
    // The tighter direction decides, which keeps modules square. In a box of 600 by 480, 25 by 25
    // modules get min(24, 19) = 19, and the 5 units left over put the first row at 2.
    const int size = std::min(box.Length() / modules->Columns(), box.Thickness() / modules->Rows());
    DrawModules(box, *modules, size, size, (box.Thickness() - modules->Rows() * size) / 2);
}

void DrawPdf417(const SymbolBox& box, const CBarcodeBaseImpl& barcode, std::string_view bytes)
{
    // Zero and negative settings leave the choice to the encoder, so error level 0 cannot be
    // requested explicitly.
    const auto unlessAutomatic = [](int setting) { return setting > 0 ? std::optional(setting) : std::nullopt; };
    const std::optional<Pdf417Symbol> symbol =
        EncodePdf417(bytes, {.CodeRows = unlessAutomatic(barcode.PDF417Rows),
                             .CodeColumns = unlessAutomatic(barcode.PDF417Columns),
                             .ErrorLevel = unlessAutomatic(barcode.PDF417ErrorLevel),
                             .Truncated = barcode.PDF417Simple,
                             .AspectRatio = 3.0 * box.Length() / box.Thickness()});
    if (!symbol)
        return;
    const ModuleMatrix& modules = symbol->Modules;
    // Width and height are fitted separately, so modules may be oblong. The remainder along the
    // run is split between both ends, but the one across it stays behind the last row.
    DrawModules(box, modules, box.Length() / modules.Columns(), box.Thickness() / modules.Rows(), 0);
}

void DrawMatrixSymbol(const SymbolBox& box, const CBarcodeBaseImpl& barcode, std::string_view bytes, UINT codePage)
{
    if (barcode.BarcodeType == QVBarcodeType::PDF417)
        DrawPdf417(box, barcode, bytes);
    else if (barcode.BarcodeType == QVBarcodeType::DataMatrix)
        DrawSquareModules(box, EncodeDataMatrix(bytes, barcode.DtmxEncoding, barcode.DtmxMatrixSize));
    else
        DrawSquareModules(box, EncodeQrCode(bytes, {.ErrorLevel = barcode.QRCodeErrorLevel,
                                                    .Version = barcode.QRCodeVersion,
                                                    .Mask = barcode.QRCodeMask,
                                                    .ShiftJis = codePage == kShiftJisCodePage}));
}

// Running a square code any other way would mirror it.
QVBarcodeDirection RunDirection(const CBarcodeBaseImpl& barcode)
{
    const QVBarcodeType type = barcode.BarcodeType;
    // Only the symbol is turned back; the caption keeps the direction that was set. PDF417 follows
    // that direction in both.
    const bool isSquareCode = type == QVBarcodeType::QRCode || type == QVBarcodeType::DataMatrix;
    return isSquareCode ? QVBarcodeDirection::LeftToRight : barcode.Direction;
}
}

void RenderBarcode(const CBarcodeBaseImpl& barcode, const RECT& rect, CDrawDevice& device, std::wstring_view text,
                   int moduleWidth, IFont* font, COLORREF backColor, COLORREF foreColor, UINT codePage)
{
    // Encodes the `text` argument and not the barcode's own Text property. Empty input paints
    // nothing.
    const std::string bytes = ToBytes(text, codePage);
    if (bytes.empty())
        return;
    const bool isMatrix = IsMatrixType(barcode.BarcodeType);
    // A linear encoder returns the text that belongs to its pattern, and the caption shows that
    // one. A matrix symbol has no pattern and shows its input.
    const LinearSymbol symbol = isMatrix ? LinearSymbol{.Text = bytes} : EncodeBarcodePattern(barcode, bytes);
    std::wstring captionText = ToWide(symbol.Text, codePage);
    // Without text even the symbol is left out, whatever the caption position. This also keeps
    // CaptionGuardExtension from dividing by zero.
    if (captionText.empty())
        return;

    // Both scopes last until the function returns, because the caption is measured first and drawn
    // last with the same font.
    const FontScope deviceFont(device, font);
    const MeasureFontScope measureFont(font);
    RECT bars = WithinDrawableRange(rect);
    const BarcodeCaption caption = PlaceCaption(barcode, std::move(captionText), bars);
    // Has to follow PlaceCaption, which shrinks `bars`. An empty box skips the symbol, yet a plain
    // caption is still drawn.
    const SymbolBox box(device, bars, RunDirection(barcode), backColor, foreColor);
    int symbolLength = box.Length();

    if (isMatrix && !box.IsEmpty())
        DrawMatrixSymbol(box, barcode, bytes, codePage);
    else if (!symbol.Pattern.empty() && !box.IsEmpty())
    {
        const std::optional<LinearLayout> layout =
            LayOutBars(barcode, symbol.Pattern, caption, box.Length(), moduleWidth);
        // The message replaces symbol and caption alike and is centred in the whole rectangle.
        if (!layout)
            return DrawAlignedText(device, LoadResString(IDS_BARCODE_TOO_LONG), rect, QVTextAlign::MiddleCenter);

        // A code page that is no superset of ASCII can turn the digits into fewer characters.
        const bool isInline = HasInlineCaption(barcode) && caption.Text.size() == symbol.Text.size();
        // Guard bars reach two thirds into the caption: a height of 12 gives 12 * 6 * 2 / 3 = 48
        // fine units, or 8 logical ones.
        DrawBars(box, symbol.Pattern, *layout, isInline ? caption.Extent.cy * kFineModeFactor * 2 / 3 : 0);
        if (isInline)
            return DrawInlineCaption(device, barcode.BarcodeType, caption,
                                     caption.Box.left + layout->Start / kFineModeFactor, layout->ModuleWidth, font);
        // Narrows the caption's span from the box to the bars that were painted.
        symbolLength = layout->Length;
    }
    if (barcode.CaptionPosition != QVCaptionPosition::None)
        DrawPlainCaption(device, barcode, caption, symbolLength / kFineModeFactor);
}
}
