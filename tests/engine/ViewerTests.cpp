// The two viewer controls, hosted as the designer hosts them.
#include <gtest/gtest.h>

#include "engine/Samples.h"
#include "engine/contract/EngineViewer.h"
#include "kit/Desktop.h"
#include "kit/Image.h"
#include "kit/Iterations.h"
#include "kit/Leaks.h"

using namespace QVTest;

namespace
{
// The base class is default constructed and gets its control in the constructor body, because
// m_host, which creates that control, is a member and is built after the base.
class HostedViewer : public EngineViewer
{
public:
    HostedViewer(REFCLSID classId, const EngineReport& report, int width = 1000, int height = 500)
        : m_host(width, height)
    {
        m_host.CreateControl(classId);
        // The qualified name is needed, since the implicit assignment operator of this class hides
        // the base's.
        EngineViewer::operator=(EngineViewer(m_host.Control().Get()));
        SetReport(report);
        Refresh();
    }

    WindowRef ControlWindow() const { return m_host.ControlWindow(); }

    Image Snapshot() const
    {
        // Handles the paints still in the queue first, so that the image shows the state after the
        // latest call on the viewer.
        PumpMessages();
        return Image::OfWindow(ControlWindow());
    }

private:
    TestHost m_host;
};

// One inch is 96 pixels.
constexpr std::string_view kColoredPage = R"({"Unit": 2, "BackColor": "#FFFF00",
    "Printer": {"PaperWidth": 4, "PaperLength": 6, "PaperOrientation": 2,
                "LeftMargin": 1, "TopMargin": 0.5, "RightMargin": 1, "BottomMargin": 0.5},
    "PageHeader": {"Height": 0.25},
    "ReportHeaders": [{"Height": 1, "Visible": false}, {"Height": 0.5, "BackColor": "#00FF00"},
                      {"Height": 1, "Controls": [{"ControlType": 1, "Left": 2, "Width": 1, "Text": "██",
                                                  "ForeColor": "#FF0000", "TextFormat": {"TextAlign": 17}}]}],
    "PageFooter": {"Height": 0.5, "BackColor": "#0000FF"}})";
}

// The 4 by 6 inch paper is turned by its orientation, so the sheet is 6 * 96 = 576 wide and 4 * 96
// = 384 high. The bands run from 96 to 576 - 96 = 480. Green starts at 48 (margin) + 24 (page
// header) = 72, as the hidden report header before it takes no room. The footer ends at the bottom
// margin, 384 - 48 = 336, and starts 48 above it.
TEST(PrintViewer, ShowsPaperBandsAndTextsInTheirPlaces)
{
    const EngineReport report = ReportFromText(kColoredPage);
    const HostedViewer viewer(CLSID_QVPrintViewer, report);
    const Image image = viewer.Snapshot();
    const RECT paper = image.BoundsOf(RGB(255, 255, 0));
    // Gives edges relative to the paper, so that the expected numbers don't depend on where the
    // control centres the sheet.
    const auto onPaper = [&](COLORREF color) {
        const RECT found = image.BoundsOf(color);
        return std::array{found.left - paper.left, found.top - paper.top, found.right - paper.left,
                          found.bottom - paper.top};
    };
    using Edges = std::array<LONG, 4>;
    EXPECT_EQ(onPaper(RGB(255, 255, 0)), (Edges{0, 0, 576, 384}));
    EXPECT_EQ(paper.left, (image.Width() - 576) / 2);
    EXPECT_EQ(onPaper(kGreen), (Edges{96, 72, 480, 120}));
    EXPECT_EQ(onPaper(kBlue), (Edges{96, 288, 480, 336}));
    // The text's control starts at 96 + 2 * 96 = 288 and its band at 120. The glyphs begin a
    // little inside, hence the tolerance.
    EXPECT_NEAR(onPaper(kRed)[0], 290, 3);
    EXPECT_NEAR(onPaper(kRed)[1], 124, 4);

    // The viewer goes on showing what it last took from the report: clearing the report and
    // updating the language change no pixel until Refresh. Reset then leaves nothing but the
    // workspace colour, so the paper is gone too.
    report.Clear();
    viewer.UpdateLanguage();
    EXPECT_EQ(viewer.Snapshot(), image);
    viewer.Refresh();
    EXPECT_EQ(viewer.Snapshot().Count(kGreen), 0);
    viewer.Reset();
    EXPECT_EQ(viewer.Snapshot().CountInk(GetSysColor(COLOR_APPWORKSPACE)), 0);
}

TEST(PrintViewer, ScrollsToTheEndOfTheSheet)
{
    // The window is smaller than the 576 by 384 sheet, and the blue footer, 288 pixels down the
    // paper, starts below its 250 pixels of height.
    const HostedViewer viewer(CLSID_QVPrintViewer, ReportFromText(kColoredPage), 400, 250);
    EXPECT_EQ(viewer.Snapshot().Count(kBlue), 0);
    viewer.ControlWindow().Send(WM_KEYDOWN, VK_END);
    EXPECT_GT(viewer.Snapshot().Count(kBlue), 0);
    // A positive delta turns the wheel away from the user and scrolls up. Ten notches are more
    // than enough, so the position must stop with the paper's top 16 pixels down.
    viewer.ControlWindow().Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA));
    EXPECT_EQ(viewer.Snapshot().BoundsOf(RGB(255, 255, 0)).top, 16);
}

