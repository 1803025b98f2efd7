// The arithmetic of a chart axis: its range, its step, its ticks and the pixels of its values.
#pragma once

#include <string>
#include <vector>

#include "support/chart/ChartAxisImpl.h"
#include "support/format/NumericFormat.h"

namespace ZERudov
{
class ChartContent;

// Truncates a length or an offset toward zero, within a range that GDI draws quickly and that is safe to add up.
int ToChartPixels(double length);

// The step of the series 1, 2, 5, 10... nearest to `raw`, at least a tenth of the last of `decimals` places.
double CalcNiceStep(double raw, int decimals);

// One axis during one paint. The range is first widened by the data, then finished, then given a step.
struct AxisScale
{
    static constexpr double kNoData = 9e30;

    const CChartAxisImpl& Settings;
    const CNumericFormat& LabelFormat;
    bool IsValueAxis = true;
    bool Present = false;
    double Min = kNoData;
    double Max = -kNoData;
    double Step = 0.0;

    void Include(double value);

    // Applies the settings and the rule that a range reaches 0. The result is finite and not empty.
    void FinishAxisRange(bool negativeAsZero);

    // Chooses a step that leaves about `tickDistance` pixels between ticks, and extends the automatic ends to it.
    void CalcAxisStep(int length, double tickDistance);
    // The same for the X axis of XY kinds, whose minimum stays where it is.
    void CalcXAxisStep(int length, double tickDistance);

    // Moves an automatic maximum out by a share of the range.
    void ExtendMax(double share);

    // The distance of a value from the start of an axis of that length.
    int ToPixels(double value, int length) const;

private:
    void ChooseStep(int length, double tickDistance);
    void ReplaceUnusableRange();
};

// Where a category lies, in pixels from the start of its axis. Without bars all three are equal.
struct CategorySpan
{
    int Start;
    int End;
    int Centre;
};

CategorySpan GetCategorySpan(const ChartContent& content, int length, int group);

struct AxisTick
{
    int Position;
    std::wstring Text;
};

std::vector<AxisTick> BuildAxisTicks(const ChartContent& content, const AxisScale& axis, int length);
}
