// A chart's children, its stored values and its drawing.
#include "controls/chart/DSChart.h"

#include "model/cells/DSCellRoot.h"
#include "model/core/DesignSite.h"
#include "model/core/WholeStateScope.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectMementos.h"
#include "resources/strings/TypeNames.h"
#include "support/chart/ChartPainter.h"
#include "support/chart/ChartTextBuilder.h"
#include "support/draw/DrawScopes.h"
#include "support/util/Numbers.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// Lets the texts of a chart refer to the report's parameters.
class CDSChartTextBuilder final : public CChartTextBuilder
{
public:
    // Only a reference to the report is kept, so the builder must not outlive it.
    CDSChartTextBuilder(const std::wstring& text, const CDSReport& report) : CChartTextBuilder(text), m_report(report)
    {
    }

    // The handle is the address of the report's own parameter. The other overrides turn it back
    // with Of, so they accept only handles that were found here.
    ParameterHandle FindParameter(std::wstring_view name) const override { return m_report.FindParameterByName(name); }
    std::wstring GetParameterName(ParameterHandle parameter) const override { return Of(parameter).Name; }
    std::wstring GetParameterValueText(ParameterHandle parameter) const override { return Of(parameter).Value; }
    // An empty value is what counts as null; there is no separate flag for it.
    bool IsParameterNull(ParameterHandle parameter) const override { return Of(parameter).Value.empty(); }

    double GetParameterValueNumber(ParameterHandle parameter) const override
    {
        // A value from which no number can be read counts as 0.
        return ParseLeadingNumber<double>(Of(parameter).Value).value_or(0);
    }

private:
    // Undoes the conversion made in FindParameter. The handle must point to a parameter, so a
    // failed search has to be caught before this is reached.
    static const CDSParameter& Of(ParameterHandle parameter) { return *static_cast<const CDSParameter*>(parameter); }

    const CDSReport& m_report;
};
}

CDSChart::CDSChart(CDSCellRoot& cell)
    : CDSFontControl(cell, QVControlType::Chart),
      CChartBaseImpl(true),
      m_recordset(std::make_unique<CDSRecordset>(*this))
{
    // Gives the chart its first series, so that the list is not empty from the start. AppendSeries
    // is used because CreateSeries would notify the observers of a chart that is still being
    // built.
    AppendSeries();
}

// Defined here, where the header of CDSRecordset is included, because deleting through the
// unique_ptr needs the complete type.
CDSChart::~CDSChart() = default;

ObjectType CDSChart::GetType() const
{
    return {ClassId::Chart, ControlKindOf(QVControlType::Chart).Name, IDS_TYPE_CHART};
}

// The pointer is borrowed: Get adds no reference, so the caller must not release it.
IFont* CDSChart::FontOrInherited(const ComPtr<IFont>& font) const
{
    return font ? font.Get() : Cell().GetFont();
}

CDSChartSeries& CDSChart::AppendSeries()
{
    return Series.Add(std::make_unique<CDSChartSeries>(*this));
}

CDSChartSeries& CDSChart::CreateSeries()
{
    CDSChartSeries& series = AppendSeries();
    NotifySeriesChanged();
    return series;
}

void CDSChart::MoveSeries(const CDSChartSeries& series, int index)
{
    Series.Move(series, index);
    NotifySeriesChanged();
}

void CDSChart::RemoveSeries(const CDSChartSeries& series)
{
    Series.Remove(series);
    NotifySeriesChanged();
}

// Shared by creating, moving and removing, which call it after the list has changed so that
// observers see the new state. The notice names the chart and not the series, which after a
// removal may no longer exist.
void CDSChart::NotifySeriesChanged()
{
    Invalidate();
    Design().NotifyObservers(kEventObjectListChanged, this);
}

// Whatever is neither X nor Y gets the Y2 axis, so there is no failing case.
const CChartAxisImpl& CDSChart::GetAxisImpl(ChartAxisId axis) const
{
    return axis == ChartAxisId::X ? XAxis : axis == ChartAxisId::Y ? YAxis : Y2Axis;
}

