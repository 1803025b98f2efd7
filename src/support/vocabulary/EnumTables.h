// The vocabulary of every enumeration and bit set in Enums.h. Each builder appends its entries to the table.
// Users and hosts type these names, so they stay as they are spelt, misspellings included.
#pragma once

#include "support/vocabulary/EnumText.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// Reports, their sections and their data.
void FillControlTypeTable(EnumTextTable& table);
void FillSectionTypeTable(EnumTextTable& table);
void FillUnitTable(EnumTextTable& table);
void FillDocTypeTable(EnumTextTable& table);
void FillStorageFormatTable(EnumTextTable& table);
void FillTextEncodeTable(EnumTextTable& table);
void FillSharePrintSetupOptionsTable(EnumTextTable& table);
void FillNewPageTable(EnumTextTable& table);
void FillNewPageColumnTable(EnumTextTable& table);
void FillGroupKeepTogetherTable(EnumTextTable& table);
void FillRepeatStyleTable(EnumTextTable& table);
void FillPageColumnDirectionTable(EnumTextTable& table);
void FillPrintAdaptMethodTable(EnumTextTable& table);
void FillPrintTypeTable(EnumTextTable& table);
void FillPeriodTypeTable(EnumTextTable& table);
void FillVAlignTable(EnumTextTable& table);
void FillDataTypeTable(EnumTextTable& table);
void FillFieldTypeTable(EnumTextTable& table);

// The place, look and content of controls.
void FillAlignColumnSideTable(EnumTextTable& table);
void FillAnchorTable(EnumTextTable& table);
void FillCenterTable(EnumTextTable& table);
void FillDockTable(EnumTextTable& table);
void FillShiftModeTable(EnumTextTable& table);
void FillBackStyleTable(EnumTextTable& table);
void FillBorderStylesTable(EnumTextTable& table);
void FillPenStyleTable(EnumTextTable& table);
void FillCursorTable(EnumTextTable& table);
void FillTextAlignTable(EnumTextTable& table);
void FillTextOrientationTable(EnumTextTable& table);
void FillShapeTypeTable(EnumTextTable& table);
void FillPictureAlignmentTable(EnumTextTable& table);
void FillSizeModeTable(EnumTextTable& table);
void FillRotateModeTable(EnumTextTable& table);
void FillTransparentModeTable(EnumTextTable& table);
void FillSummaryFunTable(EnumTextTable& table);
void FillSystemVarTable(EnumTextTable& table);

// Barcodes and charts.
void FillBarcodeTypeTable(EnumTextTable& table);
void FillBarcodeDirectionTable(EnumTextTable& table);
void FillCaptionPositionTable(EnumTextTable& table);
void FillStringAlignmentTable(EnumTextTable& table);
void FillDtmxEncodingTable(EnumTextTable& table);
void FillDtmxMatrixSizeTable(EnumTextTable& table);
void FillChartTypeTable(EnumTextTable& table);
void FillChartVarTable(EnumTextTable& table);
void FillMarkerStyleTable(EnumTextTable& table);
}
