// A designer with one band of controls, in a report whose lengths are inches of 96 pixels.
#pragma once

#include "kit/Designer.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/DSTextBox.h"
#include "support/util/QVException.h"

namespace QVTest
{
class ControlsTest : public DesignerTest
{
public:
    using DesignerTest::DesignerTest;

    static constexpr std::string_view kGrid = R"(
        "Parameters": [{"Name": "Year"}, {"Name": "Rate", "DataType": 3}],
        "DetailGrid": {
            "Recordset": {"Fields": [{"Name": "Item"}, {"Name": "Price", "Type": 3}, {"Name": "Qty", "Type": 2}]},
            "Columns": [{"Name": "A", "Width": 1}, {"Name": "B", "Width": 0.5}, {"Name": "C", "Width": 1}]})";

    // The band is called Band and measures 480 by 192 pixels. `more` holds further members of the report.
    void LoadControls(std::string_view controls, std::string_view more = R"("Title": "")")
    {
        Load(R"({"Unit": 2, "ShowGrid": false, )" + std::string(more) + R"(,
                 "Printer": {"PaperSize": 256, "PaperWidth": 7, "PaperLength": 10, "LeftMargin": 1, "RightMargin": 1,
                             "TopMargin": 1, "BottomMargin": 1},
                 "ReportHeaders": [{"Name": "Band", "Height": 2, "Controls": [)" +
             std::string(controls) + "]}]}");
    }

    CDSControl& Box(std::wstring_view name) const { return Find<CDSControl>(name); }
    CDSCellRoot& BandCell() const { return Find<CDSSectionBase>(L"Band").Cell(); }
    // In a form that a failed expectation can print.
    static std::array<LONG, 4> Edges(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
    std::array<LONG, 4> EdgesOf(std::wstring_view name) const { return Edges(Box(name).GetPixelRect()); }
};
}

#define EXPECT_EDGES(edges, ...) EXPECT_EQ(edges, Edges({__VA_ARGS__}))
