// Every kind of selection through the real clipboard: into another designer, into its own, and damaged on the way.
#include <random>

#include "control/Clipboard.h"
#include "controls/chart/DSChart.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/groups/DSGroup.h"
#include "kit/EveryObject.h"
#include "kit/Iterations.h"
#include "model/bands/ReportBands.h"
#include "model/data/DSRecordset.h"
#include "model/undo/ObjectMementos.h"
#include "platform/ScopeExit.h"

namespace QVTest
{
namespace
{
using Source = const TestDesigner&;
using Pick = std::function<ObjectList(Source)>;

// Copies each kind of selection out of one design and pastes it into another, beside its own
// originals, or back after random damage. The table kCases drives all three tests: a case says
// what to copy, what to select before the paste and which question the paste may ask. Selections
// are stored as functions, not as pointers, because every load, deletion or undo can replace the
// objects; they are looked up again in whichever designer is at hand. Designs are compared by
// their saved text and objects by their saved state.
CDSDetailGrid& Grid(Source designer)
{
    return *designer.Report().DetailGrid();
}

CDSChart& Chart(Source designer)
{
    return designer.Find<CDSChart>(L"Chart");
}

CDSFreeGrid& Form(Source designer)
{
    return designer.Find<CDSFreeGrid>(L"Form");
}

// The list is captured by copy, because the returned function outlives this call. The objects come
// in the order of the names.
Pick Named(Names names)
{
    return [=](Source designer) {
        ObjectList objects;
        for (const std::wstring& name : names)
            objects.push_back(&designer.Find(name));
        return objects;
    };
}

// The macro names the parameter d, which the expressions in kCases rely on. Being variadic, it
// lets one case list several objects, as the free-grid rows do.
#define PICK(...) [](Source d) { return ObjectList{__VA_ARGS__}; }

// What the second designer does to the copied objects, so that only the paste can make its design equal again.
enum Loss
{
    Deleted,
    // The objects stay, and differ from the copied ones by the Tag that only the source received.
    Changed,
};

struct Case
{
    // Also names the screenshot of the paste, with hyphens for the spaces.
    const char* Name;
    Pick Copied;
    Loss Lost;
    Pick Target;
    const wchar_t* Question = nullptr; // Asked when the copied objects are still there.
};

// clang-format off
const Case kCases[] = {
    {"report", PICK(&d.Report()), Changed, Named({L"Static"}), L"覆盖当前的所有数据"},
    {"page header", PICK(d.Report().PageHeader()), Deleted, Named({L"Static"}), L"覆盖当前的页眉"},
    {"page footer", PICK(d.Report().PageFooter()), Deleted, Named({L"City"}), L"覆盖当前的页脚"},
    {"report header", Named({L"Head"}), Deleted, PICK(&d.Report())},
    {"report footer", Named({L"Foot"}), Deleted, PICK(&d.Report())},
    {"controls", Named({L"Static", L"Memo", L"Rest", L"FieldBox", L"Shape", L"Line", L"Rich", L"Picture", L"Barcode",
                        L"Sub", L"Chart", L"Form"}), Deleted, Named({L"Head"})},
    {"control in a free grid", Named({L"InCell"}), Deleted, PICK(&Form(d).GetOrCreateCellAt(2, 2))},
    {"detail grid", PICK(&Grid(d)), Deleted, PICK(&d.Report()), L"覆盖当前的明细网格"},
    {"title band", PICK(&Grid(d).ColumnTitle()), Changed, PICK(&d.Report()), L"覆盖当前的明细网格"},
    {"column", Named({L"DayColumn"}), Deleted, Named({L"Foot"})},
    {"title cell", PICK(Grid(d).Columns[2].TitleCell), Deleted, Named({L"Foot"})},
    {"group", Named({L"ByItem"}), Deleted, PICK(&d.Report())},
    {"group footer", PICK(&Grid(d).Groups[0].Footer()), Changed, PICK(&d.Report())},
    {"recordset", PICK(&Grid(d).Recordset()), Changed, Named({L"Item"}), L"覆盖当前的所有字段"},
    {"chart recordset", PICK(&Chart(d).Recordset()), Changed, Named({L"Chart"}), L"覆盖当前的所有字段"},
    {"field", Named({L"Day"}), Deleted, PICK(&Grid(d).Recordset())},
    {"parameters", Named({L"Since", L"Until"}), Deleted, Named({L"Foot"})},
    {"cross tab", PICK(&Grid(d).CrossTab()), Changed, PICK(&d.Report())},
    {"axis", PICK(&Chart(d).YAxis), Changed, PICK(&Chart(d).YAxis)},
    {"series", PICK(&Chart(d).Series[1]), Deleted, Named({L"Chart"})},
    {"free-grid column", PICK(&Form(d).Column(2)), Deleted, Named({L"Form"})},
    {"free-grid rows", PICK(&Form(d).Row(2), &Form(d).Row(3)), Deleted, PICK(&Form(d).Row(1))},
    {"free-grid cells", PICK(&Form(d).GetOrCreateCellAt(2, 1), &Form(d).GetOrCreateCellAt(2, 2)), Changed,
                        PICK(&Form(d).GetOrCreateCellAt(2, 1))},
};
// clang-format on

void ForEachDescendant(CDSObject& object, const ObjectVisitor& visit)
{
    // An object is visited before its children, and the starting object is visited too.
    visit(object);
    object.ForEachChild([&](CDSObject& child) { ForEachDescendant(child, visit); });
}

// Every control is anchored so that it would move if its cell changed size on the way.
void LoadEveryObject(TestDesigner& designer)
{
    designer.Load(kEveryObject);
    Grid(designer).IsCrossTab = true;
    Form(designer).GetOrCreateCellAt(1, 1).SetSpans(1, 1);
    Form(designer).Column(2).SetSizeUnits(2);
    Form(designer).Row(2).SetSizeUnits(1);
    designer.Report().ForEachObject([](CDSObject& object) {
        if (auto* const control = dynamic_cast<CDSControl*>(&object); control && !control->IsKindOf(ClassId::FreeGrid))
            control->Anchor = kAnchorRight | kAnchorBottom;
    });
    // The edits above go straight to the objects. Loading the saved text builds the design anew
    // with them as its starting point.
    designer.Load(designer.Saved());
}

// Equal for objects that save the same values, with all below them.
std::string StateOf(const ObjectList& objects)
{
    // The states are joined in list order, so the same objects in another order don't compare
    // equal.
    std::string state;
    for (CDSObject* object : objects)
    {
        const ObjectStateBlob blob = SaveObjectState(*object);
        state.append(reinterpret_cast<const char*>(blob.data()), blob.size());
    }
    return state;
}

// Names must differ by more than case within a space. Controls, report sections and groups share
// one space for the whole report, kept under the null key; fields, parameters and columns compete
// only with others under the same parent. A field and a control may therefore have the same name.
void ExpectUniqueNames(CDSReport& report)
{
    std::map<CDSObject*, std::set<std::wstring, LessNoCase>> spaces;
    const auto claim = [&](CDSObject* space, const CDSObject& object) {
        // The insertion reports false when the name is already there.
        EXPECT_TRUE(spaces[space].insert(object.Name).second) << ToUtf8(object.Name);
    };
    report.ForEachObject([&](CDSObject& object) {
        if (object.IsKindOf(ClassId::Control) || object.IsKindOf(ClassId::ReportSection) ||
            object.IsKindOf(ClassId::Group))
            claim(nullptr, object);
    });
    ForEachDescendant(report, [&](CDSObject& object) {
        if (object.IsKindOf(ClassId::Field) || object.IsKindOf(ClassId::Parameter) || object.IsKindOf(ClassId::Column))
            claim(object.Parent(), object);
    });
}

class ClipboardKinds : public EditingTest
{
};

// Both designers load the same design, but only the source's objects get the Tag. Equal states at
// the end therefore show that the values came through the clipboard.
TEST_F(ClipboardKinds, EachPastesIntoASecondDesignerAsItWasCopied)
{
    TestDesigner source;
    for (const Case& kind : kCases)
    {
        SCOPED_TRACE(kind.Name);
        LoadEveryObject(source);
        LoadEveryObject(*this);
        for (CDSObject* object : kind.Copied(source))
            object->Tag = L"copied";
        const std::string block = Copy(kind.Copied(source));
        // Copying must be repeatable byte for byte, or the last comparison with this block would
        // mean nothing.
        EXPECT_EQ(Copy(kind.Copied(source)), block);

        // A group band stands for its group.
        const bool isGroupBand = kind.Copied(*this).front()->IsKindOf(ClassId::GroupSection);
        // The group footer is marked Changed, yet its whole group ByItem is deleted here, so no
        // question is due.
        if (kind.Lost == Deleted || isGroupBand)
        {
            for (CDSObject* object : isGroupBand ? Named({L"ByItem"})(*this) : kind.Copied(*this))
                DeleteObject(*object);
        }
        else if (kind.Question)
        {
            ExpectMessageBox(kind.Question);
        }
        SelectObjects(kind.Target(*this));
        // Posting clears the dirty mark left by the deletions, so that the check after the paste
        // speaks for the paste alone.
        Designer().Post();

        ExpectOneStep(qvdaEditPaste);
        EXPECT_TRUE(Designer().IsDirty());
        EXPECT_EQ(StateOf(kind.Copied(*this)), StateOf(kind.Copied(source)));
        EXPECT_EQ(Copy(kind.Copied(*this)), block);
    }
}

TEST_F(ClipboardKinds, PastingBesideTheOriginalsAsksFirstAndKeepsNamesUnique)
{
    TestDesigner withPanes(kAllBits);
    for (const Case& kind : kCases)
    {
        SCOPED_TRACE(kind.Name);
        LoadEveryObject(withPanes);
        const std::string before = withPanes.Saved();
        Copy(kind.Copied(withPanes));
        SelectObjects(kind.Target(withPanes));
        if (kind.Question)
        {
            // The first paste is cancelled and must leave no trace; the second is confirmed and
            // goes through.
            ExpectMessageBox(kind.Question, IDCANCEL);
            withPanes.DoAction(qvdaEditPaste);
            EXPECT_FALSE(withPanes.Designer().IsDirty());
            EXPECT_EQ(withPanes.Saved(), before);
            ExpectMessageBox(kind.Question, IDOK);
        }
        withPanes.DoAction(qvdaEditPaste);
        std::wstring shot = L"paste-" + FromUtf8(kind.Name);
        std::ranges::replace(shot, L' ', L'-');
        withPanes.Screenshot().Keep(shot);
        ExpectUniqueNames(withPanes.Report());
        withPanes.Undo();
        EXPECT_EQ(withPanes.Saved(), before);
        // A single undo must empty the history, so the paste was one step.
        EXPECT_FALSE(withPanes.History().CanUndo());
    }
}

// Most damage to the bytes makes the block unreadable, so half of the changes put other numbers in place of its own.
std::string Mutated(std::string block, std::mt19937& random)
{
    // Twelve bytes are three 32-bit numbers, counted from 0 by SetNumberAt.
    constexpr size_t kHeaderSize = 12;
    constexpr std::uint32_t kLengths[] = {0, 1, 3, 4, 13, 53, 1000, 0x7FFFFFFF, 0xFFFFFFF4, 0xFFFFFFFF};
    // Four of the fifteen characters are nines, which favours larger numbers. A minus or an e can
    // also give a number another form: 1250 may become 1e50.
    constexpr std::string_view kNumberCharacters = "0123456789999-e";
    const auto anywhere = [&] { return random() % block.size(); };
    switch (random() % 8)
    {
    // Indexes 0 to 4 reach the three header numbers and the two that follow them.
    case 0: SetNumberAt(block, random() % 5, kLengths[random() % std::size(kLengths)]); break;
    // The index is either 0 or 3, the new number 0 to 54.
    case 1: SetNumberAt(block, random() % 2 * 3, random() % 55); break;
    case 2: block[anywhere()] = static_cast<char>(random()); break;
    case 3:
        block.resize(std::max(anywhere(), kHeaderSize));
        // Makes the header fit the shortened block: with 100 bytes left and 30 in number 1, number
        // 2 becomes 100 - 12 - 30 = 58. A cut inside the first 30 bytes wraps round to a huge
        // length.
        SetNumberAt(block, 2, static_cast<std::uint32_t>(block.size() - kHeaderSize - NumberAt(block, 1)));
        break;
    default:
        for (int count = 1 + random() % 3; count > 0; --count)
        {
            // The search doesn't start over at the front, so the block stays as it is when no
            // digit follows the chosen place.
            if (const size_t digit = block.find_first_of("0123456789", anywhere()); digit != std::string::npos)
                block[digit] = kNumberCharacters[random() % kNumberCharacters.size()];
        }
    }
    return block;
}

// Says yes to whatever a paste asks, before the box has opened.
LRESULT CALLBACK SkipMessageBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    // A nonzero result makes Windows give up creating the window. WC_DIALOG is an atom and not a
    // string, so the pointers themselves are compared.
    if (code == HCBT_CREATEWND && reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass == WC_DIALOG)
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ClipboardKinds, DamagedBlocksAreRefusedOrPastedAndUndone)
{
    LoadEveryObject(*this);
    const std::string original = Saved();
    std::vector<std::string> blocks;
    for (const Case& kind : kCases)
        blocks.push_back(Copy(kind.Copied(*this)));

    const HHOOK hook = SetWindowsHookExW(WH_CBT, SkipMessageBoxes, nullptr, GetCurrentThreadId());
    // A failed ASSERT returns from the test early, and the hook must go then as well.
    const ScopeExit unhook([&] { UnhookWindowsHookEx(hook); });
    // The fixed seed gives the same series of random numbers on every run.
    std::mt19937 random(1);
    // With 230 rounds, each of the 23 cases gets ten.
    const int rounds = Iterations(230, 10'000);
    int pasted = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const size_t index = round % blocks.size();
        SCOPED_TRACE(testing::Message() << kCases[index].Name << ", round " << round);
        SelectObjects(kCases[index].Target(*this));
        SetClipboardBytes(Mutated(blocks[index], random));
        // From here on a dirty design means that the paste changed something.
        Designer().SetDirty(false);
        DoAction(qvdaEditPaste);
        if (!Designer().IsDirty())
            continue;

        ++pasted;
        // The picture isn't kept: what counts is that the pasted objects can be painted.
        Screenshot();
        // A paste that left no undo step is cleared away by loading, so that the next round starts
        // from the original.
        if (History().CanUndo())
            Undo();
        else
            Load(original);
        ASSERT_EQ(Saved(), original);
    }
    // If nearly every block were refused, the rounds would say little about pasting: of 230, more
    // than 23 must go through.
    EXPECT_GT(pasted, rounds / 10);
    RecordProperty("pasted", pasted);
}
}
}
