// Failure from below: each operation runs with its first allocation or file call failing, then its second, and so on.
// Whatever fails, the process lives, the caller hears of it, files are old or new and never a mixture, and nothing is
// kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <list>
#include <optional>
#include <sstream>

#include "FaultTrials.h"
#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "data/fetch/ByteTransfer.h"
#include "designer/Toolbar.h"
#include "designer/inspector/panes/ExplorerWnd.h"
#include "designer/inspector/panes/ObjectTree.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/free/DSFreeGridCell.h"
#include "kit/Designer.h"
#include "kit/Engine.h"
#include "kit/EveryObject.h"
#include "kit/Faults.h"
#include "kit/Modal.h"
#include "model/bands/DSSectionBase.h"
#include "model/bands/ReportBands.h"
#include "model/controls/EditOperations.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "platform/Text.h"
#include "platform/com/Bstr.h"
#include "resources/dialogs/Inspector.h"
#include "resources/strings/Toolbars.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
namespace fs = std::filesystem;

// What a report that loaded the file would save.
std::string Normalised(const fs::path& path)
{
    const EngineReport report = EngineReport::Create();
    if (!report.LoadFromFile(path.wstring()))
        throw std::runtime_error(ToUtf8(report.LastError()));
    return TemplateText(report);
}

// The report under test and the answer of its file call, which each run of a file operation begins afresh.
struct FileRun
{
    std::optional<EngineReport> Report;
    std::optional<HRESULT> Answer;
};

// A failure says why: a False answer in LastError, a failed call in its error information.
void ExpectReason(const FileRun& run)
{
    ASSERT_TRUE(run.Answer) << "The call did not answer.";
    if (FAILED(*run.Answer))
    {
        ExpectErrorInformation();
    }
    else if (*run.Answer != S_OK)
    {
        EXPECT_FALSE(run.Report->LastError().empty()) << "A False answer without a reason.";
    }
}

// Runs a file operation of the engine on each sample template under each kind of fault.
void TryEachTemplate(const std::string& operation,
                     const std::function<FaultedOperation(const fs::path& path, FileRun& run)>& make)
{
    for (const fs::path& path : kTemplates)
    {
        for (const Trial& trial : kTrials)
        {
            FileRun run;
            Tell(operation + " " + path.filename().string(), trial,
                 RunWithFaults(trial.Source, trial.Mode, make(path, run)));
        }
    }
}

TEST(Faults, LoadFromFileLeavesTheReportWholeOrNew)
{
    const std::string old = Normalised(kTemplates[1]);
    TryEachTemplate("LoadFromFile", [&](const fs::path& path, FileRun& run) -> FaultedOperation {
        return {.Prepare =
                    [&run, &old] {
                        run.Report = ReportFromText(old);
                        run.Answer.reset();
                    },
                // Called as a host calls it, so that what the answer carries is what the loop sees.
                .Operation =
                    [&run, file = path.wstring()] {
                        return (run.Answer = run.Report->ReportInterface()->LoadFromFile(file.c_str())) == S_OK;
                    },
                .Check =
                    [&run, &old, loaded = Normalised(path)](bool succeeded) {
                        ExpectReason(run);
                        EXPECT_EQ(TemplateText(*run.Report), succeeded ? loaded : old);
                        EXPECT_EQ(run.Report->FileName().empty(), !succeeded) << "The file name does not follow.";
                        run.Report.reset();
                    },
                .CountsWhileUnwinding = true};
    });
}

TEST(Faults, SaveToFileLeavesTheFileWholeOrNew)
{
    const Folder folder;
    const fs::path file = folder.Path() / "report.qvf";
    const std::string old = Normalised(kTemplates[0]);
    TryEachTemplate("SaveToFile", [&](const fs::path& path, FileRun& run) -> FaultedOperation {
        const std::string saved = Normalised(path);
        return {.Prepare =
                    [&run, &file, &old, saved] {
                        std::ofstream(file, std::ios::binary) << old;
                        run.Report = ReportFromText(saved);
                        run.Answer.reset();
                    },
                .Operation =
                    [&run, name = file.wstring()] {
                        return (run.Answer = run.Report->ReportInterface()->SaveToFile(name.c_str())) == S_OK;
                    },
                .Check =
                    [&run, &file, &old, &folder, saved](bool succeeded) {
                        ExpectReason(run);
                        EXPECT_EQ(FileText(file), succeeded ? saved : old);
                        EXPECT_EQ(run.Report->FileName().empty(), !succeeded) << "The file name does not follow.";
                        EXPECT_EQ(folder.Files(), std::vector<fs::path>{"report.qvf"})
                            << "Something was left beside it.";
                        run.Report.reset();
                    },
                .CountsWhileUnwinding = true};
    });
}

