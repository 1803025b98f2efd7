// What the explorer and the inspector add to editing a large design.
#include "Measure.h"
#include "kit/Designer.h"
#include "model/bands/DSSectionBase.h"
#include "support/draw/UiGlobals.h"

namespace
{
using namespace QVBench;
using namespace QVTest;

// The first box lies apart from the crowd, so that moving it repaints the same in any design.
std::string DesignWith(int controls)
{
    constexpr int kPerRow = 50;
    std::string list = R"({"ControlType": 1, "Name": "Moved", "Left": 1, "Top": 0.2, "Width": 2, "Height": 0.6})";
    // Counting starts at 1 because the moved box is one of the controls. With 5,000 controls the
    // last index, 4999, falls in row 99 at Top 21.8 and ends at 22, inside the band's height of
    // 23.
    for (int index = 1; index < controls; ++index)
    {
        list += R"(, {"ControlType": 1, "Name": "Box)" + std::to_string(index) + R"(", "Width": 0.2, "Height": 0.2)" +
                R"(, "Left": )" + std::to_string(index % kPerRow * 0.3) + R"(, "Top": )" +
                std::to_string(2 + RowOf(index, kPerRow) * 0.2) + "}";
    }
    return R"({"FormatVersion": 1, "ReportHeaders": [{"Name": "Head", "Height": 23, "Controls": [)" + list + "]}]}";
}

double SecondsToNudge(int controls, DWORD options)
{
    TestDesigner designer(options);
    designer.Load(DesignWith(controls));
    designer.MouseOn(designer.Find(L"Head")).Click({70, 18});
    Require(designer.Find(L"Moved").IsSelected(), "the click selects the box");
    // What loading and clicking left in the queue is handled here, outside the timed part.
    PumpMessages();
    // The median of five runs of forty presses. Twenty go right and twenty left, so each run ends
    // with the presses balanced.
    const double seconds = Seconds([] {
        for (int press = 0; press < 40; ++press)
        {
            PressKey(press % 2 == 0 ? VK_RIGHT : VK_LEFT);
            PumpMessages();
        }
    });
    // Without this check, keys that reached nothing would pass as a very fast move.
    Require(designer.History().CanUndo(), "the keys move the box");
    return seconds;
}

double SecondsToDeleteAndUndo(int controls, DWORD options)
{
    TestDesigner designer(options);
    designer.Load(DesignWith(controls));
    PumpMessages();
    // Of two runs, Median gives the mean.
    return Seconds(
        [&] {
            // Both runs thus begin from the same selection, whatever the undo before left
            // selected.
            designer.Select({L"Moved"});
            designer.DoAction(qvdaEditSelectAll);
            designer.DoAction(qvdaEditDelete);
            PumpMessages();
            Require(!designer.TryFind(L"Box1"), "the boxes are deleted");
            // The undo is part of the measured time and also brings back the boxes that the second
            // run deletes.
            designer.Undo();
            PumpMessages();
        },
        2);
}
}

int main()
{
    OleInitialize(nullptr);
    InitUiGlobals();
    const EngineServer engine;
    Scorecard scorecard;
    // A hundred times the controls may cost at most three times as long.
    scorecard.Ratio("arrow key among 5,000 controls / among 50", SecondsToNudge(5000, kAllBits),
                    SecondsToNudge(50, kAllBits), 3);
    scorecard.Ratio("the same, panes hidden", SecondsToNudge(5000, kLayoutOnly), SecondsToNudge(50, kLayoutOnly), 3);
    scorecard.Ratio("delete and undo 5,000, with panes / without", SecondsToDeleteAndUndo(5000, kAllBits),
                    SecondsToDeleteAndUndo(5000, kLayoutOnly), 3);
    return scorecard.ExitCode();
}
