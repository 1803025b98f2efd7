// Lays out the bars of each category, paints them all, and then puts the value labels on top.
#include "support/chart/ChartBars.h"

#include <algorithm>

#include "support/chart/ChartColors.h"
#include "support/chart/ChartLabels.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"

namespace ZERudov
{
namespace
{
// Turns the values of one series group into pixel rectangles and paints them. Each entry point at
// the end builds a BarLayout, takes one cluster for each category, and hands the same clusters
// first to a bar painter and then to a label painter, so no bar of the group can cover a label.
// Positions along the value axis count from the bottom or left edge of the plot until BarRect
// turns them into device coordinates. Bars keep the order of the group's members, and the label
// code relies on a cluster having a first bar.
constexpr int kLabelGapAbove = 2;
constexpr int kLabelGapRight = 4;

// From one pixel offset to another, along or across the value axis.
struct Interval
{
    int From;
    int To;
};

struct Bar
{
    int Series;
    RECT Rect;
    // Side by side, this is the sign of the value. In a stack it means that the segment runs back
    // toward the start of the axis, and it stays false where the axis minimum is 0.
    bool Negative;
};

// The bars of one category, one for each member of the series group.
using Cluster = std::vector<Bar>;

// Turns values and slots into rectangles of the plot, upright or lying.
class BarLayout
{
public:
    // The width and height leave out the depth, so values scale to the front plane, while m_plot
    // keeps the full area. The pass and the series group are held by reference and must outlive
    // the layout.
    BarLayout(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
        : m_pass(pass),
          m_content(pass.Content),
          m_seriesGroup(seriesGroup),
          m_plot(plot),
          m_lying(IsHorizontalKind(seriesGroup.Type)),
          m_width(RectWidth(plot) - pass.Depth.cx),
          m_height(RectHeight(plot) - pass.Depth.cy)
    {
    }

    std::vector<Cluster> Clusters() const
    {
        std::vector<Cluster> clusters;
        for (int group = 0; group < m_content.GroupCount(); ++group)
            clusters.push_back(IsStackedKind(m_seriesGroup.Type) ? Stack(group) : SideBySide(group));
        return clusters;
    }

private:
    int ValueLength() const { return m_lying ? m_width : m_height; }
    int Pixels(int series, double value) const { return m_pass.ValueAxisOf(series).ToPixels(value, ValueLength()); }

    // Bars grow from the zero line, or from the end of the axis that is nearest to it.
    int Baseline(int series) const
    {
        // The far edge of the full plot, depth included, and not a position on the axis;
        // SideBySide adds the depth to the other end to match.
        if (m_pass.IsAllNonPositive())
            return m_lying ? RectWidth(m_plot) : RectHeight(m_plot);
        return m_pass.HasMixedSigns() ? Pixels(series, 0.0) : 0;
    }

    Cluster SideBySide(int group) const
    {
        // Hanging bars start at the very top, which in a three-dimensional chart lies above the end of the axis.
        const int lift = m_pass.IsAllNonPositive() ? m_pass.Depth.cy : 0;
        Cluster bars;
        for (const int series : m_seriesGroup.Members)
        {
            const double value = m_content.GetGroupValue(series, group);
            const Interval along{Baseline(series), Pixels(series, value) + lift};
            // The size is read before the new bar goes in, so it is the member's position in the
            // group: 0 for the first, 1 for the second.
            bars.push_back({series, BarRect(Slot(group, static_cast<int>(bars.size())), along), value < 0.0});
        }
        return bars;
    }

    Cluster Stack(int group) const
    {
        const Interval slot = Slot(group, 0);
        const int first = m_seriesGroup.Members.front();
        Cluster bars;
        double sum = 0.0;
        // The inner max matters when the depth exceeds the plot: std::clamp is undefined if its
        // upper bound lies below the lower one.
        int end = std::clamp(Pixels(first, 0.0), 0, std::max(ValueLength(), 0));
        for (const int series : m_seriesGroup.Members)
        {
            const double value = StackedValue(series, group);
            const int start = end;
            sum += value;
            if (m_pass.ValueAxisOf(series).Min != 0.0)
            {
                // Taken afresh from the running sum, because pixel positions on an axis that does
                // not start at 0 include an offset and cannot be added up.
                end = Pixels(series, sum);
                bars.push_back({series, BarRect(slot, {start, end}), end < start});
                continue;
            }
            // The axis has no negative side. An upright stack sinks by a negative value and a lying one ignores it.
            end += m_lying ? std::max(Pixels(series, value), 0) : Pixels(series, value);
            // If the pixel steps are 20, -6 and 10, an upright stack has the ends 20, 14 and 24,
            // so its bars cover 0 to 20, nothing, and 14 to 24. In a lying stack the last covers
            // 20 to 30. Without the max, BarRect would swap the ends of the sinking segment and
            // give it a visible size.
            bars.push_back({series, BarRect(slot, {start, std::max(start, end)})});
        }
        return bars;
    }

    double StackedValue(int series, int group) const
    {
        const double value = m_content.GetGroupValue(series, group);
        if (!IsPercentageKind(m_seriesGroup.Type))
            return value;
        const double total = m_content.GetGroupTotalInSeriesGroup(m_seriesGroup, group);
        // Values of 30 and 10 have the total 40 and become 75 and 25. A category whose values add
        // up to 0 gets empty segments instead of a division by zero.
        return total == 0.0 ? 0.0 : value * 100 / total;
    }

    Interval Slot(int group, int member) const
    {
        const CategorySpan span = GetCategorySpan(m_content, m_lying ? m_height : m_width, group);
        // The series group must be the element held by the content, not a copy, because
        // GetBarSlotIndex finds it by its address.
        const int slot = m_content.GetBarSlotIndex(m_seriesGroup) + member;
        const int slots = m_content.CountBarSlots();
        const int width = span.End - span.Start;
        // Each edge is computed from the whole width, so neighbours share it and rounding leaves
        // no gap: a width of 10 in three slots has edges at 0, 3, 6 and 10.
        return {span.Start + width * slot / slots, span.Start + width * (slot + 1) / slots};
    }

    // Cut to the plot along the value axis.
    RECT BarRect(Interval slot, Interval along) const
    {
        // The limit includes the depth, which lets hanging bars reach the very top of the plot.
        const int limit = m_lying ? RectWidth(m_plot) : RectHeight(m_plot);
        const int low = std::clamp(std::min(along.From, along.To), 0, limit);
        const int high = std::clamp(std::max(along.From, along.To), 0, limit);
        if (m_lying)
            return {m_plot.left + low, m_plot.top + slot.From, m_plot.left + high, m_plot.top + slot.To};
        // Device y grows downward, so the higher offset becomes the top: with the plot's bottom at
        // 200, offsets 0 to 50 give a top of 150 and a bottom of 200.
        return {m_plot.left + slot.From, m_plot.bottom - high, m_plot.left + slot.To, m_plot.bottom - low};
    }

    const ChartPass& m_pass;
    const ChartContent& m_content;
    const ChartSeriesGroup& m_seriesGroup;
    RECT m_plot;
    bool m_lying;
    int m_width;
    int m_height;
};

void DrawBarFace3D(CDrawDevice& device, COLORREF color, POINT a, POINT b, POINT c, POINT d)
{
    // Both scopes must still be alive when the path is painted below.
    const BrushScope brush(device, color);
    const PenScope pen(device, {.Color = color});
    device.BeginPath();
    device.MoveTo(a.x, a.y);
    for (const POINT corner : {b, c, d})
        device.LineTo(corner.x, corner.y);
    device.StrokeAndFillPath();
}

// A flat bar is outlined on `sides`; a three-dimensional one gets its right face and, with `lid`, its top face.
void DrawBar(const ChartPass& pass, const Bar& bar, COLORREF color, int sides, bool lid = true)
{
    const auto [left, top, right, bottom] = bar.Rect;
    if (pass.Use3D)
    {
        // The right edge of a RECT is exclusive, so the last column is right - 1. For left 10, top
        // 50, right 30 and a depth of 8 by 6, front is (29, 50) and back is (37, 44).
        const POINT front{right - 1, top};
        const POINT back{front.x + pass.Depth.cx, top - pass.Depth.cy};
        if (lid)
            DrawBarFace3D(pass.Device, LightenColor(color), front, back, {left - 1 + pass.Depth.cx, back.y},
                          {left, top});
        DrawBarFace3D(pass.Device, DarkenColor(color), front, back, {back.x, bottom - pass.Depth.cy},
                      {front.x, bottom});
    }
    // Filled after the faces, so that the front covers the edges they share with it.
    pass.Device.FillSolidRect(bar.Rect, color);
    if (!pass.Use3D)
        pass.Device.DrawBorders(bar.Rect, sides, pass.Content.Series(bar.Series).GraphPen);
}

// A bar stays open on the side on which it stands.
void DrawClusters(const ChartPass& pass, const std::vector<Cluster>& clusters, int positiveBase, int negativeBase)
{
    for (int group = 0; group < std::ssize(clusters); ++group)
    {
        for (const Bar& bar : clusters[group])
        {
            // A lone series may colour each category differently; GetSeriesColor then expects the
            // group's index.
            const COLORREF color = pass.Content.GetSeriesColor(pass.Content.ColorsByGroup() ? group : bar.Series);
            DrawBar(pass, bar, color, kBorderAll & ~(bar.Negative ? negativeBase : positiveBase));
        }
    }
}

// A segment that lies below the one before it is painted first, so that the faces of the upper one cover it.
void DrawStacks(const ChartPass& pass, const std::vector<Cluster>& clusters)
{
    // A copy, because the sort below must not disturb the caller's clusters: DrawStackLabels takes
    // the first bar as that of the first series.
    for (Cluster stack : clusters)
    {
        if (pass.Use3D)
            std::ranges::stable_sort(stack, std::greater(), [](const Bar& bar) { return bar.Rect.top; });
        for (const Bar& bar : stack)
        {
            const int sides = bar.Negative ? kBorderAll : kBorderAll & ~kBorderBottom;
            // After the sort the last bar is the topmost one, and only it shows a top face. The
            // colour follows the series even when a lone series is coloured by group, in line with
            // IsGroupColored, which leaves stacks out.
            DrawBar(pass, bar, pass.Content.GetSeriesColor(bar.Series), sides, &bar == &stack.back());
        }
    }
}

RECT BoundsOf(const Cluster& bars)
{
    // Needs at least one bar. Bars without height or width count too, whereas the Win32 UnionRect
    // would skip them.
    RECT bounds = bars.front().Rect;
    for (const Bar& bar : bars)
    {
        bounds = {std::min(bounds.left, bar.Rect.left), std::min(bounds.top, bar.Rect.top),
                  std::max(bounds.right, bar.Rect.right), std::max(bounds.bottom, bar.Rect.bottom)};
    }
    return bounds;
}

enum class LabelPlace
{
    Above,
    Below,
    Right,
    InUprightBar,
    InLyingBar
};

void DrawBarLabel(const ChartPass& pass, int series, int group, const RECT& bar, LabelPlace place)
{
    if (!pass.Content.HasValueLabels(series))
        return;
    CDrawDevice& device = pass.Device;
    const std::wstring text = pass.Content.BuildValueLabelText(series, group);
    const double angle = pass.Content.Series(series).LabelTextAngle;
    const SIZE extent = MeasureLabel(text);
    // Half the depth is added, which centres the label over the whole body: 10 and 30 with a depth
    // of 8 give 24 instead of 20.
    const int centre = (pass.Depth.cx + bar.left + bar.right) / 2;
    switch (place)
    {
    case LabelPlace::Above:
        return DrawValueLabel(device, text, centre, bar.top - pass.Depth.cy - kLabelGapAbove, angle);
    case LabelPlace::Below: return DrawValueLabel(device, text, centre, bar.bottom + extent.cy, angle);
    case LabelPlace::Right:
        // The x passed on is the middle of the text, hence half its width: beside a bar that ends
        // at 100, a text 30 wide is centred on 119 and begins at 104.
        return DrawValueLabel(device, text, bar.right + kLabelGapRight + extent.cx / 2,
                              (extent.cy + bar.top + bar.bottom) / 2, angle);
    case LabelPlace::InUprightBar:
        return DrawTextWithFormat(
            device, text, bar, {.TextAlign = QVTextAlign::MiddleCenter, .TextOrientation = QVTextOrientation::D2UL2R1});
    case LabelPlace::InLyingBar: return DrawLabelIn(device, text, bar, QVTextAlign::MiddleCenter);
    }
}

void DrawClusterLabels(const ChartPass& pass, const std::vector<Cluster>& clusters, LabelPlace outside,
                       LabelPlace inside)
{
    // Only upright charts ask for Above, so lying bars never switch to Below.
    const bool barsCanHang = outside == LabelPlace::Above && (pass.HasMixedSigns() || pass.IsAllNonPositive());
    for (int group = 0; group < std::ssize(clusters); ++group)
    {
        const Cluster& bars = clusters[group];
        // The first series decides for the cluster, and its text becomes the single label, placed
        // against the bounds of all the bars.
        if (pass.Content.Series(bars.front().Series).LabelAsGroup)
        {
            DrawBarLabel(pass, bars.front().Series, group, BoundsOf(bars), outside);
            continue;
        }
        for (const Bar& bar : bars)
        {
            // Where no value is positive, a bar of value 0 counts as hanging too, although it is
            // not marked negative.
            const bool hangs = barsCanHang && (bar.Negative || pass.IsAllNonPositive());
            const LabelPlace beside = hangs ? LabelPlace::Below : outside;
            DrawBarLabel(pass, bar.Series, group, bar.Rect,
                         pass.Content.Series(bar.Series).LabelInBar ? inside : beside);
        }
    }
}

// The first series decides whether and where a stack is labelled.
void DrawStackLabels(const ChartPass& pass, const std::vector<Cluster>& clusters, LabelPlace outside, LabelPlace inside)
{
    for (int group = 0; group < std::ssize(clusters); ++group)
    {
        const Cluster& stack = clusters[group];
        const int first = stack.front().Series;
        // Outside the bars there is one label for the whole stack, with the text of the first
        // series. Inside, each segment gets its own, and DrawBarLabel still skips a series that
        // has no label text.
        if (!pass.Content.Series(first).LabelInBar)
            DrawBarLabel(pass, first, group, BoundsOf(stack), outside);
        else if (pass.Content.HasValueLabels(first))
        {
            for (const Bar& bar : stack)
                DrawBarLabel(pass, bar.Series, group, bar.Rect, inside);
        }
    }
}
}

void DrawBarSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
{
    const std::vector<Cluster> clusters = BarLayout(pass, seriesGroup, plot).Clusters();
    // Positive bars touch the baseline with their bottom and negative ones with their top; those
    // sides get no outline.
    DrawClusters(pass, clusters, kBorderBottom, kBorderTop);
    DrawClusterLabels(pass, clusters, LabelPlace::Above, LabelPlace::InUprightBar);
}

void DrawColumnSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
{
    const std::vector<Cluster> clusters = BarLayout(pass, seriesGroup, plot).Clusters();
    // Lying bars grow to the right when positive and to the left when negative, so the open sides
    // are left and right.
    DrawClusters(pass, clusters, kBorderLeft, kBorderRight);
    DrawClusterLabels(pass, clusters, LabelPlace::Right, LabelPlace::InLyingBar);
}

void DrawStackedBarSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
{
    const std::vector<Cluster> stacks = BarLayout(pass, seriesGroup, plot).Clusters();
    DrawStacks(pass, stacks);
    DrawStackLabels(pass, stacks, LabelPlace::Above, LabelPlace::InUprightBar);
}

void DrawStackedColumnSeries(const ChartPass& pass, const ChartSeriesGroup& seriesGroup, const RECT& plot)
{
    const std::vector<Cluster> stacks = BarLayout(pass, seriesGroup, plot).Clusters();
    DrawStacks(pass, stacks);
    DrawStackLabels(pass, stacks, LabelPlace::Right, LabelPlace::InLyingBar);
}
}