// A picture saved over a file, as the picture dialog's Save As saves it: the file keeps the old bytes or holds all the
// new ones, and nothing is left beside it.
TEST(Faults, SavingAPictureOverAFileLeavesItWholeOrNew)
{
    const Folder folder;
    const fs::path file = folder.Path() / "picture.png";
    const std::string old(9128, 'o');
    const std::vector<std::uint8_t> bytes(20480, 'n');
    const FaultRuns runs =
        RunWithFaults(FaultSource::Files, FaultMode::Transient,
                      {.Prepare = [&] { std::ofstream(file, std::ios::binary) << old; },
                       .Operation =
                           [&] {
                               try
                               {
                                   ZERudov::SaveBytesToUrlOrFile(nullptr, file.wstring(), bytes);
                                   return true;
                               }
                               catch (const ZERudov::CQVException&)
                               {
                                   return false;
                               }
                           },
                       .Check =
                           [&](bool succeeded) {
                               EXPECT_EQ(FileText(file), succeeded ? std::string(bytes.begin(), bytes.end()) : old);
                               EXPECT_EQ(folder.Files(), std::vector<fs::path>{"picture.png"})
                                   << "Something was left beside it.";
                           }});
    Tell("Saving a picture over a file", kTrials[2], runs);
    EXPECT_GT(runs.Failed, 0);
}

// What Post and a load end with: a report takes another's state whole, or keeps its own.
TEST(Faults, TakingAReportIsAllOrNothing)
{
    // The blank report lacks the font and printer that the other has, so taking it must make them.
    const std::string old = TemplateText(ReportFromText(
        R"({"FormatVersion": 1, "Title": "Old", "Font": {"Size": 12.0}, "Printer": {"LeftMargin": 1.0}})"));
    const std::string taken = Normalised(kTemplates[0]);
    for (const Trial& trial : {kTrials[0], kTrials[1]})
    {
        std::optional<EngineReport> report, source;
        const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                             {.Prepare =
                                                  [&] {
                                                      report = ReportFromText(old);
                                                      source = ReportFromText(taken);
                                                  },
                                              .Operation = [&] { return report->TakeFrom(*source), true; },
                                              .Check =
                                                  [&](bool succeeded) {
                                                      EXPECT_EQ(TemplateText(*report), succeeded ? taken : old);
                                                      report.reset();
                                                      source.reset();
                                                  }},
                                             40);
        Tell("TakeFrom", trial, runs);
    }
}

using DesignerFaults = DesignerTest;

// A failed Post leaves the host's report as it was; the design, its history and what it saves stay as they were.
TEST_F(DesignerFaults, PostWritesTheWholeDesignOrNothing)
{
    for (const fs::path& path : {kTemplates[1], kTemplates[2], kTemplates[3]})
    {
        const EngineReport host = EngineReport::Create();
        for (const Trial& trial : kTrials)
        {
            if (trial.Source == FaultSource::Files)
                continue;
            std::string before, design;
            const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                                 {.Prepare =
                                                      [&] {
                                                          ASSERT_TRUE(host.LoadFromFile(path.wstring()));
                                                          Load(host);
                                                          SetProperty(Report(), L"Title", L"posted");
                                                          before = TemplateText(host);
                                                          design = Saved();
                                                      },
                                                  .Operation = [&] { return SUCCEEDED(Control().Post()); },
                                                  .Check =
                                                      [&](bool succeeded) {
                                                          if (!succeeded)
                                                              ExpectErrorInformation();
                                                          EXPECT_EQ(TemplateText(host), succeeded ? design : before);
                                                          EXPECT_EQ(Saved(), design);
                                                          EXPECT_EQ(Designer().IsDirty(), !succeeded);
                                                          if (!succeeded)
                                                          {
                                                              Undo();
                                                              EXPECT_NE(Saved(), design);
                                                              Redo();
                                                              EXPECT_EQ(Saved(), design);
                                                              ExpectTheNextPostDelivers(*this);
                                                          }
                                                      },
                                                  .CountsWhileUnwinding = true});
            Tell("Post " + path.filename().string(), trial, runs);
        }
    }
}

