// Arranges the pies in a grid, and draws a flat pie with its labels around it.
#include "support/chart/ChartPies.h"

#include <algorithm>
#include <cmath>

#include "support/chart/ChartLabels.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/OleFont.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
// Gives each group a cell of a grid and paints its pie there. DrawPieCharts first measures the
// labels of all groups, because their largest size limits the radius, then cuts each group into
// slices and hands them over in a PieCell to DrawPie3D or DrawFlatPie. DrawFlatPie paints the
// slices first and then sends the labels, quarter by quarter, through QuarterLabels, which
// remembers the last label placed.
constexpr int kMargin = 4;
constexpr int kLabelGap = 2;

// None when the values add up to nothing.
std::vector<PieSlice> CutIntoSlices(const ChartContent& content, int group)
{
    const double total = content.GetGroupTotalInSeriesGroup(content.SeriesGroups().front(), group);
    std::vector<PieSlice> slices;
    // Written as a negation so that a NaN total is refused too.
    if (!(total > 0.0) || !std::isfinite(total))
        return slices;
    double start = 0.0;
    for (int series = 0; series < content.SeriesCount(); ++series)
    {
        // Values of 1, 1 and 2 give 0 to 90, 90 to 180 and 180 to 360. A value of 0 still gets a
        // slice, with Start equal to End, and the cap stops rounding from passing 360.
        slices.push_back({series, start, std::min(start + content.GetGroupValue(series, group) * 360 / total, 360.0)});
        start = slices.back().End;
    }
    return slices;
}

// Places the labels of one quarter of a flat pie, working from its top or bottom outwards to its side. A label that
// would meet the one before it steps aside, or else towards the middle, and gets a leader line.
class QuarterLabels
{
public:
    QuarterLabels(const RECT& cell, bool right, bool upper)
        : m_cell(cell), m_right(right), m_upper(upper), m_previous(RectAt(0, upper ? cell.top : cell.bottom, 0, 0))
    {
    }

    void Draw(CDrawDevice& device, std::wstring_view text, SIZE size, POINT rim)
    {
        RECT box = RectAt(m_right ? rim.x + kLabelGap : rim.x - kLabelGap - size.cx, m_upper ? rim.y - size.cy : rim.y,
                          size.cx, size.cy);
        // Compares heights alone, not the horizontal places. The first label is held against the
        // edge of the cell, where the constructor puts an empty rectangle.
        const int overlap = m_upper ? m_previous.bottom - box.top : box.bottom - m_previous.top;
        if (overlap > 0)
        {
            box = SteppedAway(box, overlap);
            device.MoveTo(rim.x, rim.y);
            device.LineTo(m_right ? box.left : box.right, m_upper ? box.bottom - size.cy / 3 : box.top + size.cy / 3);
        }
        DrawLabelIn(device, text, box, QVTextAlign::MiddleCenter);
        m_previous = box;
    }

private:
    RECT SteppedAway(const RECT& box, int overlap) const
    {
        // With previous.right at 100 and box.left at 90 the label moves 12 to the right, to 102.
        // If that would reach the cell's edge, it moves vertically by just the overlap instead, so
        // that the two labels touch.
        const int step = m_right ? m_previous.right + kLabelGap - box.left : m_previous.left - kLabelGap - box.right;
        const RECT aside = Offset(box, step, 0);
        const bool hasRoom = m_right ? aside.right < m_cell.right : aside.left > m_cell.left;
        return hasRoom ? aside : Offset(box, 0, m_upper ? overlap : -overlap);
    }

    RECT m_cell;
    bool m_right;
    bool m_upper;
    RECT m_previous;
};

void DrawFlatPieLabels(const ChartPass& pass, const PieCell& cell, const RECT& area, int radius)
{
    const FontDescription font = DescribeFont(pass.Fonts.Value);
    const int italicOverhang = font.Italic ? ToChartPixels(font.Points) : 0;
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        std::vector<PieSlice> slices = cell.Slices;
        // A slice of no width at the very end has its middle at 360, which would make a quarter 4;
        // the cap keeps it in the last one.
        std::erase_if(slices, [quarter](const PieSlice& slice) {
            return std::min(static_cast<int>(slice.Middle() / 90), 3) != quarter;
        });
        // QuarterLabels must start at the top or bottom. In quarters 0 and 2 that is the end with
        // the larger angles, so their slices are turned round.
        if (quarter % 2 == 0)
            std::ranges::reverse(slices);

        QuarterLabels labels(area, quarter == 0 || quarter == 3, quarter < 2);
        for (const PieSlice& slice : slices)
        {
            const std::wstring text = pass.Content.BuildValueLabelText(slice.Series, cell.Group);
            if (text.empty())
                continue;
            const SIZE extent = MeasureLabel(text);
            labels.Draw(pass.Device, text, {extent.cx + italicOverhang, extent.cy},
                        PointOnEllipse(RectCenter(area), {radius, radius}, slice.Middle()));
        }
    }
}
}