std::unique_ptr<CChartTextBuilder> CDSChart::CreateTextBuilder(const std::wstring& templateText) const
{
    return std::make_unique<CDSChartTextBuilder>(templateText, Report());
}

CDSObject* CDSChart::FindChild(const ObjectPathElement& step)
{
    switch (step.Kind)
    {
    case ObjectPathKind::Recordset: return m_recordset.get();
    case ObjectPathKind::ChartAxis:
        // The index follows the order of Axes(): 0 is X, 1 is Y and 2 is Y2, while -1 or 3 gives
        // null.
        return step.Index >= 0 && step.Index < std::ssize(Axes()) ? Axes()[step.Index] : nullptr;
    case ObjectPathKind::ChartSeries: return Series.At(step.Index);
    default: return nullptr;
    }
}

CDSObject* CDSChart::CreateChild(const ObjectPathElement& step)
{
    // Only series can be created. The recordset and the axes exist as long as the chart does.
    if (step.Kind != ObjectPathKind::ChartSeries)
        return nullptr;
    // The new series goes to the end first and then to its place. With three series and an index
    // of 1, it is appended at 3 and moved to 1. MoveSeries sends the notice, so AppendSeries is
    // used here to keep the observers from hearing of it twice.
    CDSChartSeries& series = AppendSeries();
    MoveSeries(series, static_cast<int>(step.Index));
    return &series;
}

// Sets the order for both lists below: recordset, axes, series.
void CDSChart::ForEachChild(const ObjectVisitor& visit)
{
    visit(*m_recordset);
    for (CDSChartAxis* axis : Axes())
        visit(*axis);
    for (CDSChartSeries* series : Series)
        visit(*series);
}

void CDSChart::AddChildrenToExplorer(ObjectList& children)
{
    ForEachChild([&](CDSObject& child) { children.push_back(&child); });
}

void CDSChart::AddChildrenToInspectorList(ObjectList& list)
{
    // Each child adds itself, so it can bring along objects of its own, whereas the explorer gets
    // just the direct children.
    ForEachChild([&](CDSObject& child) { child.AddToInspectorList(list); });
}

// One routine serves loading and saving, so a value is listed once for both. The order matters
// towards the end: the data need the two counts, which have to be read before LoadData runs.
void CDSChart::Exchange(EngineExchange& engine)
{
    CDSFontControl::Exchange(engine);
    engine.Value(L"Chart3D", Chart3D);
    engine.Value(L"Title", Title);
    engine.Font(L"TitleFont", TitleFont, Cell().GetFont());
    engine.Font(L"ValueFont", ValueFont, Cell().GetFont());
    engine.Value(L"LegendVisible", LegendVisible);
    engine.Value(L"LegendValueVisible", LegendValueVisible);
    engine.Value(L"LegendShowSum", LegendShowSum);
    engine.Value(L"LegendSumLabel", LegendSumLabel);
    engine.Value(L"LegendAtBottom", LegendAtBottom);
    engine.Value(L"LegendColumnCount", LegendColumnCount);
    engine.Value(L"GroupCount", GroupCount);
    engine.Value(L"SeriesCount", SeriesCount);
    engine.Value(L"SeriesCursor", SeriesCursor);
    engine.Value(L"LegendCursor", LegendCursor);
    engine.Value(L"BarWidthPercent", BarWidthPercent);
    engine.Value(L"NegativeAsZero", NegativeAsZero);
    engine.Value(L"SingleSeriesColored", SingleSeriesColored);
    engine.Value(L"BubbleScalePerCm", BubbleScalePerCm);
    engine.Value(L"SeriesAuto", SeriesAuto);
    engine.Value(L"GroupAuto", GroupAuto);
    if (engine.WithChildren())
        ExchangeChildren(engine);
    // The links refer to fields of the chart's recordset, so they follow the children, among which
    // that recordset is loaded.
    ExchangeLink(engine, L"SeriesField", SeriesField, m_recordset.get());
    ExchangeLink(engine, L"GroupField", GroupField, m_recordset.get());
    if (engine.IsLoading())
        LoadData(engine.Object());
    else
        SaveData(engine.Object());
}