// While a sub-report is designed, Post writes the outer report's working copy into the host's report: that too is whole
// or nothing, and a failure leaves the design to be posted again.
TEST_F(DesignerFaults, PostFromASubReportWritesTheWholeDesignOrNothing)
{
    std::string before, design;
    std::optional<std::string> posted;
    for (const Trial& trial : {kTrials[0], kTrials[1]})
    {
        const FaultRuns runs =
            RunWithFaults(trial.Source, trial.Mode,
                          {.Prepare =
                               [&] {
                                   Load(kEveryObject);
                                   ThrowIfFailed(Control().EnterSubReport(QVPlatform::Bstr(L"Sub").Get()));
                                   SetProperty(L"Inner", L"Height", L"2");
                                   before = TemplateText(Designer().HostReport());
                                   design = Saved();
                                   Events().Take();
                               },
                           .Operation = [&] { return SUCCEEDED(Control().Post()); },
                           .Check =
                               [&](bool succeeded) {
                                   const std::string host = TemplateText(Designer().HostReport());
                                   EXPECT_EQ(Saved(), design);
                                   EXPECT_EQ(Designer().IsDirty(), !succeeded);
                                   if (succeeded)
                                   {
                                       if (!posted)
                                           posted = host;
                                       EXPECT_EQ(host, *posted);
                                       EXPECT_NE(host, before);
                                       return;
                                   }
                                   ExpectErrorInformation();
                                   EXPECT_EQ(host, before) << "A failed Post changed the host's report.";
                                   ASSERT_EQ(Control().Post(), S_OK);
                                   EXPECT_EQ(TemplateText(Designer().HostReport()), posted.value_or(""))
                                       << "The next Post did not deliver the design.";
                               },
                           .CountsWhileUnwinding = true},
                          40);
        Tell("Post from a sub-report", trial, runs);
    }
}

// Runs an action of the designer's table, with the selection that enables it, under heap faults from `design`. It is
// whole or none: a failure leaves the design byte for byte as it was, with the history at its checkpoint, the design
// marked as changed and deliverable; a success gives the same design each time and undoes back. A failure that takes
// back records needs memory while it unwinds, so faults are not counted there.
void TryActionUnderFaults(TestDesigner& test, const std::string& design, QVDesignerAction action,
                          const std::function<void(TestDesigner&)>& select, const std::string& name, int shortForm)
{
    for (const Trial& trial : {kTrials[0], kTrials[1]})
    {
        std::string before;
        std::optional<std::string> done;
        const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                             {.Prepare =
                                                  [&] {
                                                      before = LoadAtCheckpoint(test, design);
                                                      select(test);
                                                      ASSERT_TRUE(test.Controller().IsActionEnabled(action));
                                                      test.Events().Take();
                                                  },
                                              .Operation = [&] { return SUCCEEDED(test.Control().DoAction(action)); },
                                              .Check =
                                                  [&](bool succeeded) {
                                                      if (!succeeded)
                                                      {
                                                          ExpectErrorInformation();
                                                          ExpectTheCheckpoint(test, before, "A failed action");
                                                          return;
                                                      }
                                                      ExpectOneWholeStep(test, before, done);
                                                  }},
                                             shortForm);
        Tell(name, trial, runs);
    }
}

CDSFreeGrid& Form(TestDesigner& test)
{
    return test.Find<CDSFreeGrid>(L"Form");
}

void SelectGrid(TestDesigner& test)
{
    test.Report().DetailGrid()->Select();
}

// The insert-column action moves the controls aligned to the columns as well: a failure leaves all of it as it was,
// even one after the column is whole.
TEST_F(DesignerFaults, InsertingAColumnIsAllOrNothing)
{
    Load(kEveryObject);
    TryActionUnderFaults(*this, Saved(), qvdaInsertColumn, SelectGrid, "Inserting a column", 12);
}

// Boxes of one band at different places, and with gaps between them.
void SelectThreeBoxes(TestDesigner& test)
{
    test.Select({L"Static", L"Memo", L"Barcode"});
}

