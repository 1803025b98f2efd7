// The shape box.
#include "controls/graphic/DSShapeBox.h"

#include "resources/strings/TypeNames.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Hands the shape's settings to DrawShape for painting and to the engine for loading and saving,
// after the base control has exchanged its own.
ObjectType CDSShapeBox::GetType() const
{
    return {ClassId::ShapeBox, ControlKindOf(QVControlType::ShapeBox).Name, IDS_TYPE_SHAPE_BOX};
}

void CDSShapeBox::DrawContent(CDrawDevice& device, const RECT& content) const
{
    DrawShape(device, ShapeType, content, Pen, FillColor, FillStyle, LineDirection, CornerDx, CornerDy);
}

void CDSShapeBox::Exchange(EngineExchange& engine)
{
    CDSControl::Exchange(engine);
    engine.Value(L"ShapeType", ShapeType);
    engine.Pen(L"LinePen", Pen);
    engine.Value(L"FillColor", FillColor);
    engine.Value(L"FillStyle", FillStyle);
    // The inspector does not offer this setting, but it affects drawing, so it must be exchanged
    // to survive saving and loading.
    engine.Value(L"LineDirection", LineDirection);
    engine.Value(L"CornerDx", CornerDx);
    engine.Value(L"CornerDy", CornerDy);
}
}
