// Gathers, once for each paint, all that the painters read of a chart.
#include "support/chart/ChartContent.h"

#include <algorithm>
#include <numeric>

#include "support/chart/ChartColors.h"
#include "support/chart/ChartSamples.h"
#include "support/chart/ChartTextBuilder.h"

namespace ZERudov
{
// Takes a snapshot of the chart's values, totals and parsed formats in the constructor, after
// which the other methods only read it. The order of the four steps matters. The series objects
// come first, because Series, Type and IsXY read them; the samples may then change the counts; the
// series groups size their totals by the final group count; and the values are gathered through
// those groups.
ChartContent::ChartContent(const CChartBaseImpl& chart)
    : m_chart(chart), m_seriesCount(ClampChartCount(chart.SeriesCount)), m_groupCount(ClampChartCount(chart.GroupCount))
{
    for (const ChartAxisId axis : {ChartAxisId::X, ChartAxisId::Y, ChartAxisId::Y2})
        m_axisFormats[static_cast<int>(axis)] = ParseNumericFormat(chart.GetAxisImpl(axis).TextFormat);
    PrepareSeriesObjects();
    PrepareSamples();
    BuildSeriesGroups();
    GatherValues();
}

ChartContent::~ChartContent() = default;

void ChartContent::PrepareSeriesObjects()
{
    for (const CChartSeriesImpl* settings : m_chart.GetSeriesObjects())
    {
        SeriesObject object{settings, ParseNumericFormat(settings->ValueFormat)};
        // Without a label text the builder stays null, which is how HasValueLabels tells that a
        // series has no labels. Parsing here, once, serves every label of the paint.
        if (!settings->LabelText.empty())
        {
            object.LabelBuilder = m_chart.CreateTextBuilder(settings->LabelText);
            object.LabelBuilder->ParseChartText();
        }
        m_objects.push_back(std::move(object));
    }
}

void ChartContent::PrepareSamples()
{
    constexpr int kSampleGroups = 5;
    constexpr int kSampleSeries = 2;
    // Only the values that the chart's kind uses count here, so an XY chart that holds nothing but
    // group values still shows samples.
    m_showsSamples = m_chart.ShowsSampleWhenEmpty() && !(IsXY() ? m_chart.HasXYValues() : m_chart.HasGroupValues());
    if (!m_showsSamples)
        return;
    // Only a count of 0 is replaced; samples otherwise fill the counts that the chart asks for.
    m_groupCount = m_groupCount == 0 ? kSampleGroups : m_groupCount;
    m_seriesCount = m_seriesCount == 0 ? kSampleSeries : m_seriesCount;
    m_samples = FillSampleChartData(m_chart, m_seriesCount, m_groupCount);
}

void ChartContent::BuildSeriesGroups()
{
    for (int series = 0; series < m_seriesCount; ++series)
    {
        const QVChartType type = Series(series).ChartType;
        const auto found = std::ranges::find(m_seriesGroups, type, &ChartSeriesGroup::Type);
        // Bar, line and bar again give two groups, with the members 0 and 2 and the member 1. A
        // group is created together with its first member, so none is empty.
        if (found == m_seriesGroups.end())
            m_seriesGroups.push_back({type, {series}, std::vector<double>(IsXY() ? 0 : m_groupCount)});
        else
            found->Members.push_back(series);
    }
}

void ChartContent::GatherValues()
{
    m_seriesTotals.resize(m_seriesCount);
    if (IsXY())
    {
        for (int series = 0; series < m_seriesCount; ++series)
        {
            for (const XYValue& point : GetXYValues(series))
                m_seriesTotals[series] += point.Z;
        }
        return;
    }

    // All series of a group lie side by side: with two series, series 1 of group 3 is at 1 + 2 * 3
    // = 7. GetGroupValue uses the same formula.
    m_values.resize(static_cast<std::size_t>(m_seriesCount) * m_groupCount);
    for (ChartSeriesGroup& seriesGroup : m_seriesGroups)
    {
        for (const int series : seriesGroup.Members)
        {
            for (int group = 0; group < m_groupCount; ++group)
            {
                const double stored = Source().LookupGroupValue(series, group);
                // Done before the totals are summed, so that the shares of a pie add up to its
                // total.
                const double value = Type() == QVChartType::PieChart && stored < 0.0 ? 0.0 : stored;
                m_values[series + m_seriesCount * group] = value;
                m_seriesTotals[series] += value;
                seriesGroup.Totals[group] += value;
            }
        }
    }
}

bool ChartContent::AnySeriesObject(bool (*test)(const CChartSeriesImpl&)) const
{
    return std::ranges::any_of(m_objects, [test](const SeriesObject& object) { return test(*object.Settings); });
}

const ChartSeriesGroup& ChartContent::FindSeriesGroup(int series) const
{
    // The series must be below the series count; BuildSeriesGroups has then entered its type, and
    // the search cannot fail.
    return *std::ranges::find(m_seriesGroups, Series(series).ChartType, &ChartSeriesGroup::Type);
}

int ChartContent::CountBarSlots() const
{
    return m_seriesGroups.empty() ? 0 : GetBarSlotIndex(m_seriesGroups.back()) + m_seriesGroups.back().SlotCount();
}

int ChartContent::GetBarSlotIndex(const ChartSeriesGroup& seriesGroup) const
{
    int slots = 0;
    // Sums the groups stored before this one, up to its address, so the argument must be an
    // element of m_seriesGroups. After three clustered series, a stack has index 3 and
    // CountBarSlots gives 4.
    for (const ChartSeriesGroup& earlier : std::span(m_seriesGroups.data(), &seriesGroup))
        slots += earlier.SlotCount();
    return slots;
}

std::wstring ChartContent::GetGroupLabel(int group) const
{
    // One stored label is enough to turn the samples off, and groups without a label then read as
    // empty. Without samples, m_samples is empty and so is the result.
    return m_chart.HasGroupLabels() ? m_chart.GetGroupLabel(group) : m_samples.GetGroupLabel(group);
}

std::wstring ChartContent::GetSeriesLabel(int series) const
{
    const bool isSample = m_showsSamples && !m_chart.HasSeriesLabels();
    return isSample ? m_samples.LookupSeriesLabel(series) : m_chart.GetSeriesLabel(series);
}

double ChartContent::GetGroupTotalInSeriesGroup(const ChartSeriesGroup& seriesGroup, int group) const
{
    // The totals are empty in XY kinds and must not be indexed.
    return IsXY() ? 0.0 : seriesGroup.Totals[group];
}

double ChartContent::GetGrandTotal() const
{
    return std::accumulate(m_seriesTotals.begin(), m_seriesTotals.end(), 0.0);
}

bool ChartContent::IsGroupColored() const
{
    const bool isLine = Type() == QVChartType::LineChart || Type() == QVChartType::CurveLineChart;
    return ColorsByGroup() && (IsClusteredKind(Type()) || isLine);
}

COLORREF ChartContent::GetSeriesColor(int index) const
{
    // When colours go by group, the index is no series, and the test order keeps Series from being
    // asked with it.
    return ColorsByGroup() || Series(index).FillColorAuto ? GetPaletteColor(index) : Series(index).FillColor;
}

std::wstring ChartContent::BuildValueLabelText(int series, int index) const
{
    return HasValueLabels(series) ? ObjectOf(series).LabelBuilder->BuildText({*this, series, index}) : std::wstring();
}
}
