// The box that shows a fixed text or a parameter of the report.
#pragma once

#include "model/controls/DSTextBox.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSStaticBox final : public CDSTextBox
{
public:
    explicit CDSStaticBox(CDSCellRoot& cell) : CDSTextBox(cell, QVControlType::StaticBox) {}

    std::wstring Text;
    ParameterLink Parameter{*this};

    ObjectType GetType() const override;
    std::wstring BuildDisplayText() const override;
    void ShowDroppedItem(const CDSObject& parameter) override { Parameter.Set(parameter.Name); }

private:
    void EditContent() override;
    void Exchange(EngineExchange& engine) override;
    void OnNameAssigned() override;
};

// An undo step, even when the text is the same.
void SetStaticBoxText(CDSStaticBox& box, const std::wstring& text);
}