// An editing action from the designer's table, with the selection that enables it.
struct EditingAction
{
    const char* Name;
    QVDesignerAction Action;
    std::function<void(TestDesigner&)> Select;
    // A few positions of each are tried in the short form; more where the step ends in a long run of calls that
    // builds nothing new, in which a failure could hide.
    int ShortForm = 4;
};

// clang-format off
const EditingAction kEditingActions[] = {
    {"insert a group", qvdaInsertGroup, SelectGrid},
    {"insert a field", qvdaInsertField, SelectGrid},
    {"insert a parameter", qvdaInsertParameter, [](TestDesigner& test) { test.Report().Select(); }},
    {"align left", qvdaFormatAlignLeft, [](TestDesigner& test) { test.Select({L"Static", L"Memo", L"Rest"}); }},
    {"same width", qvdaFormatSizeSameWidth, [](TestDesigner& test) { test.Select({L"Static", L"Barcode"}); }},
    {"bold", qvdaFormatFontBold, [](TestDesigner& test) { test.Select({L"Static", L"Memo"}); }},
    {"bring to front", qvdaFormatOrderBringToFront, [](TestDesigner& test) { test.Select({L"Static"}); }},
    {"delete", qvdaEditDelete, [](TestDesigner& test) { test.Select({L"Chart", L"Rest"}); }},
    {"delete a free-grid row", qvdaFreeGridRowDelete, [](TestDesigner& test) { Form(test).Row(3).Select(); }},
    {"insert a free-grid row", qvdaFreeGridRowInsertDown, [](TestDesigner& test) { Form(test).Row(1).Select(); }},
    {"insert a free-grid column", qvdaFreeGridColumnInsertRight,
        [](TestDesigner& test) { Form(test).Column(1).Select(); }},
    {"split a cell", qvdaFreeGridCellSplit, [](TestDesigner& test) { Form(test).FindCell(1, 1)->Select(); }},
    {"merge cells", qvdaFreeGridCellMerge, [](TestDesigner& test) {
        Form(test).GetOrCreateCellAt(3, 1).Select();
        Form(test).GetOrCreateCellAt(3, 2).Select(true);
    }},
    {"move a free-grid row down", qvdaFreeGridRowMoveDown, [](TestDesigner& test) { Form(test).Row(1).Select(); },
        60},
    {"move a free-grid column right", qvdaFreeGridColumnMoveRight,
        [](TestDesigner& test) { Form(test).Column(1).Select(); }, 60},
    {"space equally", qvdaFormatSpaceEquallyHorizontal, SelectThreeBoxes},
    {"increase spacing", qvdaFormatSpaceIncreaseVertical, SelectThreeBoxes},
    {"decrease spacing", qvdaFormatSpaceDecreaseHorizontal, SelectThreeBoxes},
    {"remove spacing", qvdaFormatSpaceRemoveHorizontal, SelectThreeBoxes},
    {"text orientation", qvdaFormatTextOrientationU2DL2R0, [](TestDesigner& test) { test.Select({L"Memo", L"Rest"}); }},
};
// clang-format on

// Each is whole or none; the short form tries a few positions of each.
TEST_F(DesignerFaults, EditingActionsAreAllOrNothing)
{
    Load(kEveryObject);
    const std::string design = Saved();
    for (const EditingAction& action : kEditingActions)
    {
        SCOPED_TRACE(action.Name);
        TryActionUnderFaults(*this, design, action.Action, action.Select, action.Name, action.ShortForm);
    }
}

// A band moves among the bands of its kind, so the design gets a second report header first.
TEST_F(DesignerFaults, MovingABandIsAllOrNothing)
{
    Load(kEveryObject);
    Report().Select();
    DoAction(qvdaInsertReportHeader);
    const std::string design = Saved();
    const auto selectSecond = [](TestDesigner& test) { test.Report().ReportHeaders[1].Select(); };
    TryActionUnderFaults(*this, design, qvdaSectionMoveUp, selectSecond, "move a band up", 4);
}

