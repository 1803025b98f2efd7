// A chart on the layout, with its own recordset, its axes and series, and the data that it shows at design time.
#pragma once

#include <array>

#include "controls/chart/DSChartAxis.h"
#include "controls/chart/DSChartSeries.h"
#include "model/controls/DSControl.h"
#include "model/core/OwnedList.h"
#include "support/chart/ChartBaseImpl.h"

namespace QVDesign
{
class CDSChart final : public CDSFontControl, public CChartBaseImpl
{
public:
    explicit CDSChart(CDSCellRoot& cell);
    ~CDSChart() override;

    // Null while they are the cell's font.
    ComPtr<IFont> TitleFont;
    ComPtr<IFont> ValueFont;
    FieldLink SeriesField{*this};
    FieldLink GroupField{*this};
    CDSChartAxis XAxis{*this, ChartAxisId::X, L"X"};
    CDSChartAxis YAxis{*this, ChartAxisId::Y, L"Y"};
    CDSChartAxis Y2Axis{*this, ChartAxisId::Y2, L"Y2"};
    OwnedList<CDSChartSeries> Series; // Never empty.

    CDSRecordset& Recordset() const { return *m_recordset; }
    std::array<CDSChartAxis*, 3> Axes() { return {&XAxis, &YAxis, &Y2Axis}; }
    // One of the chart's fonts, or the cell's when that is null.
    IFont* FontOrInherited(const ComPtr<IFont>& font) const;

    // None of these records undo, and only AppendSeries keeps it from the observers.
    CDSChartSeries& AppendSeries();
    CDSChartSeries& CreateSeries();
    void MoveSeries(const CDSChartSeries& series, int index);
    void RemoveSeries(const CDSChartSeries& series);
    void NotifySeriesChanged();

    const CChartAxisImpl& GetAxisImpl(ChartAxisId axis) const override;
    std::vector<const CChartSeriesImpl*> GetSeriesObjects() const override { return {Series.begin(), Series.end()}; }
    std::unique_ptr<CChartTextBuilder> CreateTextBuilder(const std::wstring& templateText) const override;

    ObjectType GetType() const override;
    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override;
    CDSObject* GetChild(const ObjectPathElement& step) override { return Series.AtOrLast(step.Index); }
    void ForEachChild(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;

private:
    void Exchange(EngineExchange& engine) override;
    void ExchangeChildren(const EngineExchange& engine);
    void LoadData(const EngineObject& engine);
    void SaveData(const EngineObject& engine) const;
    void DrawContent(CDrawDevice& device, const RECT& content) const override;

    std::unique_ptr<CDSRecordset> m_recordset;
};

// Adds a series as an undo step and selects it.
CDSObject* AddChartSeries(CDSChart& chart);
}
