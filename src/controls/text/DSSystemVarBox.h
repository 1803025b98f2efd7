// The box that shows a value of the running report, such as the page number or the date.
#pragma once

#include "model/controls/DSTextBox.h"

namespace QVDesign
{
class CDSSystemVarBox final : public CDSTextBox
{
public:
    explicit CDSSystemVarBox(CDSCellRoot& cell) : CDSTextBox(cell, QVControlType::SystemVarBox) {}

    std::wstring Format;
    QVSystemVar SystemVar = QVSystemVar::PageNumber;
    int GroupIndex = 1;

    bool UsesGroupIndex() const
    {
        return SystemVar >= QVSystemVar::GroupNo && SystemVar <= QVSystemVar::GroupPageCount;
    }

    ObjectType GetType() const override;
    std::wstring BuildDisplayText() const override;

private:
    void Exchange(EngineExchange& engine) override;
};
}
