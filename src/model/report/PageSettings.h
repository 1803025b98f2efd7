// The paper and the margins of a report, as the page setup dialog edits them.
#pragma once

#include <string>

#include "model/core/GeometryPair.h"
#include "platform/Win32.h"

namespace QVDesign
{
class EngineExchange;

struct PageSettings
{
    std::wstring PrinterName;
    std::wstring PaperName;
    int PaperSize = 0;        // A DMPAPER code.
    int PaperOrientation = 0; // A DMORIENT code.
    GeometryPair PaperWidth;  // Of the upright sheet, like the length.
    GeometryPair PaperLength;
    GeometryPair LeftMargin;
    GeometryPair TopMargin;
    GeometryPair RightMargin;
    GeometryPair BottomMargin;
    GeometryPair PrintOffsetX;
    GeometryPair PrintOffsetY;
    bool PrintOffsetSaveToLocal = false;

    bool IsPortrait() const { return PaperOrientation == DMORIENT_PORTRAIT; }
    // The sheet as it is turned.
    const GeometryPair& PageWidth() const { return IsPortrait() ? PaperWidth : PaperLength; }
    const GeometryPair& PageLength() const { return IsPortrait() ? PaperLength : PaperWidth; }
    // In pixels.
    int PrintableWidth() const { return PageWidth().Pixels - LeftMargin.Pixels - RightMargin.Pixels; }

    void Exchange(EngineExchange printer);
    void ConvertLengths(const UnitChange& change);

    bool operator==(const PageSettings&) const = default;
};
}
