// Lays out the legend in centred rows below the plot, or in a framed box of columns beside it.
#include "support/chart/ChartLegend.h"

#include <algorithm>
#include <numeric>

#include "resources/strings/Graphics.h"
#include "support/chart/ChartLabels.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/Shapes.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
// Turns the chart's series or groups into a list of legend items, with the optional sum as the
// last one, and draws that list in one of two layouts. The bottom layout breaks the items into
// rows by their width and drops none. The right layout measures the items first, lets
// `PlanLegendColumns` decide how many stay and how they spread over columns, removes the others
// and then draws. Both return the room they used, which the caller takes off the area for the
// plot.
constexpr int kGap = 4;
constexpr PenRecord kSumRulePen{.Width = 0.5};

struct LegendItem
{
    int Index; // Of the series or group.
    bool IsSum;
    std::wstring Label;
    std::wstring Value; // Empty in a legend without values.
};

// Among the XY kinds only bubbles have a value to show. The row widths, the drawing and the sum
// all depend on this one answer, so they stay in step.
bool HasLegendValues(const ChartContent& content)
{
    return content.Chart().LegendValueVisible && (!content.IsXY() || content.Type() == QVChartType::Bubble);
}

bool HasLegendSum(const ChartContent& content)
{
    return content.Chart().LegendShowSum && HasLegendValues(content);
}

std::wstring GetLegendSumLabel(const CChartBaseImpl& chart)
{
    return chart.LegendSumLabel.empty() ? LoadResString(IDS_CHART_LEGEND_SUM) : chart.LegendSumLabel;
}

// The index is a group when the groups are coloured and a series otherwise. Group values come from
// series 0 and use its format.
std::vector<LegendItem> BuildLegendItems(const ChartContent& content)
{
    const auto valueText = [&](int series, double value) {
        return HasLegendValues(content) ? FormatNumber(content.ValueFormat(series), value) : std::wstring();
    };
    std::vector<LegendItem> items;
    if (content.IsGroupColored())
    {
        for (int group = 0; group < content.GroupCount(); ++group)
            items.push_back(
                {group, false, content.GetGroupLabel(group), valueText(0, content.GetGroupValue(0, group))});
    }
    else
    {
        for (int series = 0; series < content.SeriesCount(); ++series)
            items.push_back(
                {series, false, content.GetSeriesLabel(series), valueText(series, content.GetSeriesTotal(series))});
    }
    // The sum has to come last: the column planning and the removal of items that do not fit both
    // count on it. Its index of 0 is a filler, as no swatch is drawn for it.
    if (HasLegendSum(content))
        items.push_back({0, true, GetLegendSumLabel(content.Chart()), valueText(0, content.GetGrandTotal())});
    return items;
}

int RowUnit(const ChartPass& pass)
{
    return 2 * pass.FontPoints;
}

// Three quarters of a row: a font of 8 points gives rows of 16 pixels and swatches of 12.
int SwatchSize(const ChartPass& pass)
{
    return 3 * RowUnit(pass) / 4;
}

// At the left end of the row, in its middle.
void DrawLegendSwatch(const ChartPass& pass, int index, const RECT& row)
{
    const int size = SwatchSize(pass);
    const RECT box = RectAt(row.left, (row.top + row.bottom - size) / 2, size, size);
    const COLORREF color = pass.Content.GetSeriesColor(index);
    const CChartSeriesImpl& series = pass.Content.Series(index);
    if (!pass.Content.IsGroupColored() && DrawsMarkers(series.ChartType) && series.MarkerLegendShow)
    {
        DrawPointMarker(pass.Device, box, series.MarkerStyle, series.MarkerPen, color);
        return;
    }
    const BrushScope brush(pass.Device, color);
    pass.Device.DrawRect(box);
}

// The items are pointers into the caller's vector, which must outlive the rows and must not grow
// while they are in use.
struct LegendRow
{
    std::vector<const LegendItem*> Items;
    int Width = 0;
};

std::vector<LegendRow> BreakIntoRows(const ChartPass& pass, const std::vector<LegendItem>& items, int rowWidth)
{
    // A count of 0 never equals the size of a row, which holds at least one item by the time it is
    // compared, so then only the width limits a row.
    const int maxPerRow = pass.Content.Chart().LegendColumnCount;
    std::vector<LegendRow> rows;
    for (const LegendItem& item : items)
    {
        const int valueWidth = HasLegendValues(pass.Content) ? kGap + MeasureLabel(item.Value).cx : 0;
        // Has to add up to the same steps that `DrawLegendRow` takes, or the centred rows shift
        // and the texts run past their row.
        const int width = 2 * kGap + SwatchSize(pass) + kGap + MeasureLabel(item.Label).cx + valueWidth;
        // An item wider than the whole row still gets a row, which it has to itself.
        if (rows.empty() || rows.back().Width + width > rowWidth || std::ssize(rows.back().Items) == maxPerRow)
            rows.emplace_back();
        rows.back().Items.push_back(&item);
        rows.back().Width += width;
    }
    return rows;
}

