// Every kind of selection through the real clipboard: into another designer, into its own, and damaged on the way.
#include <random>

#include "designer/Clipboard.h"
#include "kit/ClipboardKinds.h"
#include "kit/Iterations.h"
#include "model/undo/ObjectEdits.h"
#include "model/undo/ObjectMementos.h"
#include "platform/ScopeExit.h"

namespace QVTest
{
namespace
{
// Drives real copy and paste through a table of selection kinds, where an entry supplies the
// objects to copy, the target to select and the question a paste may ask. One test pastes into a
// second designer and compares saved state and block bytes, one pastes beside the originals and
// undoes it, and one feeds in damaged blocks. The system clipboard is shared state, so a copy must
// directly precede the paste that relies on it. Reports are reloaded or restored between kinds,
// because a paste changes what the next one would find.
void ForEachDescendant(CDSObject& object, const ObjectVisitor& visit)
{
    visit(object);
    object.ForEachChild([&](CDSObject& child) { ForEachDescendant(child, visit); });
}

// Equal for objects that save the same values, with all below them.
std::string StateOf(const ObjectList& objects)
{
    // The blobs are joined without separators, so both sides of a comparison must list their
    // objects in the same order.
    std::string state;
    for (CDSObject* object : objects)
    {
        const ObjectStateBlob blob = SaveObjectState(*object);
        state.append(reinterpret_cast<const char*>(blob.data()), blob.size());
    }
    return state;
}

// Names live in two sorts of space. Controls, sections and groups share one for the whole report,
// kept under the null key. Fields, parameters and columns need to be unique only under their
// parent, so two recordsets may both have a field "Amount". Case is ignored: "Box1" and "BOX1"
// clash.
void ExpectUniqueNames(CDSReport& report)
{
    std::map<CDSObject*, std::set<std::wstring, LessNoCase>> spaces;
    const auto claim = [&](CDSObject* space, const CDSObject& object) {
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

TEST_F(ClipboardKinds, EachPastesIntoASecondDesignerAsItWasCopied)
{
    TestDesigner source;
    for (const ClipboardKind& kind : EveryClipboardKind())
    {
        SCOPED_TRACE(kind.Name);
        LoadEveryObject(source);
        LoadEveryObject(*this);
        // The tag makes the source differ from the freshly loaded target, so a paste that changed
        // nothing would fail the state comparison.
        for (CDSObject* object : kind.Copied(source))
            object->Tag = L"copied";
        const std::string block = Copy(kind.Copied(source));
        // Copying twice must give identical bytes, or the comparison of blocks after the paste
        // would mean nothing.
        EXPECT_EQ(Copy(kind.Copied(source)), block);

        // A group band stands for its group.
        const bool isGroupBand = kind.Copied(*this).front()->IsKindOf(ClassId::GroupSection);
        // With the originals gone the pasted objects can keep their names, so the same selector
        // finds them afterwards.
        if (kind.Lost == Loss::Deleted || isGroupBand)
        {
            for (CDSObject* object : isGroupBand ? Named({L"ByItem"})(*this) : kind.Copied(*this))
                DeleteObject(*object);
        }
        else if (kind.Question)
        {
            ExpectMessageBox(kind.Question);
        }
        SelectObjects(kind.Target(*this));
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
    for (const ClipboardKind& kind : EveryClipboardKind())
    {
        SCOPED_TRACE(kind.Name);
        LoadEveryObject(withPanes);
        const std::string before = withPanes.Saved();
        Copy(kind.Copied(withPanes));
        SelectObjects(kind.Target(withPanes));
        if (kind.Question)
        {
            // Cancelling must leave neither a dirty flag nor a change. The clipboard keeps its
            // block for the second attempt.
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
        // One undo has to empty the history, which also shows that the cancelled paste recorded no
        // step.
        EXPECT_FALSE(withPanes.History().CanUndo());
    }
}

// Most damage to the bytes makes the block unreadable, so half of the changes put other numbers in place of its own.
std::string Mutated(std::string block, std::mt19937& random)
{
    // The block must hold at least 16 bytes, since number 4 is written at offset 16 and a
    // replacement beyond the end throws.
    constexpr size_t kHeaderSize = 12;
    constexpr std::uint32_t kLengths[] = {0, 1, 3, 4, 13, 53, 1000, 0x7FFFFFFF, 0xFFFFFFF4, 0xFFFFFFFF};
    constexpr std::string_view kNumberCharacters = "0123456789999-e";
    const auto anywhere = [&] { return random() % block.size(); };
    switch (random() % 8)
    {
    case 0: SetNumberAt(block, random() % 5, kLengths[random() % std::size(kLengths)]); break;
    // Hits number 0, the kind, or number 3, the first one after the header.
    case 1: SetNumberAt(block, random() % 2 * 3, random() % 55); break;
    case 2: block[anywhere()] = static_cast<char>(random()); break;
    case 3:
        block.resize(std::max(anywhere(), kHeaderSize));
        // Makes the lengths agree with the shortened block again, so the damage gets past a length
        // check: cut to 100 bytes with a first length of 8, the second becomes 80.
        SetNumberAt(block, 2, static_cast<std::uint32_t>(block.size() - kHeaderSize - NumberAt(block, 1)));
        break;
    default:
        // Changes up to three digits in place, so the size stays the same. Nines, a minus and an
        // "e" favour huge, negative or malformed numbers. A turn that finds no digit after its
        // random start changes nothing.
        for (int count = 1 + random() % 3; count > 0; --count)
        {
            if (const size_t digit = block.find_first_of("0123456789", anywhere()); digit != std::string::npos)
                block[digit] = kNumberCharacters[random() % kNumberCharacters.size()];
        }
    }
    return block;
}

// Says yes to whatever a paste asks, before the box has opened.
LRESULT CALLBACK SkipMessageBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    // WC_DIALOG is an atom, not a text, so comparing the pointers is right. A nonzero answer makes
    // Windows abandon the window.
    if (code == HCBT_CREATEWND && reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass == WC_DIALOG)
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ClipboardKinds, DamagedBlocksAreRefusedOrPastedAndUndone)
{
    LoadEveryObject(*this);
    const std::string original = Saved();
    std::vector<std::string> blocks;
    for (const ClipboardKind& kind : EveryClipboardKind())
        blocks.push_back(Copy(kind.Copied(*this)));

    const HHOOK hook = SetWindowsHookExW(WH_CBT, SkipMessageBoxes, nullptr, GetCurrentThreadId());
    // Also runs when the assertion in the loop leaves the test early.
    const ScopeExit unhook([&] { UnhookWindowsHookEx(hook); });
    // The fixed seed repeats the same random numbers in every run.
    std::mt19937 random(1);
    const int rounds = Iterations(230, 10'000);
    int pasted = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const size_t index = round % blocks.size();
        SCOPED_TRACE(testing::Message() << EveryClipboardKind()[index].Name << ", round " << round);
        SelectObjects(EveryClipboardKind()[index].Target(*this));
        SetClipboardBytes(Mutated(blocks[index], random));
        // Cleared in each round, so that the flag afterwards tells whether this very paste changed
        // the report.
        Designer().SetDirty(false);
        DoAction(qvdaEditPaste);
        if (!Designer().IsDirty())
            continue;

        ++pasted;
        Screenshot();
        // A paste may leave the report dirty without an undo step. Then reloading gives the next
        // round its clean start.
        if (History().CanUndo())
            Undo();
        else
            Load(original);
        ASSERT_EQ(Saved(), original);
    }
    // Guards against damage so heavy that nearly everything is refused: of 230 rounds, at least 24
    // must paste.
    EXPECT_GT(pasted, rounds / 10);
    RecordProperty("pasted", pasted);
}
}
}
