// The property tables of the chart, its axes and its series.
#include "controls/PropertyTables.h"
#include "controls/chart/DSChart.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/ControlProperties.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/data/DSRecordset.h"
#include "model/properties/SharedProperties.h"
#include "model/undo/ObjectEdits.h"
#include "resources/strings/Messages.h"
#include "support/chart/ChartTypes.h"

namespace QVDesign
{
namespace
{
using ChartAxis = CDSChartAxis;
using Series = CDSChartSeries;

// The chart's table takes these three defaults from here, while the axis and series tables read
// many of theirs from a freshly constructed object.
constexpr int kDefaultBarWidthPercent = 70;
constexpr int kDefaultGroupCount = 5;
constexpr int kDefaultSeriesCount = 2;

// Tells whether an axis still has its initial label, line, text and scale settings. The chart's
// Axis row counts as default only when all three axes pass, so a single axis with a Max of 100 is
// enough to make the whole row differ from its default.
bool IsPlain(const ChartAxis* axis)
{
    // A fresh axis supplies the text format to compare with, so the test follows the initial
    // format of CChartAxisImpl instead of repeating it here.
    const CChartAxisImpl initial;
    return axis->Label.empty() && axis->LineVisible && axis->TextVisible && axis->TextAngle == 0 &&
           axis->TextFormat == initial.TextFormat && axis->Max == 0 && axis->Min == 0 && axis->Space == 0;
}

// Serves both the TextFormat row of an axis and the ValueFormat row of a series, which is why it
// takes the common base class. The dialogs are reached through the object itself, so no state is
// kept here.
std::optional<std::wstring> EditFormat(CDSObject& object, const std::wstring& format)
{
    return object.Designer().Dialogs().EditNumericFormat(format);
}

// Serves LabelText and TooltipText alike. The dialog gets the series along with the text, and the
// chart mode of the memo editor.
std::optional<std::wstring> EditLabelTemplate(CDSObject& series, const std::wstring& text)
{
    return series.Designer().Dialogs().EditMemoText(series, text, MemoTextMode::Chart);
}

// Builds the condition under which a series row applies. NotApplicableIf asks for the opposite
// case, hence the negation: a series whose type fails `kind` rules the row out. `kind` is a plain
// function pointer held by value, so the result may outlive this call. A lambda can be passed for
// it only if it captures nothing.
PropertyVisibilityFn WhenAllSeriesAre(bool (*kind)(QVChartType))
{
    return NotApplicableIf<Series>([kind](Series& series) { return !kind(series.ChartType); });
}

// Narrows the selection to its first object and puts that to WhenAllSeriesAre, so the series
// selected after it have no say. With an XY series first and a bar series second, the row is
// judged by the XY series alone. The selection must not be empty, as its front is read without a
// test.
PropertyVisibilityFn WhenFirstSeriesIs(bool (*kind)(QVChartType))
{
    return [kind](const ObjectList& selection) { return WhenAllSeriesAre(kind)({selection.front()}); };
}

// clang-format off
// A field of the chart's own recordset.
template <typename Owner>
auto AddFieldRow(const PropertyTable<Owner>& table, const wchar_t* name, FieldLink Owner::* link, UINT nameId, UINT helpId)
{
    // Works for each owner that has a Recordset(), here the chart and the series. The names on
    // offer come from that recordset, and the chosen one is stored through Set together with the
    // same recordset, so the list and the link refer to one source. The row is returned so that a
    // caller can add conditions, as XValueField does with Visible.
    return table.ListString(name, [link](Owner& owner) { return (owner.*link).Text(); }, nameId, helpId)
        .In(qvpcData).List([](Owner& owner) { return GetRecordsetFieldNames(owner.Recordset()); })
        .Store([link](Owner& owner, const std::wstring& field) { (owner.*link).Set(field, &owner.Recordset()); });
}

// Adds a row for a font that may be null. Reading goes through FontOrInherited, so a null font
// shows as the cell's, while a font chosen in the row is stored in the chart's own field and from
// then on no longer follows the cell.
void AddFontRow(const PropertyTable<CDSChart>& table, const wchar_t* name, ComPtr<IFont> CDSChart::* font,
                UINT nameId, UINT helpId)
{
    const auto get = [font](CDSChart& chart) { return chart.FontOrInherited(chart.*font); };
    // The default is judged by comparing fonts and not by testing for null, so a font of the
    // chart's own that is the same as the cell's also counts as default.
    table.Font(name, get, [font](CDSChart& chart, IFont* value) { chart.*font = value; }, nameId, helpId)
        .In(qvpcAppearance).Refresh(kRefreshRelayout)
        .DefaultIf([get](CDSChart& chart) { return IsSameFont(get(chart), chart.Cell().GetFont()); });
}

void AddChartAppearanceRows(const PropertyTable<CDSChart>& table)
{
    table.Boolean(L"Chart3D", &CDSChart::Chart3D, IDS_CHART_3D, IDS_CHART_3D_HELP).In(qvpcAppearance).Default(false);
    AddControlFontProperty(table);
    table.String(L"Title", &CDSChart::Title, IDS_TITLE, IDS_CHART_TITLE_HELP).In(qvpcAppearance);
    AddFontRow(table, L"TitleFont", &CDSChart::TitleFont, IDS_TITLE_FONT, IDS_TITLE_FONT_HELP);
    AddFontRow(table, L"ValueFont", &CDSChart::ValueFont, IDS_VALUE_FONT, IDS_VALUE_FONT_HELP);

    // Members() gives a table of its own for the rows inside the group. What is added to `legend`
    // belongs to the group, and what is added to `table` stands beside it. The other groups in
    // these tables are built the same way.
    const auto legend = table.Group(L"Legend", IDS_LEGEND, IDS_LEGEND_HELP).In(qvpcAppearance).Members();
    legend.Boolean(L"LegendVisible", &CDSChart::LegendVisible, IDS_LEGEND_VISIBLE, IDS_LEGEND_VISIBLE_HELP)
        .Default(true);
    legend.Boolean(L"LegendValueVisible", &CDSChart::LegendValueVisible,
                   IDS_LEGEND_VALUE_VISIBLE, IDS_LEGEND_VALUE_VISIBLE_HELP).Default(false);
    legend.Boolean(L"LegendShowSum", &CDSChart::LegendShowSum, IDS_LEGEND_SHOW_SUM, IDS_LEGEND_SHOW_SUM_HELP)
        .Default(false);
    legend.String(L"LegendSumLabel", &CDSChart::LegendSumLabel, IDS_LEGEND_SUM_LABEL, IDS_LEGEND_SUM_LABEL_HELP);
    legend.Boolean(L"LegendAtBottom", &CDSChart::LegendAtBottom, IDS_LEGEND_AT_BOTTOM, IDS_LEGEND_AT_BOTTOM_HELP)
        .Default(false);
    legend.Integer(L"LegendColumnCount", &CDSChart::LegendColumnCount,
                   IDS_LEGEND_COLUMN_COUNT, IDS_LEGEND_COLUMN_COUNT_HELP).Default(0);

    const auto special = table.Group(L"Special", IDS_SPECIAL, IDS_SPECIAL_HELP).In(qvpcAppearance).Members();
    // The range starts at 1, so a width of 0 is refused here and bars cannot be made to vanish by
    // this setting.
    special.Integer(L"BarWidthPercent", &CDSChart::BarWidthPercent, IDS_BAR_WIDTH_PERCENT, IDS_BAR_WIDTH_PERCENT_HELP)
        .Range(1, 100, IDS_BAR_WIDTH_PERCENT_RANGE).Default(kDefaultBarWidthPercent);
    special.Boolean(L"NegativeAsZero", &CDSChart::NegativeAsZero, IDS_NEGATIVE_AS_ZERO, IDS_NEGATIVE_AS_ZERO_HELP)
        .Default(false);
    special.Boolean(L"SingleSeriesColored", &CDSChart::SingleSeriesColored,
                    IDS_SINGLE_SERIES_COLORED, IDS_SINGLE_SERIES_COLORED_HELP).Default(true);
    special.Float(L"BubbleScalePerCm", &CDSChart::BubbleScalePerCm,
                  IDS_BUBBLE_SCALE_PER_CM, IDS_BUBBLE_SCALE_PER_CM_HELP).Default(0);
}

void AddChartDataRows(const PropertyTable<CDSChart>& table)
{
    // Named for the case in which the rows show, while the lambda tests the opposite. A chart of
    // an XY kind has no use for groups, so GroupCount, Chart Data, GroupField and GroupAuto do not
    // apply to it. The rows about series stay.
    const auto hasGroups = NotApplicableIf<CDSChart>([](CDSChart& chart) { return IsXYKind(chart.GetChartType()); });
    // The range guards only what is entered here. A count that comes from a stored chart does not
    // pass this check, so CDSChart::LoadData clamps both counts itself.
    table.Integer(L"GroupCount", &CDSChart::GroupCount, IDS_GROUP_COUNT, IDS_GROUP_COUNT_HELP)
        .In(qvpcData).Visible(hasGroups).Range(1, kMaxChartCount, IDS_GROUP_COUNT_RANGE).Default(kDefaultGroupCount);
    table.Integer(L"SeriesCount", &CDSChart::SeriesCount, IDS_SERIES_COUNT, IDS_SERIES_COUNT_HELP)
        .In(qvpcData).Range(1, kMaxChartCount, IDS_SERIES_COUNT_RANGE).Default(kDefaultSeriesCount);
    // The dialog edits the data of one chart, hence Single.
    table.Custom(L"Chart Data", [](CDSChart& chart) { chart.Designer().Dialogs().EditChartData(chart); }, IDS_CHART_DATA,
                 IDS_CHART_DATA_HELP)
        .In(qvpcData).Single().Visible(hasGroups);
    AddFieldRow(table, L"SeriesField", &CDSChart::SeriesField, IDS_SERIES_FIELD, IDS_SERIES_FIELD_HELP);
    table.Boolean(L"SeriesAuto", &CDSChart::SeriesAuto, IDS_SERIES_AUTO, IDS_SERIES_AUTO_HELP)
        .In(qvpcData).Refresh(kRefreshNone).Default(true);
    AddFieldRow(table, L"GroupField", &CDSChart::GroupField, IDS_GROUP_FIELD, IDS_GROUP_FIELD_HELP).Visible(hasGroups);
    table.Boolean(L"GroupAuto", &CDSChart::GroupAuto, IDS_GROUP_AUTO, IDS_GROUP_AUTO_HELP)
        .In(qvpcData).Refresh(kRefreshNone).Visible(hasGroups).Default(true);
}

// Adds the rows for how a series is drawn. `initial` is the object from which the caller takes its
// other defaults, so all defaults of the series table have one source.
void AddSeriesGraphRows(const PropertyTable<Series>& table, const CChartSeriesImpl& initial)
{
    const auto graph = table.Group(L"ChartGraph", IDS_CHART_GRAPH, IDS_CHART_GRAPH_HELP).In(qvpcAppearance).Members();
    // The colour applies only while the automatic one is off. FillColorAuto is true by default, so
    // for a new series this row appears once the switch is turned off. As the switch decides which
    // rows apply, its own row asks for the object-changed refresh.
    graph.Color(L"FillColor", &Series::FillColor, IDS_FILL_COLOR, IDS_FILL_COLOR_HELP)
        .Visible(NotApplicableIf<Series>(&Series::FillColorAuto)).Default(initial.FillColor);
    graph.Boolean(L"FillColorAuto", &Series::FillColorAuto, IDS_FILL_COLOR_AUTO, IDS_FILL_COLOR_AUTO_HELP)
        .Refresh(kRefreshObjectChanged).Default(true);
    BuildPenPropertyGroup(graph);

    // The condition is set on the group, so the marker rows go together when the chart type draws
    // no markers. MarkerColor has a further condition of its own, the same pairing with an
    // automatic switch as FillColor.
    const auto marker = table.Group(L"PointMarker", IDS_POINT_MARKER, IDS_POINT_MARKER_HELP)
        .In(qvpcAppearance).Visible(WhenAllSeriesAre(DrawsMarkers)).Members();
    marker.Enum(L"MarkerStyle", &Series::MarkerStyle, FillMarkerStyleTable, IDS_MARKER_STYLE, IDS_MARKER_STYLE_HELP)
        .Default(initial.MarkerStyle);
    marker.Integer(L"MarkerSize", &Series::MarkerSize, IDS_MARKER_SIZE, IDS_MARKER_SIZE_HELP)
        .Default(initial.MarkerSize);
    marker.Color(L"MarkerColor", &Series::MarkerColor, IDS_MARKER_COLOR, IDS_MARKER_COLOR_HELP)
        .Visible(NotApplicableIf<Series>(&Series::MarkerColorAuto)).Default(initial.MarkerColor);
    marker.Boolean(L"MarkerColorAuto", &Series::MarkerColorAuto, IDS_MARKER_COLOR_AUTO, IDS_MARKER_COLOR_AUTO_HELP)
        .Refresh(kRefreshObjectChanged).Default(true);
    marker.Boolean(L"MarkerLegendShow", &Series::MarkerLegendShow, IDS_MARKER_LEGEND_SHOW, IDS_MARKER_LEGEND_SHOW_HELP)
        .Default(true);
    // The first pen of the series already belongs to the graph group, so the markers take the
    // second.
    BuildSecondPenPropertyGroup(marker);
}
}

// Registers the rows under ClassId::Chart, the id that CDSChart::GetType reports for its objects.
void BuildChartPropertyTable()
{
    const PropertyTable<CDSChart> table(ClassId::Chart);
    AddChartAppearanceRows(table);
    AddChartDataRows(table);
    // The axes are three fields of the chart, so this collection offers no adding, removing or
    // moving, unlike the series below.
    table.Collection(L"Axis", &CDSChart::Axes, IDS_AXIS, IDS_AXIS_HELP)
        .DefaultIf([](CDSChart& chart) { return std::ranges::all_of(chart.Axes(), IsPlain); });
    // Adding goes through AddChartSeries and not CDSChart::CreateSeries, because the chart's own
    // methods record no undo step.
    table.Collection(L"Series", &CDSChart::Series, IDS_SERIES, IDS_SERIES_HELP)
        .Add(AddChartSeries).Remove().Move(MoveObjectToIndex);
    table.Enum(L"SeriesCursor", &CDSChart::SeriesCursor, FillCursorTable, IDS_SERIES_CURSOR, IDS_SERIES_CURSOR_HELP)
        .Default(QVCursor::Default);
    table.Enum(L"LegendCursor", &CDSChart::LegendCursor, FillCursorTable, IDS_LEGEND_CURSOR, IDS_LEGEND_CURSOR_HELP)
        .Default(QVCursor::Default);
}

void BuildChartAxisPropertyTable()
{
    const CChartAxisImpl initial;
    // The two conditions are exact opposites, so an axis shows either the scale and number format
    // rows or the margin weights, never both sets. The axis asks its chart which side it is on.
    // std::not_fn is needed for `ofValues` because NotApplicableIf takes the case in which a row
    // does not apply.
    const auto ofValues = NotApplicableIf<ChartAxis>(std::not_fn(&ChartAxis::IsValueAxis));
    const auto ofGroups = NotApplicableIf<ChartAxis>(&ChartAxis::IsValueAxis);

    const PropertyTable<ChartAxis> table(ClassId::ChartAxis);
    table.String(L"Label", &ChartAxis::Label, IDS_LABEL, IDS_LABEL_HELP).In(qvpcData);
    table.Float(L"Max", &ChartAxis::Max, IDS_MAX, IDS_MAX_HELP).In(qvpcData).Visible(ofValues).Default(0);
    table.Float(L"Min", &ChartAxis::Min, IDS_MIN, IDS_MIN_HELP).In(qvpcData).Visible(ofValues).Default(0);
    table.Float(L"Space", &ChartAxis::Space, IDS_SPACE, IDS_SPACE_HELP).In(qvpcData).Visible(ofValues).Default(0);
    table.CommandString(L"TextFormat", &ChartAxis::TextFormat, IDS_TEXT_FORMAT, IDS_TEXT_FORMAT_HELP)
        .In(qvpcAppearance).Visible(ofValues).Default(initial.TextFormat).Edit(EditFormat);
    table.Float(L"TextAngle", &ChartAxis::TextAngle, IDS_TEXT_ANGLE, IDS_TEXT_ANGLE_HELP).In(qvpcAppearance).Default(0);
    table.Boolean(L"TextVisible", &ChartAxis::TextVisible, IDS_TEXT_VISIBLE, IDS_TEXT_VISIBLE_HELP)
        .In(qvpcAppearance).Default(true);

    const auto line = table.Group(L"LineVisible", IDS_AXIS_LINE, IDS_AXIS_LINE_HELP).In(qvpcAppearance).Members();
    line.Boolean(L"LineVisible", &ChartAxis::LineVisible, IDS_LINE_VISIBLE, IDS_LINE_VISIBLE_HELP).Default(true);
    BuildPenPropertyGroup(line);

    const auto grid = table.Group(L"CoordLine", IDS_COORD_LINE, IDS_COORD_LINE_HELP).In(qvpcAppearance).Members();
    grid.Boolean(L"CoordLineVisible", &ChartAxis::CoordLineVisible, IDS_COORD_LINE_VISIBLE, IDS_COORD_LINE_VISIBLE_HELP)
        .Default(false);
    // The axis line above has the first pen, LinePen, so the coordinate lines take the second,
    // CoordLinePen. CDSChartAxis::Exchange stores both under these names.
    BuildSecondPenPropertyGroup(grid);

    table.Integer(L"MarginBeginWeight", &ChartAxis::MarginBeginWeight, IDS_MARGIN_BEGIN_WEIGHT, IDS_MARGIN_BEGIN_WEIGHT_HELP)
        .In(qvpcAppearance).Visible(ofGroups).Default(initial.MarginBeginWeight);
    table.Integer(L"MarginEndWeight", &ChartAxis::MarginEndWeight, IDS_MARGIN_END_WEIGHT, IDS_MARGIN_END_WEIGHT_HELP)
        .In(qvpcAppearance).Visible(ofGroups).Default(initial.MarginEndWeight);
}

void BuildChartSeriesPropertyTable()
{
    const CChartSeriesImpl initial;
    const PropertyTable<Series> table(ClassId::ChartSeries);
    // The type decides whether the rows for X and Z values, for markers and for some label
    // settings apply, so a change needs more than a repaint: the object-changed refresh is asked
    // for, and the series is invalidated afterwards.
    table.Enum(L"ChartType", &Series::ChartType, FillChartTypeTable, IDS_CHART_TYPE, IDS_CHART_TYPE_HELP)
        .In(qvpcDesign).Refresh(kRefreshObjectChanged).Default(initial.ChartType).Then(&Series::Invalidate);
    table.Boolean(L"ByY2Axis", &Series::ByY2Axis, IDS_BY_Y2_AXIS, IDS_BY_Y2_AXIS_HELP)
        .In(qvpcDesign).Default(false).Then(&Series::Invalidate);
    table.String(L"SeriesName", &Series::SeriesName, IDS_SERIES_NAME, IDS_SERIES_NAME_HELP)
        .In(qvpcDesign).Refresh(kRefreshRepaint | kRefreshRenamed)
        .Then([](Series& series) { series.Invalidate(); series.ReapplyName(); });
    // Judged by the first selected series only, as is ZValueField, whereas the label and marker
    // rows put the whole selection to the test. YValueField has no condition, since every kind of
    // series has a use for it.
    AddFieldRow(table, L"XValueField", &Series::XValueField, IDS_X_VALUE_FIELD, IDS_X_VALUE_FIELD_HELP)
        .Visible(WhenFirstSeriesIs(IsXYKind));
    AddFieldRow(table, L"YValueField", &Series::YValueField, IDS_Y_VALUE_FIELD, IDS_Y_VALUE_FIELD_HELP);
    AddFieldRow(table, L"ZValueField", &Series::ZValueField, IDS_Z_VALUE_FIELD, IDS_Z_VALUE_FIELD_HELP)
        .Visible(WhenFirstSeriesIs([](QVChartType type) { return type == QVChartType::Bubble; }));
    table.CommandString(L"ValueFormat", &Series::ValueFormat, IDS_VALUE_FORMAT, IDS_VALUE_FORMAT_HELP)
        .In(qvpcData).Default(initial.ValueFormat).Edit(EditFormat);

    const auto label = table.Group(L"DataLabel", IDS_DATA_LABEL, IDS_DATA_LABEL_HELP).In(qvpcAppearance).Members();
    label.CommandString(L"LabelText", &Series::LabelText, IDS_LABEL_TEXT, IDS_LABEL_TEXT_HELP).Edit(EditLabelTemplate);
    label.Float(L"LabelTextAngle", &Series::LabelTextAngle, IDS_LABEL_TEXT_ANGLE, IDS_LABEL_TEXT_ANGLE_HELP).Default(0);
    label.Boolean(L"LabelAsGroup", &Series::LabelAsGroup, IDS_LABEL_AS_GROUP, IDS_LABEL_AS_GROUP_HELP)
        .Visible(WhenAllSeriesAre(IsClusteredKind)).Default(false);
    // Wider than the condition of LabelAsGroup: a clustered type gets both rows, and a stacked
    // type that is not clustered gets this one alone. The lambda captures nothing, so it converts
    // to the function pointer that WhenAllSeriesAre expects.
    label.Boolean(L"LabelInBar", &Series::LabelInBar, IDS_LABEL_IN_BAR, IDS_LABEL_IN_BAR_HELP).Default(false)
        .Visible(WhenAllSeriesAre([](QVChartType type) { return IsClusteredKind(type) || IsStackedKind(type); }));
    table.CommandString(L"TooltipText", &Series::TooltipText, IDS_TOOLTIP_TEXT, IDS_TOOLTIP_TEXT_HELP)
        .In(qvpcAppearance).Edit(EditLabelTemplate);
    AddSeriesGraphRows(table, initial);
}
// clang-format on
}
