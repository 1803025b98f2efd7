// How a series names and saves itself.
#include "controls/chart/DSChartSeries.h"

#include "controls/chart/DSChart.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/TypeNames.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
// Ties a series to its chart, which is its parent. The recordset, the index, removal and
// reordering are all reached through that parent, and the series stores no position of its own.
// Both names are built from the index at the time of the call, so they follow a move without being
// updated. Exchange passes the settings to and from the engine under fixed names, with one list
// serving both directions.
CDSChartSeries::CDSChartSeries(CDSChart& chart)
    : CDSObject(chart, ExplorerImage::ChartSeries), CObjectAttachee(static_cast<CDSObject&>(*this))
{
}

CDSChart& CDSChartSeries::Chart() const
{
    // The cast has no check at run time; it relies on the constructor, which accepts nothing but a
    // CDSChart as the parent.
    return static_cast<CDSChart&>(*Parent());
}

CDSRecordset& CDSChartSeries::Recordset() const
{
    return Chart().Recordset();
}

int CDSChartSeries::Index() const
{
    return Chart().Series.IndexOf(*this);
}

ObjectType CDSChartSeries::GetType() const
{
    return {ClassId::ChartSeries, L"ChartSeries", IDS_TYPE_CHART_SERIES};
}

std::wstring CDSChartSeries::GetName() const
{
    // The series with index 2 in a chart named Sales is called Sales[2].
    return FormatText(L"%s[%d]", Chart().Name, Index());
}

std::wstring CDSChartSeries::GetDisplayName() const
{
    const std::wstring position = FormatText(L"%s[%d]", LoadResString(IDS_WORD_SERIES), Index());
    // With index 2 and the SeriesName Cost, the result is the word for a series followed by
    // [2](Cost). An empty SeriesName leaves out the parentheses.
    return SeriesName.empty() ? position : position + L'(' + SeriesName + L')';
}

void CDSChartSeries::ReapplyName()
{
    Design().NotifyObservers(kEventObjectRenamed, this);
}

CDSObject* CDSChartSeries::GetDeleteTarget()
{
    // The count is read at each call: of two series either may go, after which the remaining one
    // gives null.
    return Chart().Series.Count() > 1 ? this : nullptr;
}

void CDSChartSeries::RemoveFromParent()
{
    Chart().RemoveSeries(*this);
}

void CDSChartSeries::MoveToIndex(int index)
{
    Chart().MoveSeries(*this, index);
}

void CDSChartSeries::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssChartSeries);
}

EngineObject CDSChartSeries::GetEngineObject() const
{
    return Scratch(ObjectKind::ChartSeries);
}

void CDSChartSeries::ReloadReport()
{
    Chart().NotifySeriesChanged();
}

void CDSChartSeries::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    // The quoted names identify the stored values, so they must stay as they are even when a
    // member is renamed.
    engine.Value(L"ChartType", ChartType);
    engine.Value(L"ByY2Axis", ByY2Axis);
    engine.Value(L"SeriesName", SeriesName);
    engine.Value(L"FillColor", FillColor);
    engine.Value(L"FillColorAuto", FillColorAuto);
    engine.Pen(L"GraphPen", GraphPen);
    engine.Value(L"ValueFormat", ValueFormat);
    engine.Value(L"LabelText", LabelText);
    engine.Value(L"LabelTextAngle", LabelTextAngle);
    engine.Value(L"LabelAsGroup", LabelAsGroup);
    engine.Value(L"LabelInBar", LabelInBar);
    engine.Value(L"TooltipText", TooltipText);
    // The three links name fields of the chart's recordset, which is therefore passed along
    // explicitly.
    ExchangeLink(engine, L"XValueField", XValueField, &Recordset());
    ExchangeLink(engine, L"YValueField", YValueField, &Recordset());
    ExchangeLink(engine, L"ZValueField", ZValueField, &Recordset());
    engine.Value(L"MarkerStyle", MarkerStyle);
    engine.Value(L"MarkerSize", MarkerSize);
    engine.Value(L"MarkerColor", MarkerColor);
    engine.Value(L"MarkerColorAuto", MarkerColorAuto);
    engine.Value(L"MarkerLegendShow", MarkerLegendShow);
    engine.Pen(L"MarkerPen", MarkerPen);
}
}
