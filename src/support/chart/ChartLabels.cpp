// The texts of a chart, without their colour markers.
#include "support/chart/ChartLabels.h"

#include <algorithm>
#include <cmath>

#include "support/chart/ChartScale.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
// Measures and draws labels so that a colour marker at the start adds nothing to the extent. Value
// labels get their place from that extent, and then go to the boxed drawing when they are level or
// to the rotated one otherwise.
SIZE MeasureLabel(std::wstring_view text)
{
    return MeasureText(ParseColorPrefix(text).Text);
}

void WidenToLabel(SIZE& largest, std::wstring_view text)
{
    const SIZE extent = MeasureLabel(text);
    largest = {std::max(largest.cx, extent.cx), std::max(largest.cy, extent.cy)};
}

void DrawLabelAt(CDrawDevice& device, std::wstring_view text, int x, int y, double angle)
{
    const ColoredText label = ParseColorPrefix(text);
    const TextColorScope color(device, label.Color);
    device.TextOutRotated(label.Text, x, y, angle);
}

void DrawLabelIn(CDrawDevice& device, std::wstring_view text, const RECT& box, QVTextAlign align)
{
    DrawTextWithFormat(device, text, box, {.TextAlign = align});
}

void DrawValueLabel(CDrawDevice& device, std::wstring_view text, int x, int y, double angle)
{
    const auto [width, height] = MeasureLabel(text);
    if (angle == 0.0)
    {
        // Rounds up so that an odd width still fits: a width of 7 gives a half of 4 and a box 8
        // wide.
        const int half = (width + 1) / 2;
        DrawLabelIn(device, text, {x - half, y - height, x + half, y}, QVTextAlign::TopLeft);
        return;
    }
    const double cosine = std::cos(DegreesToRadians(angle));
    // A turned text spans its width times the cosine plus its height times the sine, and half of
    // that centres it.
    const int half = ToChartPixels(cosine * width + std::abs(std::sin(DegreesToRadians(angle)) * height)) / 2;
    DrawLabelAt(device, text, x - half, TruncateToInt(y - std::abs(cosine * height)), angle);
}
}
