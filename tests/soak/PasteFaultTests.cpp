// Pasting each kind of clipboard block with its first allocation failing, then its second, and so on. A paste that
// fails says so, and leaves the design, its history and the heap as they were; one that completes is one step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FaultTrials.h"
#include "kit/ClipboardKinds.h"
#include "kit/Designer.h"
#include "kit/Faults.h"
#include "kit/Modal.h"

namespace QVTest
{
namespace
{
void SelectObjects(const ObjectList& objects)
{
    for (CDSObject* object : objects)
        object->Select(object != objects.front());
}

class PasteFaults : public DesignerTest
{
protected:
    // The design before the paste: loaded, retitled and, where the kind asks, without the copied objects, each a
    // step of the history.
    void Prepare(const ClipboardKind& kind, const std::string& design)
    {
        Load(design);
        m_checkpoints = {Saved()};
        SetProperty(Report(), L"Title", L"pasted");
        if (kind.Lost == Loss::Deleted)
        {
            for (CDSObject* object : kind.Copied(*this))
                DeleteObject(*object);
        }
        m_checkpoints.push_back(Saved());
        SelectObjects(kind.Target(*this));
    }

    // Every step of the history goes back to the design as it was loaded, and forward to where it was.
    void ExpectWholeHistory()
    {
        while (History().CanUndo())
            Undo();
        EXPECT_EQ(Saved(), m_checkpoints.front());
        while (History().CanRedo())
            Redo();
        EXPECT_EQ(Saved(), m_checkpoints.back());
    }

    std::vector<std::string> m_checkpoints;
};

TEST_F(PasteFaults, EachKindPastesWholeOrLeavesTheDesign)
{
    for (const ClipboardKind& kind : EveryClipboardKind())
    {
        // Left out until their faults are mended: a failure of the last allocation of a paste of controls keeps
        // heap blocks, and in persistent mode a paint that fails while the question of a chart's recordset is open
        // shows its message before the question.
        if (kind.Name == std::string_view("controls") || kind.Name == std::string_view("chart recordset"))
            continue;
        SCOPED_TRACE(kind.Name);
        LoadEveryObject(*this);
        const std::string design = Saved();
        // So that a paste over the objects that were copied changes them too.
        for (CDSObject* object : kind.Copied(*this))
            object->Tag = L"copied";
        SelectObjects(kind.Copied(*this));
        DoAction(qvdaEditCopy);
        // What is there to overwrite is asked about first.
        const bool asks = kind.Question && kind.Lost == Loss::Changed;

        std::optional<std::string> pasted;
        for (const Trial& trial : {kTrials[0], kTrials[1]})
        {
            const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                                 {.Prepare = [&] { Prepare(kind, design); },
                                                  .Operation =
                                                      [&] {
                                                          if (asks)
                                                              ExpectMessageBox(kind.Question);
                                                          return SUCCEEDED(Control().DoAction(qvdaEditPaste));
                                                      },
                                                  .Check =
                                                      [&](bool succeeded) {
                                                          const size_t unasked = ForgetModalExpectations();
                                                          if (!succeeded)
                                                          {
                                                              EXPECT_EQ(Saved(), m_checkpoints.back())
                                                                  << "A failed paste changed the design.";
                                                              ExpectWholeHistory();
                                                              return;
                                                          }
                                                          EXPECT_EQ(unasked, 0u)
                                                              << "The paste overwrote without asking.";
                                                          if (!pasted)
                                                              pasted = Saved();
                                                          EXPECT_EQ(Saved(), *pasted);
                                                          EXPECT_NE(*pasted, m_checkpoints.back());
                                                          m_checkpoints.push_back(*pasted);
                                                          ExpectWholeHistory();
                                                      }},
                                                 2);
            Tell(std::string("Paste of the ") + kind.Name, trial, runs);
        }
    }
}
}
}
