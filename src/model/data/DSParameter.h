// A parameter of the report: a named, typed value that boxes, expressions and queries refer to.
#pragma once

#include "model/core/ObjectLinks.h"
#include "platform/com/Variant.h"

namespace QVDesign
{
class CDSParameter final : public CDSObject, public CObjectAttacher
{
public:
    explicit CDSParameter(CDSReport& report);

    QVDataType DataType = QVDataType::String;
    std::wstring Format;
    std::wstring Value; // As the user has typed it.

    // The same type as a field would have.
    QVFieldType FieldType() const { return static_cast<QVFieldType>(DataType); }
    // Empty when there is no value, or when the text is none of the parameter's type.
    Variant ValueToVariant() const { return TextToVariant(Value, DataType); }
    static Variant TextToVariant(std::wstring_view text, QVDataType type);
    // True for the empty text, which means no value.
    static bool IsValueOfType(std::wstring_view text, QVDataType type);

    ObjectType GetType() const override;
    DataKind GetDataKind() const override { return DataKind::Parameter; }
    int GetImageIndex() const override;
    std::wstring GetReferenceText() const override { return L"[#{" + Name + L"}#]"; }
    bool IsNameUnique(std::wstring_view name) const override;
    void Rename(const std::wstring& name) override;
    void Select(bool extend = false) override;
    void MoveToIndex(int index) override;
    void RemoveFromParent() override;
    EngineObject GetEngineObject() const override;
    void LoadFromEngine(const EngineObject& engine, bool withChildren) override;
    void SaveToEngine(const EngineObject& engine, bool withChildren) override;
    // Repaints the bands, whose boxes and charts may show the parameter.
    void Invalidate() override;

private:
    ObjectPathElement GetPathElement() const override;
    void Exchange(EngineExchange& engine) override;
};
}
