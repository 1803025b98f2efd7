// One of the three axes of a chart.
#pragma once

#include "model/core/DSObject.h"
#include "support/chart/ChartAxisImpl.h"

namespace QVDesign
{
// An axis is at once a design object under its chart and the holder of the axis settings that it
// inherits. Its Id is fixed at construction and also serves as its path element, so an axis is
// found by which one it is, not by a position that could shift. Redrawing is passed on to the
// parent.
class CDSChart;

class CDSChartAxis final : public CDSObject, public CChartAxisImpl
{
public:
    CDSChartAxis(CDSObject& chart, ChartAxisId id, const wchar_t* name);

    const ChartAxisId Id;

    CDSChart& Chart() const;
    // The axis measures values; otherwise it lists the groups.
    bool IsValueAxis() const;

    ObjectType GetType() const override;
    std::wstring GetName() const override;
    std::wstring GetDisplayName() const override;
    // Null tells the caller that an axis cannot be deleted by itself.
    CDSObject* GetDeleteTarget() override { return nullptr; }
    void Select(bool extend = false) override;
    PenRecord* GetPen() override { return &LinePen; }
    PenRecord* GetSecondPen() override { return &CoordLinePen; }
    EngineObject GetEngineObject() const override;
    void Invalidate() override { Parent()->Invalidate(); }

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::ChartAxis, static_cast<int>(Id)}; }
    void Exchange(EngineExchange& engine) override;
};
}
