// The vocabulary of barcodes and charts.
#include "resources/strings/Vocabulary.h"
#include "support/vocabulary/EnumTables.h"

namespace ZERudov
{
void FillBarcodeTypeTable(EnumTextTable& table)
{
    using enum QVBarcodeType;
    static constexpr EnumTextEntry kEntries[] = {
        {Code25_Interleaved, L"Code25_Interleaved", IDS_ENUM_BARCODE_TYPE_CODE25_INTERLEAVED},
        {Code25_Industrial, L"Code25_Industrial", IDS_ENUM_BARCODE_TYPE_CODE25_INDUSTRIAL},
        {Code25_Matrix, L"Code25_Matrix", IDS_ENUM_BARCODE_TYPE_CODE25_MATRIX},
        {Code39, L"Code39", IDS_ENUM_BARCODE_TYPE_CODE39},
        {Code39Extended, L"Code39Extended", IDS_ENUM_BARCODE_TYPE_CODE39_EXTENDED},
        {Code128A, L"Code128A", IDS_ENUM_BARCODE_TYPE_CODE128A},
        {Code128B, L"Code128B", IDS_ENUM_BARCODE_TYPE_CODE128B},
        {Code128C, L"Code128C", IDS_ENUM_BARCODE_TYPE_CODE128C},
        {Code128Auto, L"Code128Auto", IDS_ENUM_BARCODE_TYPE_CODE128_AUTO},
        {Code93, L"Code93", IDS_ENUM_BARCODE_TYPE_CODE93},
        {Code93Extended, L"Code93Extended", IDS_ENUM_BARCODE_TYPE_CODE93_EXTENDED},
        {CodeMSI, L"CodeMSI", IDS_ENUM_BARCODE_TYPE_CODE_MSI},
        {CodePostNet, L"CodePostNet", IDS_ENUM_BARCODE_TYPE_CODE_POST_NET},
        {CodeCodabar, L"CodeCodabar", IDS_ENUM_BARCODE_TYPE_CODE_CODABAR},
        {CodeEAN8, L"CodeEAN8", IDS_ENUM_BARCODE_TYPE_CODE_EAN8},
        {CodeEAN13, L"CodeEAN13", IDS_ENUM_BARCODE_TYPE_CODE_EAN13},
        {CodeUPC_A, L"CodeUPC_A", IDS_ENUM_BARCODE_TYPE_CODE_UPC_A},
        {CodeUPC_E0, L"CodeUPC_E0", IDS_ENUM_BARCODE_TYPE_CODE_UPC_E0},
        {CodeUPC_E1, L"CodeUPC_E1", IDS_ENUM_BARCODE_TYPE_CODE_UPC_E1},
        {CodeUPC_Supp2, L"CodeUPC_Supp2", IDS_ENUM_BARCODE_TYPE_CODE_UPC_SUPP2},
        {CodeUPC_Supp5, L"CodeUPC_Supp5", IDS_ENUM_BARCODE_TYPE_CODE_UPC_SUPP5},
        {CodeEAN128A, L"CodeEAN128A", IDS_ENUM_BARCODE_TYPE_CODE_EAN128A},
        {CodeEAN128B, L"CodeEAN128B", IDS_ENUM_BARCODE_TYPE_CODE_EAN128B},
        {CodeEAN128C, L"CodeEAN128C", IDS_ENUM_BARCODE_TYPE_CODE_EAN128C},
        {PDF417, L"PDF417", IDS_ENUM_BARCODE_TYPE_PDF417},
        {QRCode, L"QRCode", IDS_ENUM_BARCODE_TYPE_QRCODE},
        {DataMatrix, L"DataMatrix", IDS_ENUM_BARCODE_TYPE_DATA_MATRIX},
    };
    AppendEnumEntries(table, kEntries);
}

void FillBarcodeDirectionTable(EnumTextTable& table)
{
    using enum QVBarcodeDirection;
    static constexpr EnumTextEntry kEntries[] = {
        {LeftToRight, L"LeftToRight", IDS_ENUM_BARCODE_DIRECTION_LEFT_TO_RIGHT},
        {RightToLeft, L"RightToLeft", IDS_ENUM_BARCODE_DIRECTION_RIGHT_TO_LEFT},
        {TopToBottom, L"TopToBottom", IDS_ENUM_BARCODE_DIRECTION_TOP_TO_BOTTOM},
        {BottomToTop, L"dBottomToTop", IDS_ENUM_BARCODE_DIRECTION_BOTTOM_TO_TOP},
    };
    AppendEnumEntries(table, kEntries);
}

void FillCaptionPositionTable(EnumTextTable& table)
{
    using enum QVCaptionPosition;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_CAPTION_POSITION_NONE},
        {Above, L"Above", IDS_ENUM_CAPTION_POSITION_ABOVE},
        {Below, L"Below", IDS_ENUM_CAPTION_POSITION_BELOW},
    };
    AppendEnumEntries(table, kEntries);
}

