// How a parameter names, addresses and saves itself.
#include "model/data/DSParameter.h"

#include <cmath>

#include "model/core/EngineExchange.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"
#include "support/format/BooleanFormat.h"

namespace QVDesign
{
namespace
{
// Keeps a parameter's value as text and turns it into a typed value where one is needed.
// TextToVariant does the conversion, and both the validity check and saving rest on it, with an
// empty Variant standing for no value. Loading goes the other way, from the engine's value back to
// text. List changes and repainting are left to the report.
Variant ConvertedOrEmpty(Variant value, VARTYPE type)
{
    Variant result;
    // A conversion that fails is an answer and not an error: "abc" as VT_I4 gives an empty
    // Variant.
    return SUCCEEDED(VariantChangeType(result.Put(), &value, 0, type)) ? result : Variant();
}
}

CDSParameter::CDSParameter(CDSReport& report)
    : CDSObject(report, ExplorerImage::DataTypeBase), CObjectAttacher(static_cast<CDSObject&>(*this))
{
}

Variant CDSParameter::TextToVariant(std::wstring_view text, QVDataType type)
{
    // Tested before the type, so that an empty text means no value for a String as well.
    if (text.empty())
        return {};
    const std::wstring value(text);
    switch (type)
    {
    case QVDataType::String: return value;
    case QVDataType::Integer: return ConvertedOrEmpty(value, VT_I4);
    case QVDataType::Boolean: return ConvertedOrEmpty(ParseBooleanText(value) ? 1 : 0, VT_I2);
    case QVDataType::Float: {
        const Variant number = ConvertedOrEmpty(value, VT_R8);
        // The type is tested first, since dblVal holds a number only after a conversion that
        // succeeded. Infinity and NaN count as no value.
        return number.vt == VT_R8 && std::isfinite(number.dblVal) ? number : Variant();
    }
    default: return ConvertedOrEmpty(value, VT_DATE);
    }
}

bool CDSParameter::IsValueOfType(std::wstring_view text, QVDataType type)
{
    // The empty text needs its own test, because it converts to VT_EMPTY just as an unfit text
    // does.
    return text.empty() || TextToVariant(text, type).vt != VT_EMPTY;
}

ObjectType CDSParameter::GetType() const
{
    return {ClassId::Parameter, L"Parameter", IDS_TYPE_PARAMETER};
}

int CDSParameter::GetImageIndex() const
{
    return ExplorerImage::DataTypeBase +
           static_cast<int>(std::clamp(DataType, QVDataType::String, QVDataType::DateTime));
}

bool CDSParameter::IsNameUnique(std::wstring_view name) const
{
    return Report().IsParameterNameUnique(name);
}

void CDSParameter::Rename(const std::wstring& name)
{
    CDSObject::Rename(name);
    Invalidate();
}

void CDSParameter::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssParameter);
}

void CDSParameter::MoveToIndex(int index)
{
    // The report owns the list of parameters, so it does the moving and the deleting.
    Report().MoveParameter(*this, index);
}

void CDSParameter::RemoveFromParent()
{
    Report().DeleteParameter(*this);
}

EngineObject CDSParameter::GetEngineObject() const
{
    return Scratch(ObjectKind::Parameter);
}

void CDSParameter::Invalidate()
{
    Report().Invalidate();
}

ObjectPathElement CDSParameter::GetPathElement() const
{
    // The path holds a position and not a name: it survives a rename, but moving parameters can
    // make it lead to another one.
    return {ObjectPathKind::Parameter, Report().Parameters.IndexOf(*this)};
}

void CDSParameter::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"Name", Name);
    engine.Value(L"Format", Format);
    engine.Value(L"DataType", DataType);
}

// Value is missing from Exchange because its stored form depends on DataType; this method and
// SaveToEngine carry it instead.
void CDSParameter::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    CDSObject::LoadFromEngine(engine, withChildren);
    const auto stored = engine.Get<Variant>(L"Value");
    if (DataType == QVDataType::Boolean)
    {
        // SaveToEngine stores a Boolean as the number 1 or 0; a 1 converts to true here and comes
        // back as the default true text.
        if (const Variant value = ConvertedOrEmpty(stored, VT_BOOL); value.vt == VT_BOOL)
        {
            Value = value.boolVal ? GetDefaultTrueText() : GetDefaultFalseText();
            return;
        }
    }
    // A text that is none of the type's values is kept as it stands, as SaveToEngine keeps it.
    const Variant text = ConvertedOrEmpty(stored, VT_BSTR);
    Value = stored.vt == VT_EMPTY || text.vt == VT_EMPTY ? std::wstring() : text.AsText();
}

// An Integer parameter with the text "12" is stored as the number 12, and one with "abc" as that
// text. An empty Value puts nothing.
void CDSParameter::SaveToEngine(const EngineObject& engine, bool withChildren)
{
    CDSObject::SaveToEngine(engine, withChildren);
    // A template or a host may give a text that is none of the type's values: it is theirs, and is kept as text.
    if (const Variant value = ValueToVariant(); value.vt != VT_EMPTY)
        engine.Put(L"Value", value);
    else if (!Value.empty())
        engine.Put(L"Value", Variant(Value));
}
}