POINT PointOnEllipse(POINT centre, SIZE radii, double degrees)
{
    const double angle = DegreesToRadians(degrees);
    // Pixel rows count downwards, so the sine is subtracted to put 90 degrees at the top.
    return {centre.x + TruncateToInt(std::cos(angle) * radii.cx), centre.y - TruncateToInt(std::sin(angle) * radii.cy)};
}

PieGrid ChoosePieGrid(int pies, SIZE plot)
{
    PieGrid best{1, pies};
    const auto cellSize = [plot](PieGrid grid) { return std::min(plot.cx / grid.Columns, plot.cy / grid.Rows); };
    for (int rows = 2; rows <= pies; ++rows)
    {
        // Columns are rounded up so that all pies fit. Five pies in 300 by 200 get cells of 60 in
        // one row, 100 in two and 66 in three, so two rows of three win. With no pies Columns
        // stays 0, and DrawPieCharts divides by it just inside its loop over the groups.
        if (const PieGrid grid{rows, (pies + rows - 1) / rows}; cellSize(grid) > cellSize(best))
            best = grid;
    }
    return best;
}

void DrawFlatPie(const ChartPass& pass, const PieCell& cell)
{
    const int width = RectWidth(cell.Rect) - 2 * (cell.LargestLabel.cx + kMargin);
    const int height = RectHeight(cell.Rect) - 2 * (cell.LargestLabel.cy + kMargin) - cell.GroupLabelHeight;
    if (width < 1 || height < 1)
        return;
    const int radius = std::min(width, height) / 2;
    const bool withLabels = std::ranges::any_of(
        cell.Slices, [&](const PieSlice& slice) { return pass.Content.HasValueLabels(slice.Series); });

    // Without labels the longer side is trimmed to fit the circle, which keeps the group's label
    // close under it. A width of 100 and a height of 60 give a radius of 30 and take 20 off the
    // left and the right.
    RECT area = withLabels ? Inflated(cell.Rect, -kMargin, -kMargin)
                           : Inflated(cell.Rect, radius - width / 2, radius - height / 2);
    area.bottom -= cell.GroupLabelHeight;
    DrawLabelIn(pass.Device, pass.Content.GetGroupLabel(cell.Group),
                RectAt(area.left, area.bottom, RectWidth(area), cell.GroupLabelHeight), QVTextAlign::MiddleCenter);

    const POINT centre = RectCenter(area);
    for (const PieSlice& slice : cell.Slices)
    {
        const BrushScope brush(pass.Device, pass.Content.GetSeriesColor(slice.Series));
        pass.Device.DrawPie(centre.x, centre.y, radius, slice.Start, slice.End);
    }
    if (withLabels)
        DrawFlatPieLabels(pass, cell, area, radius);
}

void DrawPieCharts(const ChartPass& pass, const RECT& plot)
{
    const ChartContent& content = pass.Content;
    // Both scopes must last to the end: the labels are measured here and again while each pie is
    // drawn.
    const FontScope deviceFont(pass.Device, &pass.Fonts.Value);
    const MeasureFontScope measureFont(&pass.Fonts.Value);

    SIZE largestLabel{};
    SIZE largestGroupLabel{};
    for (int group = 0; group < content.GroupCount(); ++group)
    {
        WidenToLabel(largestGroupLabel, content.GetGroupLabel(group));
        for (int series = 0; series < content.SeriesCount(); ++series)
        {
            if (content.HasValueLabels(series))
                WidenToLabel(largestLabel, content.BuildValueLabelText(series, group));
        }
    }

    const PieGrid grid = ChoosePieGrid(content.GroupCount(), RectSize(plot));
    const auto columnEdge = [&](int column) {
        // Worked out from the plot's edge and not by adding up cell widths, so neighbours share an
        // edge and no rounding piles up: a width of 100 in three columns has edges at 0, 33, 66
        // and 100.
        return plot.left + TruncateToInt(1.0 * column * RectWidth(plot) / grid.Columns);
    };
    const auto rowEdge = [&](int row) { return plot.top + TruncateToInt(1.0 * row * RectHeight(plot) / grid.Rows); };
    for (int group = 0; group < content.GroupCount(); ++group)
    {
        const int row = group / grid.Columns;
        const int column = group % grid.Columns;
        const RECT rect{columnEdge(column), rowEdge(row), columnEdge(column + 1), rowEdge(row + 1)};
        const PieCell cell{group, CutIntoSlices(content, group), rect, largestLabel, largestGroupLabel.cy};
        // A group without slices leaves its cell blank, and the other pies keep their places.
        if (!cell.Slices.empty())
            (pass.Use3D ? DrawPie3D : DrawFlatPie)(pass, cell);
    }
}
}
