// The chart control with its axes, series and data.
#include "engine/schema/Classes.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
const ObjectClass& ChartClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::Chart).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::Chart),
        Boolean(L"Chart3D"),
        Text(L"Title"),
        Boolean(L"LegendVisible", true),
        Boolean(L"LegendValueVisible"),
        Boolean(L"LegendShowSum"),
        Text(L"LegendSumLabel"),
        Boolean(L"LegendAtBottom"),
        Integer(L"LegendColumnCount"),
        Integer(L"GroupCount", 5),
        Integer(L"SeriesCount", 2),
        Choice(L"SeriesCursor", QVCursor::Default),
        Choice(L"LegendCursor", QVCursor::Default),
        Integer(L"BarWidthPercent", 70),
        Boolean(L"NegativeAsZero"),
        Boolean(L"SingleSeriesColored", true),
        Number(L"BubbleScalePerCm"),
        Boolean(L"SeriesAuto", true),
        Boolean(L"GroupAuto", true),
        Text(L"SeriesField"),
        Text(L"GroupField"),
        Font(),
        Font(L"TitleFont"),
        Font(L"ValueFont"),
        Object(L"Recordset", RecordsetClass),
        Object(L"XAxis", ChartAxisClass),
        Object(L"YAxis", ChartAxisClass),
        Object(L"Y2Axis", ChartAxisClass),
        List(L"Series", ChartSeriesClass),
        Texts(L"GroupLabels"),
        Texts(L"SeriesLabels"),
        // By series, then by group.
        NumberTable(L"Values"),
    });
    return table;
}

const ObjectClass& ChartAxisClass()
{
    static const ObjectClass table(L"ChartAxis", TaggedClass(), {
        Text(L"Label"),
        Text(L"TextFormat", L"0.##"),
        Number(L"TextAngle"),
        Boolean(L"TextVisible", true),
        Number(L"Max"),
        Number(L"Min"),
        Number(L"Space"),
        Boolean(L"LineVisible", true),
        Boolean(L"CoordLineVisible"),
        Integer(L"MarginBeginWeight", 25),
        Integer(L"MarginEndWeight", 25),
        Object(L"LinePen", PenClass),
        Object(L"CoordLinePen", PenClass),
    });
    return table;
}

const ObjectClass& ChartSeriesClass()
{
    static const ObjectClass table(L"ChartSeries", TaggedClass(), {
        Choice(L"ChartType", QVChartType::BarChart),
        Boolean(L"ByY2Axis"),
        Text(L"SeriesName"),
        Color(L"FillColor"),
        Boolean(L"FillColorAuto", true),
        Text(L"ValueFormat", L"0.##"),
        Text(L"LabelText"),
        Number(L"LabelTextAngle"),
        Boolean(L"LabelAsGroup"),
        Boolean(L"LabelInBar"),
        Text(L"TooltipText"),
        Text(L"XValueField"),
        Text(L"YValueField"),
        Text(L"ZValueField"),
        Choice(L"MarkerStyle", QVMarkerStyle::Circle),
        Integer(L"MarkerSize", 4),
        Color(L"MarkerColor", kWhite),
        Boolean(L"MarkerColorAuto", true),
        Boolean(L"MarkerLegendShow", true),
        Object(L"GraphPen", PenClass),
        Object(L"MarkerPen", PenClass),
    });
    return table;
}
// clang-format on
}
