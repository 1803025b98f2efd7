// Pie charts: one pie for each group, whose slices are the values of the series.
#pragma once

#include <vector>

#include "support/chart/ChartPass.h"

namespace ZERudov
{
void DrawPieCharts(const ChartPass& pass, const RECT& plot);

struct PieGrid
{
    int Rows;
    int Columns;
};

// The grid with the largest square cells; of equal ones, that with the fewest rows.
PieGrid ChoosePieGrid(int pies, SIZE plot);

// Angles are degrees counter-clockwise from three o'clock, where the first slice starts.
struct PieSlice
{
    int Series;
    double Start;
    double End;

    double Middle() const { return (Start + End) / 2; }
};

// One pie and the room that it has.
struct PieCell
{
    int Group;
    std::vector<PieSlice> Slices; // One for each series, never none.
    RECT Rect;
    SIZE LargestLabel; // Over all the pies, so that they come out equally large.
    int GroupLabelHeight;
};

POINT PointOnEllipse(POINT centre, SIZE radii, double degrees);

// Both expect the value font on the device and on the measuring stack.
void DrawFlatPie(const ChartPass& pass, const PieCell& cell);
void DrawPie3D(const ChartPass& pass, const PieCell& cell);
}
