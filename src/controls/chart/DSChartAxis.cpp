// How an axis names and saves itself.
#include "controls/chart/DSChartAxis.h"

#include "controls/chart/DSChart.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/TypeNames.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
// The axes are fields of the chart, which is still under construction here, so the chart is only
// passed on to the base and not used.
CDSChartAxis::CDSChartAxis(CDSObject& chart, ChartAxisId id, const wchar_t* name)
    : CDSObject(chart, ExplorerImage::ChartAxis), Id(id)
{
    Name = name;
}

CDSChart& CDSChartAxis::Chart() const
{
    // The cast is not checked. It relies on a CDSChart being the parent, as it is for the chart's
    // three axis fields.
    return static_cast<CDSChart&>(*Parent());
}

bool CDSChartAxis::IsValueAxis() const
{
    return Chart().IsValueAxis(Id);
}

ObjectType CDSChartAxis::GetType() const
{
    return {ClassId::ChartAxis, L"ChartAxis", IDS_TYPE_CHART_AXIS};
}

std::wstring CDSChartAxis::GetName() const
{
    // For a chart named Chart1, the second value axis is called Chart1[Y2].
    return FormatText(L"%s[%s]", Chart().Name, Name);
}

std::wstring CDSChartAxis::GetDisplayName() const
{
    return FormatText(L"%s[%s]", LoadResString(IDS_WORD_AXIS), Name);
}

void CDSChartAxis::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssChartAxis);
}

EngineObject CDSChartAxis::GetEngineObject() const
{
    return Scratch(ObjectKind::ChartAxis);
}

// Settings are exchanged for every axis, including those that the property table hides for its
// kind, such as the margin weights of a value axis.
void CDSChartAxis::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"Label", Label);
    engine.Value(L"TextFormat", TextFormat);
    engine.Value(L"TextAngle", TextAngle);
    engine.Value(L"TextVisible", TextVisible);
    engine.Value(L"Max", Max);
    engine.Value(L"Min", Min);
    engine.Value(L"Space", Space);
    engine.Value(L"LineVisible", LineVisible);
    engine.Pen(L"LinePen", LinePen);
    engine.Value(L"CoordLineVisible", CoordLineVisible);
    engine.Pen(L"CoordLinePen", CoordLinePen);
    engine.Value(L"MarginBeginWeight", MarginBeginWeight);
    engine.Value(L"MarginEndWeight", MarginEndWeight);
}
}
