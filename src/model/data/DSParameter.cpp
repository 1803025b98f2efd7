// How a parameter names, addresses and saves itself.
#include "model/data/DSParameter.h"

#include <cmath>

#include "control/controller/SelectionList.h"
#include "model/core/EngineExchange.h"
#include "model/core/ExplorerImages.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"
#include "support/format/BooleanFormat.h"

namespace QVDesign
{
namespace
{
Variant ConvertedOrEmpty(Variant value, VARTYPE type)
{
    Variant result;
    return SUCCEEDED(VariantChangeType(result.Put(), &value, 0, type)) ? result : Variant();
}
}

CDSParameter::CDSParameter(CDSReport& report)
    : CDSObject(report, ExplorerImage::DataTypeBase), CObjectAttacher(static_cast<CDSObject&>(*this))
{
}

Variant CDSParameter::ValueToVariant() const
{
    if (Value.empty())
        return {};
    switch (DataType)
    {
    case QVDataType::String: return Value;
    case QVDataType::Integer: return ConvertedOrEmpty(Value, VT_I4);
    case QVDataType::Boolean: return ConvertedOrEmpty(ParseBooleanText(Value) ? 1 : 0, VT_I2);
    case QVDataType::Float: {
        const Variant number = ConvertedOrEmpty(Value, VT_R8);
        return number.vt == VT_R8 && std::isfinite(number.dblVal) ? number : Variant();
    }
    default: return ConvertedOrEmpty(Value, VT_DATE);
    }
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
    return {ObjectPathKind::Parameter, Report().Parameters.IndexOf(*this)};
}

void CDSParameter::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"Name", Name);
    engine.Value(L"Format", Format);
    engine.Value(L"DataType", DataType);
}

void CDSParameter::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    CDSObject::LoadFromEngine(engine, withChildren);
    const auto stored = engine.Get<Variant>(L"Value");
    const Variant value = ConvertedOrEmpty(stored, DataType == QVDataType::Boolean ? VT_BOOL : VT_BSTR);
    if (stored.vt == VT_EMPTY || value.vt == VT_EMPTY)
        Value.clear();
    else if (value.vt == VT_BOOL)
        Value = value.boolVal ? GetDefaultTrueText() : GetDefaultFalseText();
    else
        Value = value.AsText();
}

void CDSParameter::SaveToEngine(const EngineObject& engine, bool withChildren)
{
    CDSObject::SaveToEngine(engine, withChildren);
    if (const Variant value = ValueToVariant(); value.vt != VT_EMPTY)
        engine.Put(L"Value", value);
}
}
