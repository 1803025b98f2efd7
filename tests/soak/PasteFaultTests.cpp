// Pasting each kind of clipboard block with its first allocation failing, then its second, and so on. A paste that
// fails says so, and leaves the design, its history and the heap as they were; one that completes is one step. Each
// kind and mode is a test of its own, so that gtest's sharding can spread the full run over several processes, each
// with a Wine prefix and display of its own, since the paste goes through the clipboard.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FaultTrials.h"
#include "kit/ClipboardKinds.h"
#include "kit/Designer.h"
#include "kit/Faults.h"
#include "kit/Iterations.h"
#include "kit/Modal.h"
#include "model/undo/ObjectEdits.h"

namespace QVTest
{
namespace
{
void SelectObjects(const ObjectList& objects)
{
    for (CDSObject* object : objects)
        object->Select(object != objects.front());
}

struct PasteTrial
{
    size_t KindIndex;
    Trial Faults;
};

// Every kind in both modes of the heap; the short form tries each kind in one mode, the modes taking turns, at a
// position in each half of its range.
std::vector<PasteTrial> PasteTrials()
{
    const bool full = Iterations(0, 1) != 0;
    std::vector<PasteTrial> trials;
    for (size_t kind = 0; kind < EveryClipboardKind().size(); ++kind)
    {
        for (const Trial& faults : {kTrials[0], kTrials[1]})
        {
            if (full || faults.Mode == kTrials[kind % 2].Mode)
                trials.push_back({kind, faults});
        }
    }
    return trials;
}

std::string TrialName(const testing::TestParamInfo<PasteTrial>& info)
{
    std::string name;
    for (const char* text : {EveryClipboardKind()[info.param.KindIndex].Name, " ", info.param.Faults.Name})
    {
        for (; *text; ++text)
        {
            if (std::isalnum(static_cast<unsigned char>(*text)))
                name += name.empty() || name.back() == '_' ? static_cast<char>(std::toupper(*text)) : *text;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
    }
    return name;
}

class PasteFaults : public DesignerTest, public testing::WithParamInterface<PasteTrial>
{
protected:
    const ClipboardKind& Kind() const { return EveryClipboardKind()[GetParam().KindIndex]; }

    // Copies the kind's objects of the design with an object of every class, and makes the design that each run
    // starts from: without the copied objects, or with them as they were before the copy changed their tags.
    void CopyAndTakeAway()
    {
        static const std::string design = [this] {
            LoadEveryObject(*this);
            return Saved();
        }();
        Load(design);
        // So that a paste over the objects that were copied changes them too.
        const ObjectList copied = Kind().Copied(*this);
        std::vector<std::wstring> tags;
        for (CDSObject* object : copied)
            tags.push_back(std::exchange(object->Tag, L"copied"));
        SelectObjects(copied);
        DoAction(qvdaEditCopy);
        for (size_t index = 0; index < copied.size(); ++index)
            copied[index]->Tag = tags[index];
        if (Kind().Lost == Loss::Deleted)
        {
            for (CDSObject* object : copied)
                DeleteObject(*object);
        }
        m_design = Saved();
        SetProperty(Report(), L"Title", L"pasted");
        m_checkpoints = {m_design, Saved()};
    }

    // The design before the paste, with a step in its history, and the target selected.
    void Prepare()
    {
        Load(m_design);
        SetProperty(Report(), L"Title", L"pasted");
        SelectObjects(Kind().Target(*this));
    }

    // Every step of the history goes back to the design as it was loaded, and forward to where it was.
    void ExpectWholeHistory(const std::vector<std::string>& checkpoints)
    {
        while (History().CanUndo())
            Undo();
        EXPECT_EQ(Saved(), checkpoints.front());
        while (History().CanRedo())
            Redo();
        EXPECT_EQ(Saved(), checkpoints.back());
    }

    std::string m_design;
    std::vector<std::string> m_checkpoints;
};

TEST_P(PasteFaults, PastesWholeOrLeavesTheDesign)
{
    const ClipboardKind& kind = Kind();
    CopyAndTakeAway();
    // What is there to overwrite is asked about first.
    const bool asks = kind.Question && kind.Lost == Loss::Changed;

    std::optional<std::string> pasted;
    const Trial& trial = GetParam().Faults;
    const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                         {.Prepare = [&] { Prepare(); },
                                          .Operation =
                                              [&] {
                                                  if (asks)
                                                  {
                                                      // The harness's own expectation is no allocation of the paste.
                                                      const QVPlatform::FaultsPaused harness;
                                                      ExpectMessageBox(kind.Question);
                                                  }
                                                  return SUCCEEDED(Control().DoAction(qvdaEditPaste));
                                              },
                                          .Check =
                                              [&](bool succeeded) {
                                                  const size_t unasked = ForgetModalExpectations();
                                                  if (!succeeded)
                                                  {
                                                      ExpectErrorInformation();
                                                      EXPECT_EQ(Saved(), m_checkpoints.back())
                                                          << "A failed paste changed the design.";
                                                      ExpectWholeHistory(m_checkpoints);
                                                      ExpectTheNextPostDelivers(*this);
                                                      return;
                                                  }
                                                  EXPECT_EQ(unasked, 0u) << "The paste overwrote without asking.";
                                                  if (!pasted)
                                                      pasted = Saved();
                                                  EXPECT_EQ(Saved(), *pasted);
                                                  EXPECT_NE(*pasted, m_checkpoints.back());
                                                  ExpectWholeHistory({m_checkpoints.front(), *pasted});
                                              }},
                                         2);
    Tell(std::string("Paste of the ") + kind.Name, trial, runs);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PasteFaults, testing::ValuesIn(PasteTrials()), TrialName);
}
}