// A link that cannot take its target leaves the target no way back to it, which would outlive the link's owner.
TEST_F(DesignerFaults, ALinkIsMadeWholeOrNotAtAll)
{
    CDSMemoBox* from = nullptr;
    CDSMemoBox* to = nullptr;
    RunWithFaults(FaultSource::Heap, FaultMode::Transient,
                  {.Prepare =
                       [&] {
                           Load(kEveryObject);
                           from = &Find<CDSMemoBox>(L"Rest");
                           to = &Find<CDSMemoBox>(L"Memo");
                       },
                   .Operation =
                       [&] {
                           from->FlowTo.SetTarget(to);
                           return true;
                       },
                   .Check = [&](bool) { EXPECT_EQ(to->GetReferrers().size(), from->FlowTo.IsEmpty() ? 0u : 1u); }});
}

// A new band window gets a WM_SIZE, whose procedure would show a failure of the cells' layout and go on without it.
TEST_F(DesignerFaults, NewBandWindowsLayTheirCellsOutWhereAFailureIsHeard)
{
    Load(kEveryObject);
    RunWithFaults(FaultSource::Heap, FaultMode::Transient,
                  {.Operation =
                       [&] {
                           Report().ClearBandWindows();
                           Report().RebuildBandWindows();
                           return true;
                       }},
                  std::numeric_limits<int>::max());
}

// The explorer and the inspector, which hear of a reload from the controller.
class ReloadFaults : public DesignerTest
{
protected:
    ReloadFaults() : DesignerTest(kLayoutOnly | qvdoShowExplorer | qvdoShowInspector) {}

    // Whether both panes, once they have caught up, stand for the design that is there.
    void ExpectPanesShowTheDesign() const
    {
        PumpMessages();
        const ObjectTree& tree = Designer().Explorer()->Tree();
        EXPECT_EQ(tree.ObjectOf(TreeView_GetRoot(tree)), &Report()) << "The explorer shows another tree.";
        const ObjectRefs& inspected = Designer().Inspector()->Grid().Objects();
        EXPECT_TRUE(inspected.size() == 1 && inspected.front().Get() == &Report())
            << "The inspector shows another object.";
    }

    // A failed Reload keeps the design that was there, with its history; one that succeeds shows the host's report,
    // in the panes as well. `follows` checks what else must show the design after each run.
    void TryReloads(
        std::initializer_list<fs::path> paths, const std::function<void()>& prepared = [] {},
        const std::function<void(bool succeeded)>& follows = [](bool) {})
    {
        for (const fs::path& path : paths)
        {
            const EngineReport host = EngineReport::Create();
            std::string design;
            const auto prepare = [&] {
                ASSERT_TRUE(host.LoadFromFile(path.wstring()));
                Load(host);
                SetProperty(Report(), L"Title", L"edited");
                host.Put(L"Author", std::wstring(L"the host"));
                design = Saved();
                PumpMessages();
                prepared();
            };
            prepare();
            ThrowIfFailed(Control().Reload());
            const std::string reloaded = Saved();
            for (const Trial& trial : {kTrials[0], kTrials[1]})
            {
                const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                                     {.Prepare = prepare,
                                                      .Operation = [&] { return SUCCEEDED(Control().Reload()); },
                                                      .Check =
                                                          [&](bool succeeded) {
                                                              if (!succeeded)
                                                                  ExpectErrorInformation();
                                                              EXPECT_EQ(Saved(), succeeded ? reloaded : design);
                                                              EXPECT_EQ(Designer().IsDirty(), !succeeded);
                                                              ExpectPanesShowTheDesign();
                                                              follows(succeeded);
                                                              if (!succeeded)
                                                              {
                                                                  Undo();
                                                                  EXPECT_NE(Saved(), design);
                                                                  Redo();
                                                                  EXPECT_EQ(Saved(), design);
                                                                  ExpectTheNextPostDelivers(*this);
                                                              }
                                                          },
                                                      .CountsWhileUnwinding = true});
                Tell("Reload " + path.filename().string(), trial, runs);
            }
        }
    }
};

TEST_F(ReloadFaults, ReloadShowsTheHostsReportOrKeepsTheDesign)
{
    TryReloads({kTemplates[1], kTemplates[2], kTemplates[3]});
}

// Hears of reloads and counts them, with no memory of its own that a fault could withhold. One that fails throws at
// each, saying which one it was.
class ReloadCounter final : public CObserverBase
{
public:
    explicit ReloadCounter(CDesignerController& controller) : m_controller(controller)
    {
        controller.Design().AddObserver(*this, kEventReportReloaded);
    }
    ReloadCounter(const ReloadCounter&) = delete;
    ReloadCounter& operator=(const ReloadCounter&) = delete;
    ~ReloadCounter() { m_controller.Design().RemoveObserver(*this); }

