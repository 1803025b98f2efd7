// Lays a template out for the viewers. No data are involved: every band appears once, at its designed height.
#pragma once

#include "engine/contract/EngineReport.h"
#include "engine/viewers/Sheet.h"

namespace QVEngine
{
// The paper with its margins, the bands, and the frames and fixed texts of their controls.
Sheet LayOutPage(const EngineReport& report);

struct GridSheet
{
    Sheet Titles;
    // The right edge of each visible column.
    std::vector<int> ColumnEdges;
    int RowHeight = 0;
};

// The column titles of the detail grid; no edges when there are no columns to show.
GridSheet LayOutGrid(const EngineReport& report);
}
