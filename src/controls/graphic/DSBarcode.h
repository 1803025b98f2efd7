// A barcode on the layout: a control around the settings that the renderer draws from.
#pragma once

#include "model/controls/DSControl.h"
#include "support/barcode/BarcodeBaseImpl.h"

namespace QVDesign
{
class CDSBarcode final : public CDSFontControl, public CBarcodeBaseImpl
{
public:
    explicit CDSBarcode(CDSCellRoot& cell) : CDSFontControl(cell, QVControlType::Barcode) {}

    ObjectType GetType() const override;
    void ConvertLengths(const UnitChange& change) override;

private:
    void Exchange(EngineExchange& engine) override;
    void DrawContent(CDrawDevice& device, const RECT& content) const override;

    int m_dtmxModuleSize = 0; // Only hosts set it; the designer carries it along.
};
}