    void OnReportReloaded() override
    {
        ++Heard;
        if (Fails)
            throw std::runtime_error("reload notice " + std::to_string(Heard));
    }

    int Heard = 0;
    bool Fails = false;

private:
    CDesignerController& m_controller;
};

// An open collection dialog refills its list in its reload handler, and more observers listen than a designer
// usually has: whether a Reload succeeds or not, each of them follows the design that is there.
TEST_F(ReloadFaults, AnOpenCollectionDialogAndManyObserversFollowTheReload)
{
    std::list<ReloadCounter> counters;
    for (int added = 0; added < 20; ++added)
        counters.emplace_back(Controller());
    ExpectDialog([&](OpenDialog dialog) {
        // The host calls Reload while the dialog is open, as the user's own act would be.
        const QVPlatform::FaultsResumed host;
        TryReloads(
            {kTemplates[1]},
            [&] {
                for (ReloadCounter& counter : counters)
                    counter.Heard = 0;
            },
            [&](bool succeeded) {
                for (const ReloadCounter& counter : counters)
                    EXPECT_EQ(counter.Heard, succeeded ? 1 : 0) << "An observer missed the reload.";
                std::vector<std::wstring> parameters;
                for (const CDSParameter* parameter : Report().Parameters)
                    parameters.push_back(parameter->Name);
                EXPECT_EQ(dialog.ItemTexts(IDC_COLLECTION_ITEMS), parameters)
                    << "The dialog lists the parameters of another design.";
            });
    });
    DoAction(qvdaReportParameterCollection);
}
class ToolbarFaults : public DesignerTest
{
protected:
    ToolbarFaults() : DesignerTest(kLayoutOnly | qvdoShowToolbar) {}
};

// Save on the toolbar posts the design and writes the file: a failure says so in a message and leaves the old file.
TEST_F(ToolbarFaults, SaveWritesTheWholeTemplateOrSaysWhyNot)
{
    const Folder folder;
    const fs::path file = folder.Path() / "report.qvf";
    const std::string old = Normalised(kTemplates[0]);
    const std::string sample = FileText(kTemplates[1]);
    // The same report each time; Save writes the file that it was loaded from.
    const EngineReport host = EngineReport::Create();
    Load(host);
    const WindowRef toolbar = FindToolbarWith(Designer().Toolbar()->Handle(), IDS_TIP_SAVE);

    const CancelUnexpectedModals messages;
    std::string design;
    for (const Trial& trial : kTrials)
    {
        int shown = 0;
        const FaultRuns runs = RunWithFaults(
            trial.Source, trial.Mode,
            {.Prepare =
                 [&] {
                     std::ofstream(file, std::ios::binary) << sample;
                     ASSERT_TRUE(host.LoadFromFile(file.wstring()));
                     std::ofstream(file, std::ios::binary) << old;
                     Load(host);
                     SetProperty(Report(), L"Title", L"saved");
                     design = Saved();
                     shown = messages.Cancelled();
                 },
             .Operation =
                 [&] {
                     SendMessageW(GetParent(toolbar), WM_COMMAND, MAKEWPARAM(IDS_TIP_SAVE, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(static_cast<HWND>(toolbar)));
                     return messages.Cancelled() == shown;
                 },
             .Check =
                 [&](bool succeeded) {
                     // A run that threw out of the toolbar showed no message: it is no reported failure.
                     EXPECT_EQ(messages.Cancelled(), shown + (succeeded ? 0 : 1)) << "A failure without a message.";
                     EXPECT_EQ(FileText(file), succeeded ? design : old);
                     EXPECT_EQ(folder.Files(), std::vector<fs::path>{"report.qvf"}) << "Something was left beside it.";
                     EXPECT_EQ(Saved(), design);
                     EXPECT_EQ(host.FileName(), file.wstring());
                     if (succeeded)
                         EXPECT_FALSE(Designer().IsDirty());
                     else
                         ExpectTheNextPostDelivers(*this);
                 },
             .CountsWhileUnwinding = true});
        Tell("Save on the toolbar", trial, runs);
    }
}
// The smallest cases of what the loops over paste and undo found in the detail grid. Each run starts from the same
// design, and a failure must leave it whole: every column with both its cells, every plain cell with its box, and every
// back-link leading to a link that leads back.
class GridFaults : public DesignerTest
{
protected:
    CDSDetailGrid& Grid() const { return *DetailGridOf(Report()); }

    // Each run starts from the design with an object of every class, as `setUp` leaves it. After each, the design is
    // whole as `check` sees it, and one that failed saves what it saved before.
    void TryEachMode(const char* operation, const std::function<void()>& setUp, const std::function<void()>& run,
                     const std::function<void()>& check)
    {
        Load(kEveryObject);
        const std::string design = Saved();
        for (const Trial& trial : {kTrials[0], kTrials[1]})
        {
            std::string before;
            const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                                 {.Prepare =
                                                      [&] {
                                                          Load(design);
                                                          setUp();
                                                          before = Saved();
                                                      },
                                                  .Operation =
                                                      [&] {
                                                          run();
                                                          return true;
                                                      },
                                                  .Check =
                                                      [&](bool succeeded) {
                                                          if (!succeeded)
                                                          {
                                                              EXPECT_EQ(Saved(), before);
                                                          }
                                                          check();
                                                      }});
            Tell(operation, trial, runs);
        }
    }
};

