// Failure from below in the inspector: rows of every kind of object, stored as the inspector stores them, with
// their allocations failing one position after another. Whatever fails, the design is byte for byte as it was, the
// history at its checkpoint, the design still changed and delivered by the next Post; a value that the row refuses
// changes nothing and makes no step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FaultTrials.h"
#include "designer/inspector/property/PropertyCommit.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "inspector/InspectorFixture.h"
#include "kit/Designer.h"
#include "kit/Desktop.h"
#include "kit/EveryObject.h"
#include "kit/Faults.h"
#include "kit/Iterations.h"
#include "kit/Modal.h"
#include "kit/PropertyValues.h"
#include "model/properties/PropertyKinds.h"
#include "model/properties/PropertyRegistry.h"
#include "model/report/DSReport.h"
#include "platform/Boundary.h"
#include "platform/Text.h"
#include "platform/window/Controls.h"
#include "resources/dialogs/Inspector.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
// One edit as the inspector makes it: a row, the objects that it is stored in, and what puts the value into the row
// once it holds theirs.
struct RowEdit
{
    std::string Name;
    CPropertyBase* Row;
    std::vector<ObjectPath> Objects;
    std::function<void(CPropertyBase&, CDSObject&)> Assign;
};

std::string PathOf(const CPropertyBase& property)
{
    return (property.ParentGroup ? PathOf(*property.ParentGroup) + '.' : "") + ToUtf8(property.Name);
}

// Puts the text into the row as its editor would; a text row holds it as it stands.
void Hold(CPropertyBase& row, const std::wstring& text)
{
    if (auto* const plain = dynamic_cast<CPropertyImpl<std::wstring>*>(&row))
        plain->Value = text;
    else
        row.SetValueFromText(text);
}

class InspectorFaults : public DesignerTest
{
protected:
    // Selects the objects and stores the row's value in them, as the inspector's commit does.
    void Store(const RowEdit& edit)
    {
        ObjectRefs objects;
        bool extend = false;
        for (const ObjectPath& path : edit.Objects)
        {
            CDSObject& object = *Report().ResolveObjectPath(path);
            object.Select(std::exchange(extend, true));
            objects.emplace_back(&object);
        }
        ApplyPropertyToObjects(*edit.Row, objects, [&] { edit.Assign(*edit.Row, *objects.front()); });
    }

    enum class Outcome
    {
        Changed,
        Refused,
        Nothing,
    };

    // What the edit does without a fault, from `design`. An edit that asks a question, as a span over content does,
    // is tried with the answer yes; `asks` tells whether it asked.
    Outcome Probe(const std::string& design, const RowEdit& edit, bool* asks = nullptr)
    {
        Load(design);
        ComputeVisibilityAsTheInspector(*edit.Row, LiveObjects(edit));
        if (edit.Row->GetVisibility() != PropertyVisibility::Editable)
            return Outcome::Nothing;
        int questions = 0;
        {
            const CancelUnexpectedModals question;
            if (!Refuses(edit))
                return Saved() == design ? Outcome::Nothing : Outcome::Changed;
            questions = question.Cancelled();
        }
        if (questions == 0 || !asks)
            return Outcome::Refused;
        *asks = true;
        Load(design);
        ExpectMessageBox(L"", IDOK);
        const bool refused = Refuses(edit);
        ForgetModalExpectations();
        return refused ? Outcome::Refused : Saved() == design ? Outcome::Nothing : Outcome::Changed;
    }

    // Stores the edit; true when the row refused it or the user said no.
    bool Refuses(const RowEdit& edit)
    {
        try
        {
            Store(edit);
            return false;
        }
        catch (const CQVException&)
        {
            return true;
        }
        catch (const CChangeDeclined&)
        {
            return true;
        }
    }

    ObjectList LiveObjects(const RowEdit& edit) const
    {
        ObjectList objects;
        for (const ObjectPath& path : edit.Objects)
            objects.push_back(Report().ResolveObjectPath(path));
        return objects;
    }

