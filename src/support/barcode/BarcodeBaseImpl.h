// The settings of one barcode, under the names of its properties.
#pragma once

#include <string>

#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// A template can hold any value in any of these; encoders and renderer cope with all of them.
class CBarcodeBaseImpl
{
public:
    virtual ~CBarcodeBaseImpl() = default;

    double BarWidth = 0.0; // Of the narrowest element, in report units; 0 fits the symbol to its box.
    double BarRatio = 2.0; // Wide to narrow.
    bool CheckSum = false;
    std::wstring Text;
    QVStringAlignment Alignment = QVStringAlignment::Center;
    QVBarcodeType BarcodeType = QVBarcodeType::Code39;
    QVCaptionPosition CaptionPosition = QVCaptionPosition::Below;
    QVStringAlignment CaptionAlignment = QVStringAlignment::Center;
    QVBarcodeDirection Direction = QVBarcodeDirection::LeftToRight;

    // 0 means automatic in the rows, columns, levels, versions and masks below, except in QRCodeErrorLevel.
    int PDF417Rows = 0;
    int PDF417Columns = 0;
    int PDF417ErrorLevel = 0;
    bool PDF417Simple = false;

    int QRCodeVersion = 0;
    int QRCodeErrorLevel = 1;
    int QRCodeMask = 0;

    QVDtmxEncoding DtmxEncoding = QVDtmxEncoding::Auto;
    QVDtmxMatrixSize DtmxMatrixSize = QVDtmxMatrixSize::Auto;
};
}