TEST_F(GridFaults, AColumnIsAddedWholeOrNotAtAll)
{
    TryEachMode(
        "Adding a column", [] {}, [&] { Grid().AddDetailColumn(false); },
        [&] {
            for (const CDSColumn* column : Grid().Columns)
            {
                ASSERT_TRUE(column->ContentCell && column->TitleCell) << "A column lacks a cell.";
                EXPECT_TRUE(column->ContentCell->Controls.Count() == 1 && column->TitleCell->Controls.Count() == 1);
            }
        });
}

// A free cell that loads the state of a plain one.
TEST_F(GridFaults, ACellThatFailsToLoadStaysFreeOrKeepsItsBox)
{
    EngineObject plain;
    const auto cell = [&] { return Grid().Columns[0].ContentCell; };
    TryEachMode(
        "Loading a plain cell into a free one",
        [&] {
            plain = cell()->GetEngineObject();
            cell()->SaveToEngine(plain, true);
            cell()->FreeCell = true;
            cell()->ApplyFreeCellMode();
        },
        [&] { cell()->AttachEngineObject(plain, true); },
        [&] { EXPECT_TRUE(cell()->FreeCell || cell()->Controls.Count() == 1) << "A plain cell has no box."; });
}

// A link that has never led anywhere, to a field that many lead to: the field knows the link exactly when the link
// leads to it.
TEST_F(GridFaults, ALinkThatCannotBeMadeLeavesNoBackLink)
{
    const auto box = [&]() -> CDSFieldBox& {
        return static_cast<CDSFieldBox&>(Find<CDSColumn>(L"DayColumn").ContentCell->Controls[0]);
    };
    const auto amount = [&] { return Grid().Recordset().FindField(L"Amount"); };
    TryEachMode(
        "Linking a field box", [] {}, [&] { box().DataField.SetTarget(amount()); },
        [&] {
            const ObjectList referrers = amount()->GetReferrers();
            EXPECT_EQ(std::ranges::count(referrers, &box()), box().DataField.Target() == amount() ? 1 : 0);
        });
}

// One undo step of each kind of record that restores in its own way.
struct Step
{
    const char* Name;
    std::function<void(TestDesigner&)> Make;
};

void AddTwoBoxes(TestDesigner& test)
{
    const UndoGroup step(test.History());
    for (const LONG left : {10, 120})
        CreateControlFromDrag(test.Find<CDSSectionBase>(L"Head").Cell(), {left, 150, left + 90, 170},
                              QVControlType::StaticBox);
}

