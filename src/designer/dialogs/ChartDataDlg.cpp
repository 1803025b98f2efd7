// The dialog in which a chart's data are typed: a line of group labels, a line of series labels, and a line of values
// for each series, with ";" between the fields.
#include <ranges>

#include "controls/chart/DSChart.h"
#include "designer/dialogs/EditingDialogs.h"
#include "model/properties/PropertyKinds.h"
#include "resources/dialogs/ChartData.h"
#include "resources/strings/Dialogs.h"
#include "support/format/NumericFormat.h"
#include "support/ui/QVDialog.h"
#include "support/util/ResourceStrings.h"
#include "support/util/Strings.h"

namespace QVDesign
{
namespace
{
std::wstring JoinLine(int count, auto fieldAt)
{
    std::wstring line;
    for (int index = 0; index < count; ++index)
        line += (index > 0 ? L";" : L"") + fieldAt(index);
    return line + L"\r\n";
}

// Exactly `count` pieces, each trimmed; those that the text lacks are empty.
std::vector<std::wstring> Split(std::wstring_view text, std::wstring_view separator, int count)
{
    std::vector<std::wstring> pieces;
    for (const auto piece : text | std::views::split(separator))
        pieces.push_back(TrimSpacesW({piece.begin(), piece.end()}));
    pieces.resize(count);
    return pieces;
}

std::wstring DataToText(const CChartBaseImpl& chart)
{
    std::wstring text = JoinLine(chart.GroupCount, [&](int group) { return chart.GetGroupLabel(group); }) +
                        JoinLine(chart.SeriesCount, [&](int series) { return chart.GetSeriesLabel(series); });
    if (text.find_first_not_of(L";\r\n") == text.npos)
    {
        // Placeholders show what goes where.
        const auto placeholders = [](int count, UINT wordId) {
            return JoinLine(count, [&](int index) { return FormatText(L"~%s%d", LoadResString(wordId), index); });
        };
        text = placeholders(chart.GroupCount, IDS_CHART_GROUP_LABEL) +
               placeholders(chart.SeriesCount, IDS_CHART_SERIES_LABEL);
    }
    for (int series = 0; series < chart.SeriesCount; ++series)
        text += JoinLine(chart.GroupCount,
                         [&](int group) { return FormatNumber({}, chart.LookupGroupValue(series, group)); });
    return text;
}

// What the text holds: the labels and values within the counts that the dialog showed.
struct TypedChartData
{
    std::vector<std::wstring> GroupLabels;
    std::vector<std::wstring> SeriesLabels;
    std::vector<std::vector<double>> Values; // By series, then by group.

    // Labels and values beyond the counts stay, for when the counts grow again.
    void StoreInto(CChartData& data) const
    {
        for (int group = 0; group < std::ssize(GroupLabels); ++group)
            data.SetGroupLabel(group, GroupLabels[group]);
        for (int series = 0; series < std::ssize(SeriesLabels); ++series)
        {
            data.SetSeriesLabel(series, SeriesLabels[series]);
            for (int group = 0; group < std::ssize(Values[series]); ++group)
                data.SetGroupValue(series, group, Values[series][group]);
        }
    }
};

// Throws for a number that is too large. Values are read with the decimal separator that they were written with.
TypedChartData ParseChartData(std::wstring_view text, int groupCount, int seriesCount)
{
    constexpr int kLabelLines = 2;
    const std::vector<std::wstring> lines = Split(text, L"\r\n", kLabelLines + seriesCount);
    TypedChartData data{Split(lines[0], L";", groupCount), Split(lines[1], L";", seriesCount), {}};
    for (int series = 0; series < seriesCount; ++series)
    {
        const std::wstring line =
            ReplaceAll(lines[kLabelLines + series], LoadLocaleSeparators().DecimalSeparator, L".");
        std::vector<double>& values = data.Values.emplace_back();
        for (const std::wstring& value : Split(line, L";", groupCount))
            values.push_back(CFloatProperty::Parse(value));
    }
    return data;
}

class CChartDataEditDlg final : public CQVDialog
{
public:
    explicit CChartDataEditDlg(const CChartBaseImpl& chart)
        : CQVDialog(IDD_CHART_DATA, IDS_CHART_DATA_CAPTION),
          m_text(DataToText(chart)),
          m_groupCount(chart.GroupCount),
          m_seriesCount(chart.SeriesCount)
    {
    }

    // None unless the text was edited and accepted.
    std::optional<TypedChartData> Result;

private:
    void OnInitDialog() override
    {
        Edit(IDC_CHART_DATA_TEXT).SetLimit(0);
        SetItemText(IDC_CHART_DATA_TEXT, m_text);
    }

    void OnOk() override
    {
        if (Edit(IDC_CHART_DATA_TEXT).IsModified())
            Result = ParseChartData(ItemText(IDC_CHART_DATA_TEXT), m_groupCount, m_seriesCount);
        End(IDOK);
    }

    void OnCancel() override { CancelOrSave(Edit(IDC_CHART_DATA_TEXT).IsModified()); }

    const std::wstring m_text;
    const int m_groupCount;
    const int m_seriesCount;
};
}

void EditChartData(CDSChart& chart)
{
    const ObjectRef<CDSChart> alive = &chart;
    CChartDataEditDlg dialog(chart);
    dialog.DoModal();
    if (!dialog.Result || !alive)
        return;

    const UndoGroup step(chart.History());
    PushPropertyMementoFlags(chart, kRefreshRepaint);
    dialog.Result->StoreInto(chart);
    chart.Invalidate();
}
}