    // Runs the edit under heap faults of both kinds. A value that the row takes is whole or none; one that it refuses
    // is refused at every position, or fails there, and changes nothing either way.
    // `asks`: the edit asks a question, which is answered yes.
    void TryUnderFaults(const std::string& design, const RowEdit& edit, bool refused, int shortForm, bool sampled,
                        bool asks = false)
    {
        SCOPED_TRACE(edit.Name);
        for (const Trial& trial : {kTrials[0], kTrials[1]})
        {
            std::string before;
            std::optional<std::string> done;
            const FaultRuns runs = RunWithFaults(
                trial.Source, trial.Mode,
                {.Prepare =
                     [&] {
                         before = LoadAtCheckpoint(*this, design);
                         if (asks)
                             ExpectMessageBox(L"", IDOK);
                     },
                 .Operation =
                     [&] {
                         if (refused)
                             return Refuses(edit);
                         Store(edit);
                         return true;
                     },
                 .Check =
                     [&](bool succeeded) {
                         // A failure may come before the question.
                         ForgetModalExpectations();
                         if (!succeeded || refused)
                         {
                             ExpectTheCheckpoint(*this, before, refused ? "A refused value" : "A failed store");
                             return;
                         }
                         ExpectOneWholeStep(*this, before, done);
                     },
                 .SampledInFullRun = sampled},
                shortForm);
            Tell(edit.Name + (refused ? " (refused)" : ""), trial, runs);
        }
    }

    ObjectPath PathOfObject(std::wstring_view name) const { return Find(name).GetPath(); }

    RowEdit Typed(std::wstring_view object, std::wstring_view row, std::wstring text) const
    {
        CDSObject& target = Find(object);
        return {ToUtf8(std::wstring(row) + L" " + text + L" into " + std::wstring(object)),
                &Property(target, row),
                {target.GetPath()},
                [text](CPropertyBase& property, CDSObject&) { Hold(property, text); }};
    }
};

// The values that a row of its kind is likely to refuse.
std::vector<std::wstring> RefusedCandidates(const CPropertyBase& row)
{
    if (dynamic_cast<const CIntegerProperty*>(&row))
        return {L"-1", L"100000000"};
    if (dynamic_cast<const CFloatProperty*>(&row))
        return {L"-1000000000"};
    if (dynamic_cast<const CPropertyImpl<std::wstring>*>(&row))
        return {L"", L"Static"};
    return {};
}

// The edits that were found to leave the design half changed, or changed with a failure reported.
TEST_F(InspectorFaults, TheStoresThatFailedHalfWayAreWholeOrNone)
{
    Load(kEveryObject);
    const std::string design = Saved();
    const RowEdit edits[] = {
        Typed(L"Memo", L"Text", L"neu"),      Typed(L"Rich", L"RTF", L"neu"),    Typed(L"Memo", L"Tag", L"neu"),
        Typed(L"Form", L"ColumnCount", L"4"), Typed(L"Form", L"RowCount", L"5"), Typed(L"Rest", L"Name", L"Tail"),
    };
    for (const RowEdit& edit : edits)
    {
        ASSERT_EQ(Probe(design, edit), Outcome::Changed) << edit.Name;
        TryUnderFaults(design, edit, false, 50, false);
    }
}

// A span over a cell that holds a box asks first; the answer yes makes a step like any other, and a failure after the
// question takes the whole change back.
TEST_F(InspectorFaults, ASpanThatAsksFirstIsWholeOrNone)
{
    Load(kEveryObject);
    const std::string design = Saved();
    CDSObject& spanning = *Find<CDSFreeGrid>(L"Form").FindCell(1, 1);
    const RowEdit edit{"RowSpan 2 over a box",
                       &Property(spanning, L"RowSpan"),
                       {spanning.GetPath()},
                       [](CPropertyBase& property, CDSObject&) { Hold(property, L"2"); }};
    bool asks = false;
    ASSERT_EQ(Probe(design, edit, &asks), Outcome::Changed);
    ASSERT_TRUE(asks);
    TryUnderFaults(design, edit, false, 12, false, true);
}

// Every row of every kind of object, and of pairs of two kinds, with a value that it takes and one that it refuses,
// in a seeded order dealt out to slices, so that the full run can spread over processes side by side. The short form
// tries the first edit of each slice that does something, at a few positions; QV_FULL=1 tries every edit.
class InspectorRows : public InspectorFaults, public testing::WithParamInterface<int>
{
public:
    static constexpr int kSlices = 16;

protected:
    std::vector<RowEdit> EveryRowEdit()
    {
        std::vector<RowEdit> edits;
        std::set<DSClassId> classes;
        std::vector<CDSObject*> kinds;
        for (const ObjectPath& path : SelectablePaths(Report()))
        {
            CDSObject& object = *Report().ResolveObjectPath(path);
            if (classes.insert(object.GetClassId()).second)
                kinds.push_back(&object);
        }
        const auto add = [&](CPropertyBase& row, std::initializer_list<const CDSObject*> objects) {
            std::vector<ObjectPath> paths;
            std::string name = PathOf(row) + " of";
            for (const CDSObject* object : objects)
            {
                paths.push_back(object->GetPath());
                name += " " + ToUtf8(object->Name.empty() ? object->GetTypeName() : object->Name);
            }
            // The first value that the row offers in place of the object's.
            edits.push_back({name, &row, paths, [](CPropertyBase& property, CDSObject& object) {
                                 HoldAnotherValue(property, object, 0);
                             }});
            for (const std::wstring& text : RefusedCandidates(row))
                edits.push_back({name + " = '" + ToUtf8(text) + "'", &row, paths,
                                 [text](CPropertyBase& property, CDSObject&) { Hold(property, text); }});
        };
        const auto addRowsOf = [&](std::initializer_list<const CDSObject*> objects) {
            for (const auto& property : GetPropertyRegistry())
            {
                if (HoldsValue(*property) && std::ranges::all_of(objects, [&](const CDSObject* object) {
                        return object->IsKindOf(property->OwnerClass);
                    }))
                    add(*property, objects);
            }
        };
        for (const CDSObject* object : kinds)
            addRowsOf({object});
        // Each kind with the next one: the rows that both have.
        for (size_t i = 0; i + 1 < kinds.size(); ++i)
            addRowsOf({kinds[i], kinds[i + 1]});

        std::mt19937 random(Seed(46));
        std::ranges::shuffle(edits, random);
        return edits;
    }
};