void FillStringAlignmentTable(EnumTextTable& table)
{
    using enum QVStringAlignment;
    static constexpr EnumTextEntry kEntries[] = {
        {Near, L"Near", IDS_ENUM_STRING_ALIGNMENT_NEAR},
        {Center, L"Center", IDS_ENUM_STRING_ALIGNMENT_CENTER},
        {Far, L"Far", IDS_ENUM_STRING_ALIGNMENT_FAR},
    };
    AppendEnumEntries(table, kEntries);
}

void FillDtmxEncodingTable(EnumTextTable& table)
{
    using enum QVDtmxEncoding;
    static constexpr EnumTextEntry kEntries[] = {
        {Auto, L"Auto", IDS_ENUM_DTMX_ENCODING_AUTO},
        {Ascii, L"Ascii", IDS_ENUM_DTMX_ENCODING_ASCII},
        {C40, L"C40", IDS_ENUM_DTMX_ENCODING_C40},
        {Text, L"Text", IDS_ENUM_DTMX_ENCODING_TEXT},
        {X12, L"X12", IDS_ENUM_DTMX_ENCODING_X12},
        {Edifact, L"Edifact", IDS_ENUM_DTMX_ENCODING_EDIFACT},
        {Base256, L"Base256", IDS_ENUM_DTMX_ENCODING_BASE256},
    };
    AppendEnumEntries(table, kEntries);
}

void FillDtmxMatrixSizeTable(EnumTextTable& table)
{
    using enum QVDtmxMatrixSize;
    static constexpr EnumTextEntry kEntries[] = {
        {Auto, L"Auto", IDS_ENUM_DTMX_MATRIX_SIZE_AUTO},
        {Size10x10, L"10x10", IDS_ENUM_DTMX_MATRIX_SIZE_10X10},
        {Size12x12, L"12x12", IDS_ENUM_DTMX_MATRIX_SIZE_12X12},
        {Size14x14, L"14x14", IDS_ENUM_DTMX_MATRIX_SIZE_14X14},
        {Size16x16, L"16x16", IDS_ENUM_DTMX_MATRIX_SIZE_16X16},
        {Size18x18, L"18x18", IDS_ENUM_DTMX_MATRIX_SIZE_18X18},
        {Size20x20, L"20x20", IDS_ENUM_DTMX_MATRIX_SIZE_20X20},
        {Size22x22, L"22x22", IDS_ENUM_DTMX_MATRIX_SIZE_22X22},
        {Size24x24, L"24x24", IDS_ENUM_DTMX_MATRIX_SIZE_24X24},
        {Size26x26, L"26x26", IDS_ENUM_DTMX_MATRIX_SIZE_26X26},
        {Size32x32, L"32x32", IDS_ENUM_DTMX_MATRIX_SIZE_32X32},
        {Size36x36, L"36x36", IDS_ENUM_DTMX_MATRIX_SIZE_36X36},
        {Size40x40, L"40x40", IDS_ENUM_DTMX_MATRIX_SIZE_40X40},
        {Size44x44, L"44x44", IDS_ENUM_DTMX_MATRIX_SIZE_44X44},
        {Size48x48, L"48x48", IDS_ENUM_DTMX_MATRIX_SIZE_48X48},
        {Size52x52, L"52x52", IDS_ENUM_DTMX_MATRIX_SIZE_52X52},
        {Size64x64, L"64x64", IDS_ENUM_DTMX_MATRIX_SIZE_64X64},
        {Size72x72, L"72x72", IDS_ENUM_DTMX_MATRIX_SIZE_72X72},
        {Size80x80, L"80x80", IDS_ENUM_DTMX_MATRIX_SIZE_80X80},
        {Size88x88, L"88x88", IDS_ENUM_DTMX_MATRIX_SIZE_88X88},
        {Size96x96, L"96x96", IDS_ENUM_DTMX_MATRIX_SIZE_96X96},
        {Size104x104, L"104x104", IDS_ENUM_DTMX_MATRIX_SIZE_104X104},
        {Size120x120, L"120x120", IDS_ENUM_DTMX_MATRIX_SIZE_120X120},
        {Size132x132, L"132x132", IDS_ENUM_DTMX_MATRIX_SIZE_132X132},
        {Size144x144, L"144x144", IDS_ENUM_DTMX_MATRIX_SIZE_144X144},
        {Size8x18, L"8x18", IDS_ENUM_DTMX_MATRIX_SIZE_8X18},
        {Size8x32, L"8x32", IDS_ENUM_DTMX_MATRIX_SIZE_8X32},
        {Size12x26, L"12x26", IDS_ENUM_DTMX_MATRIX_SIZE_12X26},
        {Size12x36, L"12x36", IDS_ENUM_DTMX_MATRIX_SIZE_12X36},
        {Size16x36, L"16x36", IDS_ENUM_DTMX_MATRIX_SIZE_16X36},
        {Size16x48, L"16x48", IDS_ENUM_DTMX_MATRIX_SIZE_16X48},
    };
    AppendEnumEntries(table, kEntries);
}

