// What the designer's repaint of a band costs over the least that GDI needs to paint the same picture, and what the
// controls that lie outside the view add to it.
#include <string>
#include <vector>

#include "Measure.h"
#include "designer/bands/BandWindowView.h"
#include "kit/Designer.h"
#include "model/bands/DSSectionBase.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"
#include "support/text/TextDrawing.h"

using namespace QVBench;
using namespace QVTest;

namespace
{
constexpr int kColumns = 10;
constexpr int kBoxes = 200;
constexpr int kPaints = 40;
constexpr double kBoxWidth = 1.45; // In centimetres, as the report's unit.
constexpr double kBoxHeight = 0.6;
constexpr double kPitchX = 1.6; // Ten fit the width of an A4 band.
constexpr double kPitchY = 0.7;
constexpr int kRows = kBoxes / kColumns;
constexpr double kViewHeight = kRows * kPitchY;
constexpr const char* kText = "金额 1,234.50";
constexpr wchar_t kWideText[] = L"金额 1,234.50";

std::string Box(const std::string& name, double left, double top, double width, double height)
{
    return R"({"ControlType": 1, "Name": ")" + name + R"(", "Text": ")" + kText + R"(", "Left": )" +
           std::to_string(left) + R"(, "Top": )" + std::to_string(top) + R"(, "Width": )" + std::to_string(width) +
           R"(, "Height": )" + std::to_string(height) + R"(, "Border": {"Styles": 15}})";
}

// 200 framed text boxes at the top of a band, which the view shows whole, and the others below, out of sight.
std::string DesignWith(int hidden)
{
    constexpr int kPerRow = 50;
    std::string list;
    for (int i = 0; i < kBoxes; ++i)
        list += (i > 0 ? "," : "") + Box("Box" + std::to_string(i), i % kColumns * kPitchX,
                                         RowOf(i, kColumns) * kPitchY, kBoxWidth, kBoxHeight);
    const double hiddenTop = kViewHeight + 8;
    for (int i = 0; i < hidden; ++i)
        list +=
            "," + Box("Hidden" + std::to_string(i), i % kPerRow * 0.3, hiddenTop + RowOf(i, kPerRow) * 0.2, 0.25, 0.15);
    const double height = hiddenTop + RowOf(hidden + kPerRow - 1, kPerRow) * 0.2 + 0.5;
    return R"({"FormatVersion": 1, "ReportHeaders": [{"Name": "Head", "Height": )" + std::to_string(height) +
           R"(, "Controls": [)" + list + "]}]}";
}

// What the band window shows of itself.
RECT VisiblePart(HWND window)
{
    const ClientDC dc(window);
    RECT visible{};
    GetClipBox(dc, &visible);
    return visible;
}

// Paints the window through its own WM_PAINT, as the designer does whenever a band is uncovered.
double SecondsToRepaint(HWND window)
{
    return Seconds(
        [&] {
            for (int paint = 0; paint < kPaints; ++paint)
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        },
        1);
}

// The same frames, texts and grid dots, straight onto the window, with one font and no bookkeeping.
double SecondsToPaintDirectly(HWND window, const CDSReport& report, HFONT font)
{
    const RECT visible = VisiblePart(window);
    const UnitScale& scale = report.PixelsPerUnit();
    std::vector<int> columns;
    std::vector<int> rows;
    for (int line = 1; RoundToInt(line * scale.X / report.GridColsPerUnit) < visible.right; ++line)
        columns.push_back(RoundToInt(line * scale.X / report.GridColsPerUnit));
    for (int line = 1; TruncateToInt(line * scale.Y / report.GridRowsPerUnit) < visible.bottom; ++line)
        rows.push_back(TruncateToInt(line * scale.Y / report.GridRowsPerUnit));
    std::vector<RECT> boxes;
    for (int i = 0; i < kBoxes; ++i)
    {
        boxes.push_back(RectAt(RoundToInt(i % kColumns * kPitchX * scale.X),
                               RoundToInt(RowOf(i, kColumns) * kPitchY * scale.Y), RoundToInt(kBoxWidth * scale.X),
                               RoundToInt(kBoxHeight * scale.Y)));
    }
    const COLORREF dotColor = report.Designer().Settings().GridColor();

    return Seconds(
        [&] {
            for (int paint = 0; paint < kPaints; ++paint)
            {
                const ClientDC dc(window);
                FillFaceRect(dc, visible);
                for (const int y : rows)
                {
                    for (const int x : columns)
                        SetPixelV(dc, x, y, dotColor);
                }
                const SelectScope selectedFont(dc, font);
                const SelectScope brush(dc, GetStockObject(NULL_BRUSH));
                SetBkMode(dc, TRANSPARENT);
                for (RECT box : boxes)
                {
                    Rectangle(dc, box.left, box.top, box.right, box.bottom);
                    box = Inflated(box, -2, -2);
                    DrawTextW(dc, kWideText, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
                }
            }
        },
        1);
}

struct Repaints
{
    std::vector<double> Designer;
    std::vector<double> Direct;
};

// One round: the design is loaded, and its view painted both ways.
void Measure(TestDesigner& designer, const std::string& design, bool crowded, Repaints& times)
{
    designer.Load(design);
    PumpMessages();
    const CDSSectionBase& band = TestDesigner::BandOf(designer.Find(L"Head"));
    const HWND window = BandWindowOf(band);
    const RECT visible = VisiblePart(window);
    Require(!crowded || RectHeight(visible) < RectHeight(designer.Designer().Settings().Zoomed(band.Cell().CellRect())),
            "the hidden controls lie outside the view");
    const UnitScale& scale = designer.Report().PixelsPerUnit();
    Require(visible.bottom >= RoundToInt(kViewHeight * scale.Y) &&
                visible.right >= RoundToInt(kColumns * kPitchX * scale.X),
            "the view shows every box");
    Require(designer.Report().IsDesignGridVisible(), "the view shows the grid");
    const UniqueFont font(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体"));
    times.Designer.push_back(SecondsToRepaint(window));
    const Image painted = Image::OfWindow(window);
    times.Direct.push_back(SecondsToPaintDirectly(window, designer.Report(), font.get()));
    const Image direct = Image::OfWindow(window);
    painted.Keep(crowded ? L"bench-designer-crowded" : L"bench-designer");
    direct.Keep(L"bench-direct");
    const auto alike = [](int a, int b) { return std::abs(a - b) <= std::max(a, b) / 20; };
    Require(alike(painted.Count(kBlack), direct.Count(kBlack)), "both draw the same frames and texts");
    const COLORREF dot = designer.Designer().Settings().GridColor();
    Require(alike(painted.Count(dot), direct.Count(dot)), "both draw the same grid dots");
}
}

int main()
{
    // The two designs take turns, so that what else the machine does falls on both alike.
    constexpr int kRounds = 9;
    Require(SUCCEEDED(OleInitialize(nullptr)), "OLE starts");
    InitUiGlobals();
    const EngineServer engine;
    const std::string alone = DesignWith(0);
    const std::string crowded = DesignWith(5000);
    TestDesigner designer;
    Repaints aloneTimes;
    Repaints crowdedTimes;
    for (int round = 0; round < kRounds; ++round)
    {
        Measure(designer, alone, false, aloneTimes);
        Measure(designer, crowded, true, crowdedTimes);
    }
    Scorecard scorecard;
    scorecard.Ratio("repaint of 200 framed text boxes / bare GDI's", Median(aloneTimes.Designer),
                    Median(aloneTimes.Direct), 3);
    scorecard.Ratio("the same with 5,000 more out of view / without", Median(crowdedTimes.Designer),
                    Median(aloneTimes.Designer), 1.5);
    return scorecard.ExitCode();
}
