// The settings by which the engine turns a detail grid into a cross tab. The designer only keeps and edits them.
#pragma once

#include "model/controls/ColumnLinks.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSDetailGrid;

class CDSCrossTab final : public CDSObject, public CObjectAttachee
{
public:
    static constexpr const wchar_t* kDefaultPercentFormat = L"0.##%";

    explicit CDSCrossTab(CDSDetailGrid& grid);

    std::wstring PercentFormat = kDefaultPercentFormat;
    bool HTotalAtFirst = false;
    bool HResort = true;
    bool HSortAsc = true;
    bool VResort = true;
    bool VSortAsc = true;
    bool GroupAutoSum = true;
    int ListCols = 1;     // The first columns, which hold the vertical items.
    int TotalCols = 0;    // The last columns.
    int SubtotalCols = 0; // The columns before the totals.
    QVPeriodType HCrossPeriodType = QVPeriodType::None;
    FieldListLink HCrossFields{*this};
    FieldListLink VCrossFields{*this};
    FieldListLink DisabledSumFields{*this};
    ObjectListLink HPercentColumns{*this};
    ObjectListLink VPercentColumns{*this};
    ObjectListLink TotalHPercentColumns{*this};
    ObjectListLink TotalVPercentColumns{*this};
    ObjectListLink TotalExcludeColumns{*this};
    ParameterLink BeginDateParameter{*this};
    ParameterLink EndDateParameter{*this};

    ObjectType GetType() const override;
    CDSObject* GetDeleteTarget() override { return nullptr; }
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::CrossTab}; }
    void Exchange(EngineExchange& engine) override;
};
}