void FillChartTypeTable(EnumTextTable& table)
{
    using enum QVChartType;
    static constexpr EnumTextEntry kEntries[] = {
        {BarChart, L"BarChart", IDS_ENUM_CHART_TYPE_BAR_CHART},
        {StepBarChart, L"StepBarChart", IDS_ENUM_CHART_TYPE_STEP_BAR_CHART},
        {StackedBar100Chart, L"StackedBar100Chart", IDS_ENUM_CHART_TYPE_STACKED_BAR100_CHART},
        {LineChart, L"LineChart", IDS_ENUM_CHART_TYPE_LINE_CHART},
        {CurveLineChart, L"CurveLineChart", IDS_ENUM_CHART_TYPE_CURVE_LINE_CHART},
        {PieChart, L"PieChart", IDS_ENUM_CHART_TYPE_PIE_CHART},
        {XYScatterChart, L"XYScatterChart", IDS_ENUM_CHART_TYPE_XY_SCATTER_CHART},
        {XYLineChart, L"XYLineChart", IDS_ENUM_CHART_TYPE_XY_LINE_CHART},
        {XYCurveLineChart, L"XYCurveLineChart", IDS_ENUM_CHART_TYPE_XY_CURVE_LINE_CHART},
        {Bubble, L"Bubble", IDS_ENUM_CHART_TYPE_BUBBLE},
        {ColumnChart, L"ColumnChart", IDS_ENUM_CHART_TYPE_COLUMN_CHART},
        {StackedColumnChart, L"StackedColumnChart", IDS_ENUM_CHART_TYPE_STACKED_COLUMN_CHART},
        {StackedColumn100Chart, L"StackedColumn100Chart", IDS_ENUM_CHART_TYPE_STACKED_COLUMN100_CHART},
    };
    AppendEnumEntries(table, kEntries);
}

void FillChartVarTable(EnumTextTable& table)
{
    using enum QVChartVar;
    static constexpr EnumTextEntry kEntries[] = {
        {XVal, L"XVal", IDS_ENUM_CHART_VAR_X_VAL},
        {YVal, L"YVal", IDS_ENUM_CHART_VAR_Y_VAL},
        {ZVal, L"ZVal", IDS_ENUM_CHART_VAR_Z_VAL},
        {YVal100ByGroup, L"YVal100ByGroup", IDS_ENUM_CHART_VAR_Y_VAL100_BY_GROUP},
        {YVal100BySeries, L"YVal100BySeries", IDS_ENUM_CHART_VAR_Y_VAL100_BY_SERIES},
        {YValTotalByGroup, L"YValTotalByGroup", IDS_ENUM_CHART_VAR_Y_VAL_TOTAL_BY_GROUP},
        {YValTotalBySeries, L"YValTotalBySeries", IDS_ENUM_CHART_VAR_Y_VAL_TOTAL_BY_SERIES},
        {SeriesLabel, L"SeriesLabel", IDS_ENUM_CHART_VAR_SERIES_LABEL},
        {GroupLabel, L"GroupLabel", IDS_ENUM_CHART_VAR_GROUP_LABEL},
    };
    AppendEnumEntries(table, kEntries);
}

void FillMarkerStyleTable(EnumTextTable& table)
{
    using enum QVMarkerStyle;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_MARKER_STYLE_NONE},
        {Square, L"Square", IDS_ENUM_MARKER_STYLE_SQUARE},
        {SquareCheck, L"SquareCheck", IDS_ENUM_MARKER_STYLE_SQUARE_CHECK},
        {SquareCross, L"SquareCross", IDS_ENUM_MARKER_STYLE_SQUARE_CROSS},
        {Circle, L"Circle", IDS_ENUM_MARKER_STYLE_CIRCLE},
        {CirclePoint, L"CirclePoint", IDS_ENUM_MARKER_STYLE_CIRCLE_POINT},
        {CircleCross, L"CircleCross", IDS_ENUM_MARKER_STYLE_CIRCLE_CROSS},
        {Diamond, L"Dimond", IDS_ENUM_MARKER_STYLE_DIAMOND},
        {Triangle, L"Triangle", IDS_ENUM_MARKER_STYLE_TRIANGLE},
        {Cross, L"Cross", IDS_ENUM_MARKER_STYLE_CROSS},
        {Cross4, L"Cross4", IDS_ENUM_MARKER_STYLE_CROSS4},
        {Star4, L"Star4", IDS_ENUM_MARKER_STYLE_STAR4},
        {Star5, L"Star5", IDS_ENUM_MARKER_STYLE_STAR5},
        {Star6, L"Star6", IDS_ENUM_MARKER_STYLE_STAR6},
        {Star10, L"Star10", IDS_ENUM_MARKER_STYLE_STAR10},
    };
    AppendEnumEntries(table, kEntries);
}
}
