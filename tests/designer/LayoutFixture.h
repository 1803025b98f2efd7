// A report with every kind of band, in inches so that its lengths are whole pixels, and the windows that show it.
#pragma once

#include "designer/bands/BandWindowView.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "grids/groups/DSGroupSection.h"
#include "kit/Designer.h"
#include "model/bands/ReportBands.h"

namespace QVTest
{
// The paper is 768 by 960 pixels, with margins of 96.
inline constexpr std::string_view kEveryBand = R"({"FormatVersion": 1, "Unit": 2, "GridColsPerUnit": 8,
    "GridRowsPerUnit": 8, "Parameters": [{"Name": "Year"}],
    "Printer": {"PaperSize": 256, "PaperWidth": 8, "PaperLength": 10,
                "LeftMargin": 1, "TopMargin": 1, "RightMargin": 1, "BottomMargin": 1},
    "PageHeader": {"Height": 0.25}, "PageFooter": {"Height": 0.25},
    "ReportHeaders": [{"Name": "Head", "Height": 0.5, "Controls": [
        {"ControlType": 1, "Name": "Caption", "Left": 0.25, "Top": 0.125, "Width": 1, "Height": 0.25,
         "Text": "A caption that is much too long for its box"}]}],
    "ReportFooters": [{"Name": "Foot", "Height": 0.5}],
    "DetailGrid": {"Recordset": {"Fields": [{"Name": "Amount", "Type": 4}]},
        "Columns": [{"Name": "A", "Width": 1}, {"Name": "B", "Width": 1}, {"Name": "C", "Width": 1}],
        "ColumnTitle": {"Height": 0.25}, "ColumnContent": {"Height": 0.25},
        "Groups": [{"Name": "Group", "Header": {"Height": 0.25}, "Footer": {"Height": 0.25}}]}})";

// Each test starts from a freshly loaded kEveryBand. The accessors store no pointers but ask the
// designer or the report on each call, so a test can go on using them after it has loaded a report
// again.
class LayoutTest : public DesignerTest
{
protected:
    explicit LayoutTest(DWORD options = kLayoutOnly) : DesignerTest(options) { Load(kEveryBand); }

    CLayoutFrameWnd& Frame() const { return Designer().LayoutFrame(); }
    CLayoutPanelWnd& Panel() const { return Frame().Panel(); }
    CBandContainerWnd& Container() const { return Frame().Container(); }
    // The pointer is not checked, so the loaded report must have a detail grid, as kEveryBand
    // does.
    CDSDetailGrid& Grid() const { return *DetailGridOf(Report()); }
    // Head and Foot take the first band of their collections, so a report loaded in place of
    // kEveryBand needs at least one of each.
    CDSSectionBase& Head() const { return Report().ReportHeaders[0]; }
    CDSSectionBase& Foot() const { return Report().ReportFooters[0]; }
    // The rectangle is that of the band's window in its container, at the current zoom, so at 50 %
    // a band of 48 pixels is 24 high here.
    static RECT BoundsOf(const CDSSectionBase& band) { return BandWindowOf(band).Bounds(); }
    void ShowPage() const { Designer().SetViewMode(qvvmInPageDesign); }
};
}
