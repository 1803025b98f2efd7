// A series of a chart: how it is drawn, and which fields of the chart's recordset give its values.
#pragma once

#include "model/data/NamedLinks.h"
#include "support/chart/ChartSeriesImpl.h"

namespace QVDesign
{
class CDSChart;

class CDSChartSeries final : public CDSObject, public CChartSeriesImpl, public CObjectAttachee
{
public:
    explicit CDSChartSeries(CDSChart& chart);

    FieldLink XValueField{*this};
    FieldLink YValueField{*this};
    FieldLink ZValueField{*this};

    CDSChart& Chart() const;
    CDSRecordset& Recordset() const;
    int Index() const;

    ObjectType GetType() const override;
    std::wstring GetName() const override;
    std::wstring GetDisplayName() const override;
    // Tells the observers that the display name has changed; a series has no Name of its own.
    void ReapplyName() override;
    // A chart keeps its last series.
    CDSObject* GetDeleteTarget() override;
    void RemoveFromParent() override;
    void MoveToIndex(int index) override;
    void Select(bool extend = false) override;
    PenRecord* GetPen() override { return &GraphPen; }
    PenRecord* GetSecondPen() override { return &MarkerPen; }
    EngineObject GetEngineObject() const override;
    void Invalidate() override { Parent()->Invalidate(); }
    void ReloadReport() override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::ChartSeries, Index()}; }
    void Exchange(EngineExchange& engine) override;
};
}