// `rest` is a copy whose left edge serves as the cursor: each swatch or text moves it on to where
// the next one starts.
void DrawLegendRow(const ChartPass& pass, const LegendRow& row, RECT rest)
{
    const auto drawText = [&](std::wstring_view text) {
        const RECT box = RectAt(rest.left + kGap, rest.top, MeasureLabel(text).cx, RectHeight(rest));
        DrawLabelIn(pass.Device, text, box, QVTextAlign::MiddleLeft);
        rest.left = box.right;
    };
    for (const LegendItem* item : row.Items)
    {
        rest.left += 2 * kGap;
        if (!item->IsSum)
            DrawLegendSwatch(pass, item->Index, rest);
        // The sum has no swatch but keeps its room, so its label stands as far in as the others.
        rest.left += SwatchSize(pass);
        drawText(item->Label);
        if (HasLegendValues(pass.Content))
            drawText(item->Value);
    }
}

// Fills each column before it opens the next. Three items of 20 in a height of 50 need two
// columns, as the third would reach 60.
int CountNeededColumns(std::span<const int> heights, int availableHeight)
{
    int columns = 1;
    int used = 0;
    for (const int height : heights)
    {
        // The test for `used` gives an item that is taller than a column one of its own, without
        // counting an empty column before it.
        if (used > 0 && used + height > availableHeight)
        {
            ++columns;
            used = 0;
        }
        used += height;
    }
    return columns;
}

// Takes items in order and never skips one, so an item that is too tall for a column ends the
// count for all that follow. With items of 20 and a height of 50, each column takes two.
int CountFittingItems(std::span<const int> heights, int columns, int availableHeight)
{
    int taken = 0;
    for (int column = 0; column < columns; ++column)
    {
        for (int room = availableHeight; taken < std::ssize(heights) && room > heights[taken]; ++taken)
            room -= heights[taken];
    }
    return taken;
}

// Fills the columns from the left, so that the last ones can be shorter.
std::vector<int> ShareOut(int items, int columns)
{
    std::vector<int> counts;
    // The share is rounded up, and the rest goes to the last columns: 7 items in 3 columns give 3,
    // 3 and 1. No columns give an empty list without a division.
    for (int left = items; std::ssize(counts) < columns; left -= counts.back())
        counts.push_back(std::min((items - 1) / columns + 1, left));
    return counts;
}

// The column that ends with the sum is always a full one.
std::vector<int> CountsPerColumn(int items, int columns, bool hasSum)
{
    if (!hasSum)
        return ShareOut(items, columns);
    // The last column takes the rounded-up share first and the others divide what is left: 7 items
    // in 3 columns give 2, 2 and 3. With a single column, nothing is left to share.
    const int last = (items - 1) / columns + 1;
    std::vector<int> counts = ShareOut(items - last, columns - 1);
    counts.push_back(last);
    return counts;
}

// The constructor does all the planning, and `Draw` is meant to run once, as it narrows the stored
// widths. It keeps a reference to the pass, which must outlive it.
class RightLegend
{
public:
    RightLegend(const ChartPass& pass, const RECT& area)
        : m_pass(pass), m_area(area), m_items(BuildLegendItems(pass.Content))
    {
        // The heights have to be known before the columns can be planned.
        MeasureItems();
        m_columns = PlanLegendColumns(m_heights, HasLegendSum(pass.Content), pass.Content.Chart().LegendColumnCount,
                                      RectHeight(area) - 2 * kGap);
        // Cuts the items between the last one that stays and the sum. Of 10 items with a sum, when
        // 5 regular ones stay, 4 go and 6 are left. Items and heights lose the same range, so one
        // index fits both.
        const int dropped = static_cast<int>(m_items.size()) - HasLegendSum(pass.Content) - m_columns.RegularItems;
        m_items.erase(m_items.begin() + m_columns.RegularItems, m_items.begin() + m_columns.RegularItems + dropped);
        m_heights.erase(m_heights.begin() + m_columns.RegularItems,
                        m_heights.begin() + m_columns.RegularItems + dropped);
    }

    int Draw()
    {
        // Also keeps `FitWidth` from dividing by zero columns.
        if (m_columns.RegularItems == 0)
            return 0;
        // Comes before any drawing, because it can narrow the columns and labels that `DrawItem`
        // uses.
        const int width = FitWidth();
        const int height = std::min(RectHeight(m_area), TallestColumn() + 2 * kGap);
        const RECT box = RectAt(m_area.right - width, (m_area.top + m_area.bottom - height) / 2, width, height);
        m_pass.Device.FrameRect(box);

        // Runs on across the columns, while each count only says where a column ends.
        int item = 0;
        int left = box.left;
        for (const int count : m_columns.Counts)
        {
            for (int top = box.top + kGap, end = item + count; item < end; top += m_heights[item++])
                DrawItem(item, {left + kGap, top, left + m_columnWidth, top + m_heights[item]});
            left += m_columnWidth;
        }
        return width;
    }

private:
    void MeasureItems()
    {
        constexpr int kRowPadding = 2;
        SIZE value{};
        for (const LegendItem& item : m_items)
        {
            // A long label is measured within a third of the area, so it can make its row taller
            // instead of widening the column further.
            const SIZE label = MeasureTextInWidth(item.Label, true, RectWidth(m_area) / 3);
            m_labelWidth = std::max<int>(m_labelWidth, label.cx);
            m_heights.push_back(std::max<int>(RowUnit(m_pass), label.cy + kRowPadding));
            WidenToLabel(value, item.Value);
        }
        // The sum of what `DrawItem` lays out. With a swatch of 12, labels of 60 and values of 30
        // it is 8 + 12 + 60 + 4 + 34 = 118.
        m_columnWidth = 2 * kGap + SwatchSize(m_pass) + m_labelWidth + kGap + (value.cx > 0 ? kGap + value.cx : 0);
    }

