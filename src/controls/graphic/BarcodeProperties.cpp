// The property table of the barcode.
#include "controls/PropertyTables.h"
#include "controls/graphic/DSBarcode.h"
#include "model/controls/ControlProperties.h"
#include "model/properties/SharedProperties.h"

namespace QVDesign
{
namespace
{
using Table = PropertyTable<CDSBarcode>;

// Builds the rows that the inspector shows for a barcode. BuildBarcodePropertyTable adds the rows
// common to the symbologies and then calls AddSymbologyGroups for the groups of PDF417, QR Code
// and Data Matrix. A row ties a name to a member of CDSBarcode and may carry a category, a range
// and a default. OnlyFor ties the symbology settings to the current BarcodeType, so a change of
// that type has to refresh the object's rows.
constexpr int kMostPdf417Rows = 90;
constexpr int kMostPdf417Columns = 2710;
constexpr int kHighestPdf417Level = 8;
// QR Code defines versions 1 to 40, so the 0 that the version row accepts, and has as its default,
// is not the number of a version.
constexpr int kHighestQrVersion = 40;
constexpr int kHighestQrLevel = 4;
constexpr int kHighestQrMask = 8;

// The test is turned round because NotApplicableIf wants the reason to leave a row out. For
// OnlyFor(QRCode) and a PDF417 barcode the types differ, the lambda gives true and the row does
// not apply. The type is captured by value because the lambda is used after this function has
// returned.
PropertyVisibilityFn OnlyFor(QVBarcodeType type)
{
    return NotApplicableIf<CDSBarcode>([type](CDSBarcode& barcode) { return barcode.BarcodeType != type; });
}

// clang-format off
void AddSymbologyGroups(const Table& table, const CBarcodeBaseImpl& initial)
{
    // The condition sits on the group, and the rows added through Members() carry none of their
    // own.
    const Table pdf = table.Group(L"PDF417", IDS_PDF417, IDS_PDF417_HELP)
        .In(qvpcAppearance).Visible(OnlyFor(QVBarcodeType::PDF417)).Members();
    pdf.Integer(L"PDF417Rows", &CDSBarcode::PDF417Rows, IDS_PDF417_ROWS, IDS_PDF417_ROWS_HELP)
        .Range(0, kMostPdf417Rows).Default(0);
    pdf.Integer(L"PDF417Columns", &CDSBarcode::PDF417Columns, IDS_PDF417_COLUMNS, IDS_PDF417_COLUMNS_HELP)
        .Range(0, kMostPdf417Columns).Default(0);
    pdf.Integer(L"PDF417ErrorLevel", &CDSBarcode::PDF417ErrorLevel, IDS_PDF417_ERROR_LEVEL, IDS_PDF417_ERROR_LEVEL_HELP)
        .Range(0, kHighestPdf417Level).Default(0);
    pdf.Boolean(L"PDF417Simple", &CDSBarcode::PDF417Simple, IDS_PDF417_SIMPLE, IDS_PDF417_SIMPLE_HELP).Default(false);

    const Table qr = table.Group(L"QRCode", IDS_QRCODE, IDS_QRCODE_HELP)
        .In(qvpcAppearance).Visible(OnlyFor(QVBarcodeType::QRCode)).Members();
    qr.Integer(L"QRCodeVersion", &CDSBarcode::QRCodeVersion, IDS_QRCODE_VERSION, IDS_QRCODE_VERSION_HELP)
        .Range(0, kHighestQrVersion).Default(0);
    // This range starts at 1, so the default of 0 used by the neighbouring rows would lie outside
    // it. The default comes from the initial settings instead.
    qr.Integer(L"QRCodeErrorLevel", &CDSBarcode::QRCodeErrorLevel, IDS_QRCODE_ERROR_LEVEL, IDS_QRCODE_ERROR_LEVEL_HELP)
        .Range(1, kHighestQrLevel).Default(initial.QRCodeErrorLevel);
    qr.Integer(L"QRCodeMask", &CDSBarcode::QRCodeMask, IDS_QRCODE_MASK, IDS_QRCODE_MASK_HELP)
        .Range(0, kHighestQrMask).Default(0);

    // Unlike the two groups above, this one has no condition of its own; its rows carry it one by
    // one. A row added here needs its own OnlyFor, or it applies to the other symbologies too.
    const Table matrix = table.Group(L"DataMatrix", IDS_DATA_MATRIX, IDS_DATA_MATRIX_HELP).In(qvpcAppearance).Members();
    matrix.Enum(L"DtmxEncoding", &CDSBarcode::DtmxEncoding, FillDtmxEncodingTable,
                IDS_DTMX_ENCODING, IDS_DTMX_ENCODING_HELP)
        .Visible(OnlyFor(QVBarcodeType::DataMatrix)).Default(initial.DtmxEncoding);
    matrix.Enum(L"DtmxMatrixSize", &CDSBarcode::DtmxMatrixSize, FillDtmxMatrixSizeTable,
                IDS_DTMX_MATRIX_SIZE, IDS_DTMX_MATRIX_SIZE_HELP)
        .Visible(OnlyFor(QVBarcodeType::DataMatrix)).Default(initial.DtmxMatrixSize);
}
}

void BuildBarcodePropertyTable()
{
    // A freshly constructed set of settings supplies defaults to the rows below. CDSBarcode
    // derives from the same class, so changing an initial value there changes the matching default
    // here as well.
    const CBarcodeBaseImpl initial;
    const Table table(ClassId::Barcode);
    // A new type changes which symbology settings apply, hence the refresh of the object and not
    // just of this row.
    table.Enum(L"BarcodeType", &CDSBarcode::BarcodeType, FillBarcodeTypeTable, IDS_BARCODE_TYPE, IDS_BARCODE_TYPE_HELP)
        .In(qvpcData).Refresh(kRefreshObjectChanged).Default(initial.BarcodeType);
    table.Boolean(L"CheckSum", &CDSBarcode::CheckSum, IDS_CHECK_SUM, IDS_CHECK_SUM_HELP).In(qvpcData).Default(false);
    table.CommandString(L"Text", &CDSBarcode::Text, IDS_TEXT, IDS_TEXT_HELP).In(qvpcData)
        .Edit([](CDSBarcode& barcode, const std::wstring& text) {
            return barcode.Designer().Dialogs().EditMemoText(barcode, text);
        });
    AddControlFontProperty(table);
    table.Enum(L"Direction", &CDSBarcode::Direction, FillBarcodeDirectionTable, IDS_DIRECTION, IDS_DIRECTION_HELP)
        .In(qvpcAppearance).Default(initial.Direction);
    table.Enum(L"Alignment", &CDSBarcode::Alignment, FillStringAlignmentTable, IDS_ALIGNMENT, IDS_ALIGNMENT_HELP)
        .In(qvpcAppearance).Default(initial.Alignment);
    table.Enum(L"CaptionPosition", &CDSBarcode::CaptionPosition, FillCaptionPositionTable,
               IDS_CAPTION_POSITION, IDS_CAPTION_POSITION_HELP).In(qvpcAppearance).Default(initial.CaptionPosition);
    table.Enum(L"CaptionAlignment", &CDSBarcode::CaptionAlignment, FillStringAlignmentTable,
               IDS_CAPTION_ALIGNMENT, IDS_CAPTION_ALIGNMENT_HELP).In(qvpcAppearance).Default(initial.CaptionAlignment);
    // A width of 0 is a valid setting, and DrawContent hands it to the renderer as a module width
    // of 0.
    table.Float(L"BarWidth", &CDSBarcode::BarWidth, IDS_BAR_WIDTH, IDS_BAR_WIDTH_HELP).In(qvpcAppearance).Default(0);
    table.Float(L"BarRatio", &CDSBarcode::BarRatio, IDS_BAR_RATIO, IDS_BAR_RATIO_HELP)
        .In(qvpcAppearance).Default(initial.BarRatio);
    AddSymbologyGroups(table, initial);
}
// clang-format on
}