void CDSChart::ExchangeChildren(const EngineExchange& engine)
{
    engine.Child(L"Recordset").Transfer(*m_recordset);
    engine.Child(L"XAxis").Transfer(XAxis);
    engine.Child(L"YAxis").Transfer(YAxis);
    engine.Child(L"Y2Axis").Transfer(Y2Axis);

    const EngineCollection items = engine.Object().Collection(L"Series");
    if (!engine.IsLoading())
    {
        for (CDSChartSeries* series : Series)
            series->SaveToEngine(items.Add(), true);
    }
    else if (items.Count() > 0)
    {
        // Cleared only when there are stored series to take over. With none stored, the chart
        // keeps the ones it has, and the list does not become empty.
        Series.Clear();
        for (const EngineObject& item : items)
            AppendSeries().AttachEngineObject(item, true);
    }
}

// What is empty or 0 is left out, so that a chart without data shows its samples. Data beyond the counts is kept, as
// the chart keeps it when a count is lowered, so that raising the count again brings it back.
void CDSChart::LoadData(const EngineObject& engine)
{
    GroupCount = ClampChartCount(GroupCount);
    SeriesCount = ClampChartCount(SeriesCount);
    // The loops below skip empty labels and zeros, so without this the former entries would remain
    // in those places.
    ClearChartData(kChartGroupLabels | kChartSeriesLabels | kChartValues);

    // Takes the largest of the three: with a SeriesCount of 2, four stored labels and three rows
    // of values, four series are read.
    const int seriesCount =
        std::max({SeriesCount, engine.ElementCount(L"SeriesLabels"), engine.ElementCount(L"Values")});
    for (int group = 0; group < engine.ElementCount(L"GroupLabels"); ++group)
    {
        if (auto label = engine.GetElement<std::wstring>(L"GroupLabels", group); !label.empty())
            SetGroupLabel(group, std::move(label));
    }
    for (int series = 0; series < seriesCount; ++series)
    {
        if (auto label = engine.GetElement<std::wstring>(L"SeriesLabels", series); !label.empty())
            SetSeriesLabel(series, std::move(label));
        // The number of values is asked for each series, as the rows may differ in length.
        for (int group = 0; group < engine.ElementCount(L"Values", series); ++group)
        {
            if (const auto value = engine.GetElement<double>(L"Values", series, group); value != 0)
                SetGroupValue(series, group, value);
        }
    }
}

// A template holds what the counts show; a state that the designer loads again holds all.
void CDSChart::SaveData(const EngineObject& engine) const
{
    const bool whole = WholeStateScope::IsActive();
    // With a GroupCount of 3 and data reaching to a fifth group, a template gets 3 groups and a
    // whole state gets 5.
    const int groupCount = whole ? std::max(GroupCount, GroupExtent()) : GroupCount;
    const int seriesCount = whole ? std::max(SeriesCount, SeriesExtent()) : SeriesCount;
    // The test in the loop condition means that a chart without labels of its own writes none, so
    // its samples are not stored as if they were data. Series labels and values are guarded
    // likewise.
    for (int group = 0; HasGroupLabels() && group < groupCount; ++group)
        engine.PutElement(L"GroupLabels", group, GetGroupLabel(group));
    for (int series = 0; series < seriesCount; ++series)
    {
        if (HasSeriesLabels())
            engine.PutElement(L"SeriesLabels", series, LookupSeriesLabel(series));
        for (int group = 0; HasGroupValues() && group < groupCount; ++group)
            engine.PutElement(L"Values", series, group, LookupGroupValue(series, group));
    }
}

void CDSChart::DrawContent(CDrawDevice& device, const RECT& content) const
{
    // Has to be a named variable, so that the clipping lasts until the drawing is done.
    const ClipScope clip(device, content);
    DrawChart(*this, content, device, *GetFont(), *FontOrInherited(TitleFont), *FontOrInherited(ValueFont));
}

CDSObject* AddChartSeries(CDSChart& chart)
{
    // The return type is spelled out because a deduced one would drop the reference and try to
    // return a copy of the series.
    return AddObjectWithUndo(chart, [&]() -> CDSObject& { return chart.CreateSeries(); });
}
}