    // Takes at most two thirds of the area, at the cost of the labels.
    int FitWidth()
    {
        const int columns = static_cast<int>(m_columns.Counts.size());
        // Multiplies in floating point, so many wide columns cannot overflow an integer. The extra
        // gap is the margin at the right of the frame.
        const int wanted = TruncateToInt(1.0 * m_columnWidth * columns + kGap);
        const int width = std::min(wanted, 2 * RectWidth(m_area) / 3);
        const int columnWidth = (width - kGap) / columns;
        // Only the labels give way, so the values keep their width. Three columns of 118 want 358;
        // where 300 is the limit, each gets 98 and the labels shrink from 60 to 40.
        m_labelWidth -= m_columnWidth - columnWidth;
        m_columnWidth = columnWidth;
        return width;
    }

    int TallestColumn() const
    {
        int tallest = 0;
        auto first = m_heights.begin();
        for (const int count : m_columns.Counts)
        {
            // The counts add up to the number of heights that were kept, so the range stays inside
            // the vector.
            tallest = std::max(tallest, std::accumulate(first, first + count, 0));
            first += count;
        }
        return tallest;
    }

    void DrawItem(int index, const RECT& row) const
    {
        const LegendItem& item = m_items[index];
        // The last regular item gives its row to the text that there are more, without a swatch or
        // value.
        if (m_columns.Truncated && index == m_columns.RegularItems - 1)
            return DrawCut(LoadResString(IDS_CHART_LEGEND_MORE), row, QVTextAlign::MiddleLeft);

        if (item.IsSum)
            m_pass.Device.DrawHBorderLine(row.top, row.left, row.right, kSumRulePen);
        else
            DrawLegendSwatch(m_pass, item.Index, row);
        const int labelLeft = row.left + SwatchSize(m_pass) + kGap;
        // Without values, or in a narrow column, the label ends at the row's edge. The box for the
        // value is then empty and `DrawCut` skips it.
        const int labelRight = std::min<int>(labelLeft + m_labelWidth + kGap, row.right);
        DrawCut(item.Label, {labelLeft, row.top, labelRight, row.bottom}, QVTextAlign::MiddleLeft);
        DrawCut(item.Value, {labelRight + kGap, row.top, row.right, row.bottom}, QVTextAlign::MiddleRight);
    }

    void DrawCut(std::wstring_view text, const RECT& box, QVTextAlign align) const
    {
        if (!text.empty() && !IsRectEmpty(&box))
            DrawTextWithFormat(m_pass.Device, text, box, {.EndEllipsis = true, .TextAlign = align});
    }

    const ChartPass& m_pass;
    RECT m_area;
    std::vector<LegendItem> m_items;
    std::vector<int> m_heights;
    LegendColumns m_columns;
    int m_labelWidth = 0;
    int m_columnWidth = 0;
};
}

LegendColumns PlanLegendColumns(std::span<const int> heights, bool hasSum, int wantedColumns, int availableHeight)
{
    // Never plans more columns than items. An empty list gives no columns, and so no legend.
    const int total = static_cast<int>(heights.size());
    const int columns =
        std::min(wantedColumns > 0 ? wantedColumns : CountNeededColumns(heights, availableHeight), total);
    const int fitting = CountFittingItems(heights, columns, availableHeight);
    // The sum takes the last place that there is.
    const int regular = fitting - hasSum;
    // When nothing but the sum would fit, the legend is left out altogether.
    if (regular <= 0)
        return {};
    // The columns are limited again, now to the items that fit, so a wide plan does not leave
    // columns empty for lack of items.
    return {regular, fitting < total, CountsPerColumn(fitting, std::min(columns, fitting), hasSum)};
}

int DrawBottomLegend(const ChartPass& pass, const RECT& area)
{
    const std::vector<LegendItem> items = BuildLegendItems(pass.Content);
    const std::vector<LegendRow> rows = BreakIntoRows(pass, items, RectWidth(area));
    const int height = static_cast<int>(rows.size()) * RowUnit(pass);
    // The rows stand on the bottom edge and grow upwards with their number.
    int top = area.bottom - height;
    for (const LegendRow& row : rows)
    {
        DrawLegendRow(pass, row, RectAt((area.left + area.right - row.Width) / 2, top, row.Width, RowUnit(pass)));
        top += RowUnit(pass);
    }
    return height + kGap;
}

int DrawRightLegend(const ChartPass& pass, const RECT& area)
{
    return RightLegend(pass, area).Draw();
}
}
