// The box that draws a figure with a pen and a fill.
#pragma once

#include "model/controls/DSControl.h"
#include "support/draw/Shapes.h"

namespace QVDesign
{
class CDSShapeBox final : public CDSControl
{
public:
    static constexpr int kDefaultCorner = 4;
    static constexpr int kLargestCorner = 100;

    explicit CDSShapeBox(CDSCellRoot& cell) : CDSControl(cell, QVControlType::ShapeBox) {}

    QVShapeType ShapeType = QVShapeType::RoundRect;
    PenRecord Pen;
    COLORREF FillColor = kBlack;
    QVBackStyle FillStyle = QVBackStyle::Transparent;
    QVLineKind LineDirection = QVLineKind::TopLeftToTopRight; // Has no row in the inspector.
    int CornerDx = kDefaultCorner;
    int CornerDy = kDefaultCorner;

    ObjectType GetType() const override;
    PenRecord* GetPen() override { return &Pen; }

private:
    void DrawContent(CDrawDevice& device, const RECT& content) const override;
    void Exchange(EngineExchange& engine) override;
};
}
