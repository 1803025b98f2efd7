// The place of a report inside the report.
#pragma once

#include "engine/contract/EngineReport.h"
#include "model/controls/DSControl.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSSubReport final : public CDSControl
{
public:
    explicit CDSSubReport(CDSCellRoot& cell) : CDSControl(cell, QVControlType::SubReport) {}

    bool CanGrow = true;
    bool CanShrink = false;
    bool SpanToNewPage = false;
    std::wstring ReportFile;
    bool ParentPageSettings = true;
    bool ResetPageNumber = true;
    bool ToNewExcelSheet = false;
    bool HideOnRecordsetEmpty = false;
    FieldListLink RelationFields{*this};
    EngineReport ChildReport; // Null until it is first designed.

    // Creates the child report, unless there is one, so that the designer can switch to it. False when none can be
    // created.
    bool EnsureChildReport();

    ObjectType GetType() const override;

private:
    void DrawContent(CDrawDevice& device, const RECT& content) const override;
    void EditContent() override;
    void Exchange(EngineExchange& engine) override;
};
}