// clang-format off
const Step kSteps[] = {
    {"a property", [](TestDesigner& test) { test.SetProperty(test.Report(), L"Title", L"one"); }},
    {"a control's text", [](TestDesigner& test) { test.SetProperty(L"Static", L"Text", L"two"); }},
    {"a move of several controls", [](TestDesigner& test) {
        test.Select({L"Static", L"Memo", L"Rest"}), test.DoAction(qvdaFormatAlignLeft); }},
    {"adding controls", AddTwoBoxes},
    {"deleting a subtree", [](TestDesigner& test) {
        test.Select({L"Chart", L"Rest"}), test.DoAction(qvdaEditDelete); }},
    {"a free cell's content", [](TestDesigner& test) {
        test.SetProperty(*Form(test).FindCell(2, 2), L"FreeCell", L"false"); }},
    {"a free-grid row", [](TestDesigner& test) {
        Form(test).Row(1).Select(), test.DoAction(qvdaFreeGridRowInsertDown); }},
    {"a detail-grid column", [](TestDesigner& test) {
        test.Report().DetailGrid()->Select(), test.DoAction(qvdaInsertColumn); }},
    {"a font", [](TestDesigner& test) { test.Select({L"Static", L"Memo"}), test.DoAction(qvdaFormatFontBold); }},
    {"a band's height", [](TestDesigner& test) { test.SetProperty(L"Head", L"Height", L"7"); }},
};
// clang-format on

// Undo and redo of a history with a step of each kind of record that restores in its own way: a step that fails
// leaves the design at the checkpoint it was at, and the history can still go the whole way in both directions.
class HistoryFaults : public DesignerTest
{
protected:
    // Undoes and redoes each step under faults.
    void TryEachStep()
    {
        Load(kEveryObject);
        std::vector<std::string> checkpoints{Saved()};
        for (const Step& step : kSteps)
        {
            step.Make(*this);
            checkpoints.push_back(Saved());
            ASSERT_NE(checkpoints.back(), checkpoints[checkpoints.size() - 2]) << step.Name << " changed nothing.";
        }

        // The history is walked by this test alone, so that it knows where it stands.
        size_t done = std::size(kSteps);
        const auto goTo = [&](size_t step) {
            for (; done > step; --done)
                Undo();
            for (; done < step; ++done)
                Redo();
        };
        for (size_t step = 1; step <= std::size(kSteps); ++step)
        {
            for (const Trial& trial : {kTrials[0], kTrials[1]})
            {
                for (const bool undo : {true, false})
                {
                    const FaultedOperation run{
                        // The recorder keeps the host's events of every run, among them the argument of each
                        // BeforeDoAction: they are the test's blocks, not the designer's.
                        .Prepare =
                            [&] {
                                goTo(undo ? step : step - 1);
                                Events().Take();
                            },
                        .Operation = [&] { return SUCCEEDED(Control().DoAction(undo ? qvdaEditUndo : qvdaEditRedo)); },
                        .Check =
                            [&](bool succeeded) {
                                if (succeeded)
                                    done = undo ? step - 1 : step;
                                else
                                    ExpectErrorInformation();
                                EXPECT_EQ(Saved(), checkpoints[done]);
                                // A Post would clear the history that the test walks.
                                ExpectStillChanged(*this);
                                // The step and its record can still go both ways.
                                for (const size_t at : {step - 1, step})
                                {
                                    goTo(at);
                                    EXPECT_EQ(Saved(), checkpoints[at]);
                                }
                            },
                        .CountsWhileUnwinding = true};
                    Tell(std::string(undo ? "Undo of " : "Redo of ") + kSteps[step - 1].Name, trial,
                         RunWithFaults(trial.Source, trial.Mode, run, 2));
                }
            }
            // And so can the whole history.
            goTo(0);
            EXPECT_EQ(Saved(), checkpoints.front());
            goTo(std::size(kSteps));
            EXPECT_EQ(Saved(), checkpoints.back());
        }
    }
};

TEST_F(HistoryFaults, UndoAndRedoReachTheirCheckpointOrStay)
{
    TryEachStep();
}

// An undo of a whole grid fails as it shows the grid, and so does showing the old grid again: the design is back, and
// the caller hears that it is not shown.
TEST_F(HistoryFaults, ARollbackThatCannotShowTheDesignAgainSaysSo)
{
    Load(kEveryObject);
    const std::string before = Saved();
    Report().DetailGrid()->Select();
    DoAction(qvdaInsertColumn);
    const std::string inserted = Saved();
    {
        ReloadCounter observer(Controller());
        observer.Fails = true;
        EXPECT_FALSE(SUCCEEDED(Control().DoAction(qvdaEditUndo)));
        EXPECT_NE(LastErrorText().find(L"reload notice 2"), std::wstring::npos) << ToUtf8(LastErrorText());
    }
    EXPECT_EQ(Saved(), inserted);
    Undo();
    EXPECT_EQ(Saved(), before);
}
}
}
