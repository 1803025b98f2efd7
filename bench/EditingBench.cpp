// Editing many controls at once must take a time that grows no faster than their number, give or take, and each
// control must cost little memory.
#include <array>
#include <string>

#include "Measure.h"
#include "designer/layout/BandContainerWnd.h"
#include "kit/Designer.h"
#include "support/draw/UiGlobals.h"

using namespace QVBench;
using namespace QVTest;

namespace
{
constexpr const char* kSteps[] = {"load",  "select all", "move all", "undo the move", "copy all",
                                  "paste", "delete all", "Post",     "save"};
using StepTimes = std::array<std::vector<double>, std::size(kSteps)>;

std::string MakeReport(int controls)
{
    constexpr int kPerRow = 50;
    std::string list;
    for (int i = 0; i < controls; ++i)
    {
        list += std::string(i > 0 ? "," : "") + R"({"ControlType": 1, "Width": 0.25, "Height": 0.15, "Name": "Box)" +
                std::to_string(i) + R"(", "Left": )" + std::to_string(i % kPerRow * 0.3) + R"(, "Top": )" +
                std::to_string(RowOf(i, kPerRow) * 0.2) + "}";
    }
    return R"({"FormatVersion": 1, "ReportHeaders": [{"Height": 21, "Controls": [)" + list + "]}]}";
}

// Each step with the painting that follows it, in a designer of its own, after which the same template is saved.
void RunSteps(const TemplateFile& source, int controls, DWORD options, StepTimes& times)
{
    const TemplateFile target;
    TestDesigner designer(options);
    PumpMessages();
    const EngineReport report = EngineReport::Create();
    const auto untimed = [](const std::function<void()>& step) {
        step();
        PumpMessages();
    };
    const std::function<void()> steps[] = {
        [&] {
            Require(report.LoadFromFile(source.Path()), "the template loads");
            designer.Load(report);
            designer.Designer().BandContainer().Focus();
        },
        [&] { designer.DoAction(qvdaEditSelectAll); },
        [] { PressKey(VK_RIGHT); },
        [&] { designer.DoAction(qvdaEditUndo); },
        [&] { designer.DoAction(qvdaEditCopy); },
        [&] {
            designer.DoAction(qvdaEditPaste);
            Require(designer.Selection().Count() == controls, "the copies are pasted");
            untimed([&] { designer.DoAction(qvdaEditUndo); });
            untimed([&] { designer.DoAction(qvdaEditSelectAll); });
        },
        [&] {
            designer.DoAction(qvdaEditDelete);
            Require(!designer.TryFind(L"Box0"), "the controls are deleted");
            untimed([&] { designer.DoAction(qvdaEditUndo); });
        },
        [&] { ThrowIfFailed(designer.Control().Post()); },
        [&] { Require(report.SaveToFile(target.Path()), "the template is saved"); },
    };
    for (size_t step = 0; step < std::size(steps); ++step)
    {
        times[step].push_back(Seconds(
            [&] {
                steps[step]();
                PumpMessages();
            },
            1));
    }
    const std::string last = "Box" + std::to_string(controls - 1);
    Require(target.Content().find(last) != std::string::npos, "the saved template holds every control");
}

// The heap that the design tree and the engine's report take for each static box, loaded as a host loads them.
double HeapBytesPerBox()
{
    constexpr int kBoxes = 2000;
    TestDesigner designer;
    designer.Load(MakeReport(0));
    PumpMessages();
    const double before = HeapBytesInUse();
    designer.Load(MakeReport(kBoxes));
    PumpMessages();
    return (HeapBytesInUse() - before) / kBoxes;
}

// The runs of the two sizes take turns, so that what else the machine does falls on both alike.
void Compare(Scorecard& card, DWORD options, const char* panes)
{
    constexpr int kRuns = 7;
    constexpr double kLimit = 15;
    constexpr int kFew = 500;
    constexpr int kMany = 5000;
    const TemplateFile fewSource(MakeReport(kFew));
    const TemplateFile manySource(MakeReport(kMany));
    StepTimes few;
    StepTimes many;
    for (int run = 0; run < kRuns; ++run)
    {
        RunSteps(fewSource, kFew, options, few);
        RunSteps(manySource, kMany, options, many);
    }
    for (size_t step = 0; step < std::size(kSteps); ++step)
    {
        card.Ratio((std::string(kSteps[step]) + ", 5,000 to 500 controls" + panes).c_str(), Median(many[step]),
                   Median(few[step]), kLimit);
    }
}
}

int main()
{
    Require(SUCCEEDED(OleInitialize(nullptr)), "OLE starts");
    InitUiGlobals();
    const EngineServer engine;
    Scorecard card;
    card.AtMost("heap bytes for each static box", HeapBytesPerBox(), 4096);
    Compare(card, kLayoutOnly, "");
    Compare(card, kAllBits, ", panes shown");
    return card.ExitCode();
}
