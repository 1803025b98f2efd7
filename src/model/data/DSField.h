// A field of a recordset. Boxes, columns and lists link to it.
#pragma once

#include "model/core/ObjectLinks.h"

namespace QVDesign
{
class CDSRecordset;

constexpr bool IsNumericType(QVFieldType type)
{
    return type == QVFieldType::Integer || type == QVFieldType::Float || type == QVFieldType::Currency;
}

class CDSField final : public CDSObject, public CObjectAttacher
{
public:
    explicit CDSField(CDSRecordset& recordset);

    std::wstring DBFieldName; // Empty means the same as Name.
    QVFieldType Type = QVFieldType::String;
    std::wstring Format;
    int Length = 0; // Of a string field; 0 is unlimited.
    bool RTrimBlankChars = false;
    std::wstring GetDisplayTextScript;

    CDSRecordset& Recordset() const;
    // The name of the field's column in the data source.
    const std::wstring& ColumnName() const { return DBFieldName.empty() ? Name : DBFieldName; }

    ObjectType GetType() const override;
    DataKind GetDataKind() const override { return DataKind::Field; }
    int GetImageIndex() const override;
    std::wstring GetFullName() const override;
    bool IsNameUnique(std::wstring_view name) const override;
    void Rename(const std::wstring& name) override;
    void Select(bool extend = false) override;
    void MoveToIndex(int index) override;
    void RemoveFromParent() override;
    EngineObject GetEngineObject() const override;
    // Repaints the bands, whose boxes may show the field.
    void Invalidate() override;
    void ReloadReport() override;

private:
    ObjectPathElement GetPathElement() const override;
    void Exchange(EngineExchange& engine) override;
};
}