TEST_P(InspectorRows, EachIsStoredWholeOrNotAtAll)
{
    Load(kEveryObject);
    const std::string design = Saved();
    const std::vector<RowEdit> edits = EveryRowEdit();
    const bool full = Iterations(0, 1) == 1;
    int changing = 0, refusing = 0;
    for (size_t i = GetParam(); i < edits.size() && (full || changing + refusing == 0); i += kSlices)
    {
        bool asks = false;
        const Outcome outcome = Probe(design, edits[i], &asks);
        if (outcome == Outcome::Nothing)
            continue;
        (outcome == Outcome::Refused ? refusing : changing) += 1;
        TryUnderFaults(design, edits[i], outcome == Outcome::Refused, full ? 4 : 3, true, asks);
        if (HasFatalFailure())
            return;
    }
    std::cout << "slice " << GetParam() << " of " << edits.size() << " edits: " << changing << " changed the design, "
              << refusing << " were refused" << std::endl;
    EXPECT_GT(changing + refusing, 0) << "The slice tried nothing.";
}

INSTANTIATE_TEST_SUITE_P(Slices, InspectorRows, testing::Range(0, InspectorRows::kSlices));

// A designer whose failures, which it would show in a box, are counted instead, with no memory of their own, so that
// a run under faults can tell whether the user was told.
class ToldFailures : public DesignerTest
{
protected:
    explicit ToldFailures(DWORD options = kLayoutOnly) : DesignerTest(options)
    {
        m_presenter = SetFailurePresenter([](const std::wstring&) { ++s_shown; });
    }
    ~ToldFailures() override { SetFailurePresenter(m_presenter); }

    static inline int s_shown = 0;

private:
    FailurePresenter m_presenter;
};

// The collection dialogs, whose Add, Remove and Move change the design while they are open.
using CollectionFaults = ToldFailures;

void SelectItem(const OpenDialog& dialog, int index)
{
    const ListBoxRef list = dialog.Item(IDC_COLLECTION_ITEMS).Handle();
    list.SetSelected(ListBoxRef::kNone, false);
    list.SetSelected(index, true);
    dialog.Send(WM_COMMAND, MAKEWPARAM(IDC_COLLECTION_ITEMS, LBN_SELCHANGE), list.Handle());
}

