// The values that take more than a get or a put.
#include "model/core/EngineExchange.h"

#include "model/core/DSObject.h"
#include "model/core/WholeStateScope.h"
#include "support/draw/OleFont.h"

namespace QVDesign
{
EngineExchange::EngineExchange(EngineObject object, Direction direction, bool withChildren, const UnitScale& scale)
    : m_object(std::move(object)), m_direction(direction), m_withChildren(withChildren), m_scale(scale)
{
}

EngineExchange EngineExchange::Child(const wchar_t* name) const
{
    // The part takes over the direction and the scale, so one list of values serves both ways at
    // any depth. The scale is held by reference and must outlive each exchange made from it.
    return {m_object.Child(name), m_direction, m_withChildren, m_scale};
}

void EngineExchange::Length(const wchar_t* name, GeometryPair& length, Axis axis)
{
    // Only the units travel. On loading the pixels are derived from them, so the units must be
    // read first: 2.5 units at 40 pixels each give 100.
    Value(name, length.Units);
    if (IsLoading())
        ChangeJournal::Store(length.Pixels, m_scale.ToPixels(length.Units, axis));
}

void EngineExchange::Font(const wchar_t* name, ComPtr<IFont>& font, IFont* inherited)
{
    // While a WholeStateScope is active, a font that equals the inherited one is saved too. A null
    // font is skipped even then. Loading reads the value without any of these tests.
    if (IsLoading() || (font && (WholeStateScope::IsActive() || !IsSameFont(font.Get(), inherited))))
        Value(name, font);
}

void EngineExchange::Pen(const wchar_t* name, PenRecord& pen)
{
    EngineExchange engine = Child(name);
    engine.Value(L"Width", pen.Width);
    engine.Value(L"Color", pen.Color);
    engine.Value(L"Style", pen.Style);
}

void EngineExchange::Border(const wchar_t* name, BorderRecord& border)
{
    EngineExchange engine = Child(name);
    engine.Value(L"Styles", border.Styles);
    engine.Pen(L"Pen", border.Pen);
    engine.Value(L"InnerIndent", border.InnerIndent);
    engine.Value(L"InnerStyles", border.InnerStyles);
    engine.Pen(L"InnerPen", border.InnerPen);
    engine.Value(L"Shadow", border.Shadow);
    engine.Value(L"ShadowWidth", border.ShadowWidth);
    engine.Value(L"ShadowColor", border.ShadowColor);
}

void EngineExchange::Transfer(CDSObject& object) const
{
    if (IsLoading())
        object.AttachEngineObject(m_object, m_withChildren);
    else
        object.SaveToEngine(m_object, m_withChildren);
}
}
