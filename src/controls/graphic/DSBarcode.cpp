// Loading, saving and drawing a barcode.
#include "controls/graphic/DSBarcode.h"

#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"
#include "support/barcode/BarcodeRenderer.h"
#include "support/draw/DrawScopes.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Takes a barcode's settings through a change of units, the exchange with the engine and drawing.
// The first two call the font control's version before they handle the barcode's own members. For
// drawing, the object itself is passed to RenderBarcode as the set of settings, together with the
// values that depend on the layout, the font and the report.
ObjectType CDSBarcode::GetType() const
{
    return {ClassId::Barcode, ControlKindOf(QVControlType::Barcode).Name, IDS_TYPE_BARCODE};
}

void CDSBarcode::ConvertLengths(const UnitChange& change)
{
    CDSFontControl::ConvertLengths(change);
    // BarWidth is a length and follows the report's unit. BarRatio is a proportion and must stay
    // as it is.
    change.Convert(BarWidth);
}

void CDSBarcode::Exchange(EngineExchange& engine)
{
    CDSFontControl::Exchange(engine);
    engine.Value(L"BarcodeType", BarcodeType);
    engine.Value(L"Direction", Direction);
    engine.Value(L"Alignment", Alignment);
    engine.Value(L"CaptionPosition", CaptionPosition);
    engine.Value(L"CaptionAlignment", CaptionAlignment);
    engine.Value(L"BarWidth", BarWidth);
    engine.Value(L"BarRatio", BarRatio);
    engine.Value(L"CheckSum", CheckSum);
    engine.Value(L"Text", Text);
    engine.Value(L"PDF417Rows", PDF417Rows);
    engine.Value(L"PDF417Columns", PDF417Columns);
    engine.Value(L"PDF417ErrorLevel", PDF417ErrorLevel);
    engine.Value(L"PDF417Simple", PDF417Simple);
    engine.Value(L"QRCodeVersion", QRCodeVersion);
    engine.Value(L"QRCodeErrorLevel", QRCodeErrorLevel);
    engine.Value(L"QRCodeMask", QRCodeMask);
    engine.Value(L"DtmxEncoding", DtmxEncoding);
    engine.Value(L"DtmxMatrixSize", DtmxMatrixSize);
    engine.Value(L"DtmxModuleSize", m_dtmxModuleSize);
}

void CDSBarcode::DrawContent(CDrawDevice& device, const RECT& content) const
{
    // The scope has to outlive the call of RenderBarcode, which draws while this font is in force.
    const FontScope font(device, Font.Get());
    // Rounding comes last so that the finer resolution is not lost. With a scale of 40 and a
    // factor of 10, a width of 0.33 gives 132; rounding before the factor would give 130.
    const int moduleWidth = RoundToInt(BarWidth * Scale().X * kFineModeFactor);
    RenderBarcode(*this, content, device, Text, moduleWidth, GetFont(), BackColor, ForeColor, Report().CodePage);
}
}