TEST(PrintViewer, ClampsTheCountsOfAFreeGrid)
{
    // The cell in row 1, column 1 can show only if the zero row count is raised to at least one
    // and the huge column count leaves the first column a visible width.
    const EngineReport report = ReportFromText(R"({"ReportHeaders": [{"Height": 2, "Controls": [
        {"ControlType": 13, "ColumnCount": 2147483647, "RowCount": 0, "Width": 6, "Height": 1,
         "Cells": [{"Row": 1, "Column": 1, "BackColor": "#00FF00"}]}]}]})");
    EXPECT_GT(HostedViewer(CLSID_QVPrintViewer, report).Snapshot().Count(kGreen), 0);
}

TEST(DisplayViewer, ShowsTheTitleTree)
{
    const EngineReport report = ReportFromText(R"({"Unit": 2, "DetailGrid": {
        "Columns": [{"Name": "A", "Width": 1, "TitleCell": {"BackColor": "#FF0000"}},
                    {"Name": "Hidden", "Width": 1, "Visible": false},
                    {"Name": "B", "Width": 2, "TitleCell": {"BackColor": "#00FF00"}}],
        "ColumnTitle": {"Height": 1, "TitleCells": [{"Column": "B"},
            {"BackColor": "#0000FF", "TitleCells": [{"Column": "Hidden"}, {"Column": "A"}]}]}}})");
    const HostedViewer viewer(CLSID_QVDisplayViewer, report);
    const Image image = viewer.Snapshot();
    const RECT green = image.BoundsOf(kGreen);
    // Column B is 2 inches, 192 pixels, less one for the line. The title is 96 high, less one
    // again.
    EXPECT_EQ(RectWidth(green), 191);
    EXPECT_EQ(RectHeight(green), 95);
    EXPECT_EQ(image.BoundsOf(kBlue).left, green.right + 1);
    // Red starts where its blue group does, so the hidden column before A takes no width. It
    // starts 48 pixels down, as group and child share the 96 pixels equally.
    EXPECT_EQ(image.BoundsOf(kRed).left, green.right + 1);
    EXPECT_EQ(image.BoundsOf(kRed).top, green.top + 48);
    EXPECT_EQ(image.InkBounds().bottom, green.bottom + 1);

    viewer.SetShowBlankRows(true);
    viewer.SetCenterView(true);
    // Blank rows fill the window to its bottom. The centred grid is 96 + 192 = 288 wide, again
    // without the hidden column.
    EXPECT_EQ(viewer.Snapshot().InkBounds().bottom, image.Height());
    EXPECT_EQ(viewer.Snapshot().BoundsOf(kGreen).left, (image.Width() - 288) / 2);

    report.Clear();
    viewer.Refresh();
    EXPECT_GT(viewer.Snapshot().CountInk(), 0) << "the notice that there are no columns";
}

TEST(Viewers, GiveBackWhatTheyTake)
{
    ExpectNoLeaks([] {
        for (const auto& [classId, name] : {std::pair(CLSID_QVPrintViewer, L"engine-print-viewer"),
                                            std::pair(CLSID_QVDisplayViewer, L"engine-display-viewer")})
        {
            // The viewer lives for one turn of the loop, so its host and control are destroyed
            // inside the lambda that is checked for leaks.
            const HostedViewer viewer(classId, SampleReport(), 1200, 850);
            viewer.SetBorder(ViewerBorder::Sunken);
            if (classId == CLSID_QVDisplayViewer)
                viewer.SetShowBlankRows(true);
            viewer.Snapshot().Keep(name);
        }
    });
}

TEST(Viewers, ShowWhateverLoads)
{
    const std::string original = TemplateText(SampleReport());
    const auto report = EngineReport::Create();
    const HostedViewer print(CLSID_QVPrintViewer, report);
    const HostedViewer display(CLSID_QVDisplayViewer, report);
    display.SetShowBlankRows(true);
    // The fixed seed makes the sequence of mutations repeatable, so the run number printed on a
    // failure leads back to the same template.
    std::mt19937 random(4);
    for (int run = Iterations(100, 3000); run > 0; --run)
    {
        // A mutation that doesn't load is passed over; what does load must be shown without an
        // exception. Both viewers share the report, so one load serves them both.
        if (!report.LoadFromFile(TemplateFile(Mutated(original, random)).Path()))
            continue;
        ASSERT_NO_THROW((print.Refresh(), display.Refresh())) << run;
        // Lets the paints caused by the refresh run on this report before the next mutation
        // replaces it.
        PumpMessages();
    }
}
