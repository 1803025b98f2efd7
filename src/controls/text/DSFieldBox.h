// The box that shows a field of the detail grid's recordset, in that field's format.
#pragma once

#include "model/controls/DSTextBox.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSFieldBox final : public CDSTextBox
{
public:
    explicit CDSFieldBox(CDSCellRoot& cell) : CDSTextBox(cell, QVControlType::FieldBox) {}

    FieldLink DataField{*this};

    std::wstring GetDataField() const { return DataField.Text(); }
    // Throws for a field that does not exist. Tells the observers, but records nothing.
    void SetDataField(std::wstring_view name);

    ObjectType GetType() const override;
    std::wstring BuildDisplayText() const override { return DataField.FormatFieldReferenceText(); }
    void ShowDroppedItem(const CDSObject& field) override { SetDataField(field.Name); }

private:
    void Exchange(EngineExchange& engine) override;
};

// The same as an undo step.
void SetFieldBoxDataField(CDSFieldBox& box, const std::wstring& name);
}
