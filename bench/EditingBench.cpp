// Editing many controls at once must take a time that grows no faster than their number, give or take.
#include <array>
#include <string>

#include "Measure.h"
#include "control/layout/BandContainerWnd.h"
#include "kit/Designer.h"
#include "support/ui/UiGlobals.h"

using namespace QVBench;
using namespace QVTest;

namespace
{
constexpr const char* kSteps[] = {"select all", "move all", "undo the move", "delete all", "undo the deletion"};
using Times = std::array<double, std::size(kSteps)>;

std::string MakeReport(int controls)
{
    constexpr int kPerRow = 50;
    std::string list;
    for (int i = 0; i < controls; ++i)
    {
        list += std::string(i > 0 ? "," : "") + R"({"ControlType": 1, "Width": 0.25, "Height": 0.15, "Name": "Box)" +
                std::to_string(i) + R"(", "Left": )" + std::to_string(i % kPerRow * 0.3) + R"(, "Top": )" +
                std::to_string(i / kPerRow * 0.2) + "}";
    }
    return R"({"FormatVersion": 1, "ReportHeaders": [{"Height": 21, "Controls": [)" + list + "]}]}";
}

// With every pane open, and with the painting that follows each step.
Times Measure(int controls)
{
    constexpr int kRuns = 3;
    TestDesigner designer(kAllBits);
    Times best;
    best.fill(std::numeric_limits<double>::infinity());
    for (int run = 0; run < kRuns; ++run)
    {
        designer.Load(MakeReport(controls));
        designer.Designer().BandContainer().Focus();
        PumpMessages();
        const std::function<void()> steps[] = {
            [&] { designer.DoAction(qvdaEditSelectAll); }, [] { PressKey(VK_RIGHT); },
            [&] { designer.DoAction(qvdaEditUndo); },      [&] { designer.DoAction(qvdaEditDelete); },
            [&] { designer.DoAction(qvdaEditUndo); },
        };
        for (size_t step = 0; step < best.size(); ++step)
        {
            const auto work = [&] {
                steps[step]();
                PumpMessages();
            };
            best[step] = std::min(best[step], Seconds(work, 1));
        }
        Require(designer.Selection().Count() == controls, "every control is back and selected");
    }
    return best;
}
}

int main()
{
    constexpr double kLimit = 15;
    Require(SUCCEEDED(OleInitialize(nullptr)), "OLE starts");
    InitUiGlobals();
    const EngineServer engine;
    const Times few = Measure(500);
    const Times many = Measure(5000);
    Scorecard card;
    for (size_t step = 0; step < few.size(); ++step)
        card.Ratio((kSteps[step] + std::string(", 5,000 to 500 controls")).c_str(), many[step], few[step], kLimit);
    return card.ExitCode();
}