// A press of a button of the dialog is whole or none, as a step of its own: a failure is shown and leaves the design
// as it was, with its history at the checkpoint, or whole and recorded; the dialog then lists what is there.
TEST_F(CollectionFaults, AddRemoveAndMoveAreWholeOrNone)
{
    struct Collection
    {
        const char* Name;
        QVDesignerAction Open;
        std::function<void(TestDesigner&)> Select;
    };
    const Collection collections[] = {
        {"parameters", qvdaReportParameterCollection, [](TestDesigner& test) { test.Report().Select(); }},
        {"groups", qvdaReportGroupCollection, [](TestDesigner& test) { test.Report().DetailGrid()->Select(); }},
        {"columns", qvdaReportColumnCollection, [](TestDesigner& test) { test.Report().DetailGrid()->Select(); }},
        {"fields", qvdaReportFieldCollection, [](TestDesigner& test) { test.Report().DetailGrid()->Select(); }},
    };
    // Each with the item that it is pressed for: the first, or the last, which can move up.
    struct Button
    {
        const char* Name;
        int Id;
        bool OnLast;
    };
    const Button buttons[] = {
        {"Add", IDC_COLLECTION_ADD, false}, {"Remove", IDC_COLLECTION_REMOVE, false}, {"Move up", IDC_ITEM_UP, true}};

    Load(kEveryObject);
    const std::string design = Saved();
    for (const Collection& collection : collections)
    {
        Load(design);
        collection.Select(*this);
        ExpectDialog([&](OpenDialog dialog) {
            const QVPlatform::FaultsResumed user;
            for (const auto& [button, id, onLast] : buttons)
            {
                SCOPED_TRACE(std::string(collection.Name) + ": " + button);
                const auto selectItem = [&, onLast = onLast] {
                    SelectItem(dialog,
                               onLast ? static_cast<int>(dialog.ItemTexts(IDC_COLLECTION_ITEMS).size()) - 1 : 0);
                };
                Load(design);
                PumpMessages();
                selectItem();
                // A collection of one item has nothing to move.
                if (!dialog.Item(id).IsEnabled() || (onLast && dialog.ItemTexts(IDC_COLLECTION_ITEMS).size() < 2))
                    continue;
                for (const Trial& trial : {kTrials[0], kTrials[1]})
                {
                    std::string before;
                    std::optional<std::string> done;
                    const std::vector<std::wstring> listed = [&] {
                        Load(design);
                        PumpMessages();
                        return dialog.ItemTexts(IDC_COLLECTION_ITEMS);
                    }();
                    const FaultRuns runs = RunWithFaults(
                        trial.Source, trial.Mode,
                        {.Prepare =
                             [&] {
                                 before = LoadAtCheckpoint(*this, design);
                                 PumpMessages();
                                 selectItem();
                                 s_shown = 0;
                             },
                         .Operation =
                             [&] {
                                 // Once memory has gone for good, the failure is told in the system's own box.
                                 const CancelUnexpectedModals systemBox;
                                 dialog.Click(id);
                                 return s_shown == 0 && systemBox.Cancelled() == 0;
                             },
                         .Check =
                             [&](bool succeeded) {
                                 PumpMessages();
                                 // Filling the list may fail once the change is whole: it stays, as one step.
                                 if (!succeeded && done && Saved() == *done)
                                 {
                                     Undo();
                                     EXPECT_EQ(Saved(), before) << "One undo does not take the press back.";
                                     return;
                                 }
                                 if (!succeeded)
                                 {
                                     EXPECT_EQ(dialog.ItemTexts(IDC_COLLECTION_ITEMS), listed)
                                         << "The dialog lists what is not there.";
                                     ExpectTheCheckpoint(*this, before, "A failed press");
                                     return;
                                 }
                                 ExpectOneWholeStep(*this, before, done);
                             },
                         // The dialog's list and inspector are filled again after each run, by messages of their own.
                         .CountBlocks = false},
                        4);
                    Tell(std::string(collection.Name) + ": " + button, trial, runs);
                }
            }
            Load(design);
            PumpMessages();
            dialog.Click(IDOK);
        });
        DoAction(collection.Open);
    }
}

// The inspector's own commit, as the user makes it: a name typed into the grid and Enter. What the grid does after
// the store, showing the stored values again, can fail as well: that failure is told, and the design is whole.
class InspectorGridFaults : public ToldFailures
{
protected:
    InspectorGridFaults() : ToldFailures(kAllBits & ~qvdoShowToolbar) {}
};

TEST_F(InspectorGridFaults, EnterInTheGridIsWholeOrNone)
{
    Load(kEveryObject);
    const std::string design = Saved();
    const GridUser grid(Designer().Inspector()->Grid());
    std::string before;
    std::optional<std::string> done;
    for (const Trial& trial : {kTrials[0], kTrials[1]})
    {
        const FaultRuns runs = RunWithFaults(trial.Source, trial.Mode,
                                             {.Prepare =
                                                  [&] {
                                                      before = LoadAtCheckpoint(*this, design);
                                                      Select({L"Rest"});
                                                      grid.Type(L"Name", L"Tail");
                                                      s_shown = 0;
                                                  },
                                              .Operation =
                                                  [&] {
                                                      const CancelUnexpectedModals systemBox;
                                                      PressKey(VK_RETURN);
                                                      return s_shown == 0 && systemBox.Cancelled() == 0;
                                                  },
                                              .Check =
                                                  [&](bool succeeded) {
                                                      PumpMessages();
                                                      if (Saved() != before)
                                                      {
                                                          ExpectOneWholeStep(*this, before, done);
                                                          return;
                                                      }
                                                      EXPECT_FALSE(succeeded)
                                                          << "The name was not stored, and nobody was told.";
                                                      ExpectTheCheckpoint(*this, before, "A failed Enter");
                                                  },
                                              // The grid's editor and its tip are made again by each run.
                                              .CountBlocks = false},
                                             12);
        Tell("Enter in the grid", trial, runs);
    }
}
}
}
