// The clipboard block, when the commands are enabled, and where pasted objects go.
#include <future>
#include <thread>

#include "designer/Clipboard.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/groups/DSGroup.h"
#include "kit/EveryObject.h"
#include "kit/Hosting.h"
#include "model/bands/DSFloatSection.h"
#include "model/bands/ReportBands.h"
#include "model/data/DSField.h"
#include "model/data/DSRecordset.h"

namespace QVTest
{
namespace
{
// Checks the layout of the clipboard block, when cut, copy and paste are enabled, and where pasted
// objects land and what they are called. Tests load a report, copy by name or by pointer, select a
// target and run the paste action, then look at the selection, positions, names or grid letters.
// The selection is both the source of a copy and the target of a paste, so it has to be set before
// either action. The clipboard outlives an undo or a reload, and several tests paste one copied
// block repeatedly.
class Clipboard : public EditingTest
{
public:
    // Hides the free function of the same name, which is why tests that copy by pointer or need
    // the block write QVTest::Copy.
    void Copy(std::initializer_list<std::wstring_view> names)
    {
        Select(names);
        DoAction(qvdaEditCopy);
    }

    void PasteOn(CDSObject& target)
    {
        target.Select();
        DoAction(qvdaEditPaste);
    }

    CDSFreeGrid& Form() const { return Find<CDSFreeGrid>(L"Form"); }
    // Rows and columns count from 1.
    CDSFreeGridCell& Cell(int row, int column) const { return Form().GetOrCreateCellAt(row, column); }

    // Three rows and columns, whose cells hold the letters from a to i.
    void LoadLetters()
    {
        Load(ReportWith({Box("Form", kA, QVControlType::FreeGrid, R"(, "ColumnCount": 3, "RowCount": 3)")}));
        // Index 5, for example, puts "f" into row 2, column 3.
        for (int index = 0; index < 9; ++index)
            Cell(index / 3 + 1, index % 3 + 1).SetCellText({static_cast<wchar_t>(L'a' + index)});
    }

    // One word for a row, so the loaded grid reads "abc def ghi". The loops follow the current
    // counts, so an inserted column lengthens the words and an inserted row adds one.
    std::wstring Letters() const
    {
        std::wstring letters;
        for (int row = 1; row <= Form().RowCount; ++row)
        {
            letters += row > 1 ? L" " : L"";
            for (int column = 1; column <= Form().ColumnCount; ++column)
                letters += Cell(row, column).GetCellText();
        }
        return letters;
    }
};

TEST_F(Clipboard, TheBlockHoldsTheKindTheLengthsAndTheControlTypes)
{
    Load(kEveryObject);
    const std::string controls = QVTest::Copy({&Find(L"Barcode"), &Find(L"Shape")});
    EXPECT_EQ(NumberAt(controls, 0), 6u);
    // Two controls take two 32-bit type numbers, hence 8 bytes. The second length is what remains
    // after the 12 header bytes and these 8.
    EXPECT_EQ(NumberAt(controls, 1), 8u);
    EXPECT_EQ(NumberAt(controls, 2), controls.size() - 20);
    EXPECT_EQ(NumberAt(controls, 3), 12u);
    EXPECT_EQ(NumberAt(controls, 4), 2u);

    const std::string header = QVTest::Copy({Report().PageHeader()});
    EXPECT_EQ(NumberAt(header, 0), 2u);
    // A band is not a list of controls, so no types stand between header and content.
    EXPECT_EQ(NumberAt(header, 1), 0u);
    EXPECT_EQ(NumberAt(header, 2), header.size() - 12);
    EXPECT_EQ(CountClipboardFormats(), 1);
    // Windows keeps a block only for an owner that emptied the clipboard.
    EXPECT_EQ(GetClipboardOwner(), Designer().Handle());
}

TEST_F(Clipboard, ForeignAndDamagedItemsChangeNothing)
{
    Load(kEveryObject);
    const std::string block = QVTest::Copy({Report().PageHeader()});
    // Leaves the good block alone, so that a case has just one wrong number.
    const auto with = [&](size_t index, std::uint32_t number) {
        std::string changed = block;
        SetNumberAt(changed, index, number);
        return changed;
    };
    // The second length makes the sum of the lengths wrap round in 32 bits.
    for (const std::string& refused :
         {block.substr(0, 11), block.substr(0, block.size() - 1), with(0, 7), with(1, 0xFFFFFFF4)})
    {
        // The cases are a cut header, one missing byte, an unaccepted kind and a wrapping sum: 12
        // header bytes plus 0xFFFFFFF4 give 0 in 32 bits, so a plain sum would seem to fit.
        SetClipboardBytes(refused);
        EXPECT_FALSE(IsEnabled(qvdaEditPaste));
    }
    // An intact block under another format does not count either.
    SetClipboardBytes(block, CF_TEXT);
    EXPECT_FALSE(IsEnabled(qvdaEditPaste));

    // Halving the length still fits the bytes present, so the paste gets as far as its question
    // and must fail later without leaving an undo step.
    SetClipboardBytes(with(2, NumberAt(block, 2) / 2));
    ExpectMessageBox(L"覆盖当前的页眉");
    ExpectNoStep([&] { DoAction(qvdaEditPaste); });
}

TEST_F(Clipboard, TheCommandsFollowTheSelectionAndTheOptions)
{
    Load(kEveryObject);
    // Copies one object, then answers which of the eight candidates would accept it as the
    // selected target.
    const auto takers = [&](std::wstring_view copied) {
        Copy({copied});
        Names names;
        for (const wchar_t* name : {L"Head", L"Static", L"Chart", L"Item", L"City", L"ItemColumn", L"Goods", L"ByItem"})
        {
            Select({name});
            if (IsEnabled(qvdaEditPaste))
                names.push_back(name);
        }
        return names;
    };
    EXPECT_EQ(takers(L"Item"), Names{L"Item"});
    EXPECT_EQ(takers(L"Static"), (Names{L"Head", L"Static", L"Chart"}));

    // Cells can be copied only as a full rectangle. These three form an L, and cell (2, 2)
    // completes the 2 by 2 block.
    SelectObjects({&Cell(2, 1), &Cell(3, 1), &Cell(3, 2)});
    EXPECT_FALSE(IsEnabled(qvdaEditCopy));
    Cell(2, 2).Select(true);
    EXPECT_TRUE(IsEnabled(qvdaEditCopy));
    EXPECT_FALSE(IsEnabled(qvdaEditCut));

    Select({L"Static"});
    EXPECT_TRUE(IsEnabled(qvdaEditCut));
    SetOption(qvdoCanDeleteObject, false);
    EXPECT_FALSE(IsEnabled(qvdaEditCut));
    SetOption(qvdoCanDeleteObject, true);
    // The clipboard still holds "Static", which could be pasted onto this selection before, so
    // only the layout mode can be what disables paste.
    ThrowIfFailed(Control().put_OnlyLayout(VARIANT_TRUE));
    EXPECT_FALSE(IsEnabled(qvdaEditCut));
    EXPECT_FALSE(IsEnabled(qvdaEditPaste));
}

TEST_F(Clipboard, CutDeletesOnlyWhatReachedTheClipboard)
{
    Load(kEveryObject);
    DetailGridOf(Report())->AddGroup();
    Select({L"Group1", L"ByItem"});
    ExpectOneStep(qvdaEditCut);
    // Two groups were selected but only one was cut. The other must survive.
    EXPECT_EQ(NamesOf(DetailGridOf(Report())->Groups), Names{L"ByItem"});

    // A group title has no column that could be copied.
    SelectObjects({&Find(L"Goods"), Find<CDSColumn>(L"DayColumn").TitleCell});
    ExpectOneStep(qvdaEditCut);
    EXPECT_TRUE(TryFind(L"Goods"));
    EXPECT_FALSE(TryFind(L"DayColumn"));

    // Another thread holds the clipboard open, so the cut cannot copy and must delete nothing. The
    // first promise makes the cut wait until the clipboard is held, the second keeps it held until
    // the cut is over.
    std::promise<void> opened, done;
    const std::jthread otherProgram([&] {
        const HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        EXPECT_TRUE(OpenClipboard(window));
        opened.set_value();
        done.get_future().wait();
        CloseClipboard();
    });
    opened.get_future().wait();
    Select({L"Static"});
    ExpectNoStep([&] { DoAction(qvdaEditCut); });
    // Must come before the end of the scope, where the jthread joins: without it the thread would
    // wait forever.
    done.set_value();
}

TEST_F(Clipboard, ControlsCascadeTogetherAndGetTheNextNames)
{
    LoadThreeBoxes();
    Copy({L"B", L"A"});
    // Repeated pastes move on by 8 pixels each, so that copies do not hide one another.
    for (const int step : {8, 16})
    {
        DoAction(qvdaEditPaste);
        ASSERT_EQ(Selection().Count(), 2);
        EXPECT_EQ(RectOf(Selected()[0]), Offset(kB, step, step));
        EXPECT_EQ(RectOf(Selected()[1]), Offset(kA, step, step));
    }
    EXPECT_EQ(Selected(), (Names{L"StaticBox3", L"StaticBox4"}));
}

TEST_F(Clipboard, AControlThatWouldLieOutsideItsCellGoesToTheCorner)
{
    // The band is 192 pixels high. Moved down by the usual 8 pixels, the top would be at 196,
    // below its edge, so the box goes to the corner with its size of 64 by 32 kept.
    constexpr RECT kLow{16, 188, 80, 220};
    Load(ReportWith({Box("Low", kLow)}, R"(, "ReportFooters": [{"Name": "Flat", "Height": 0.5}])"));
    Copy({L"Low"});
    for (const wchar_t* band : {L"Flat", L"Band"})
    {
        PasteOn(Find(band));
        EXPECT_EQ(RectOf(Selected()[0]), (RECT{0, 0, 64, 32}));
    }
}

TEST_F(Clipboard, TheTargetCellDecidesWhatBecomesOfAControl)
{
    Load(kEveryObject);
    Copy({L"Sub", L"Static"});
    ExpectMessageBox(L"一个或多个部件框没有被粘贴");
    PasteOn(Cell(2, 2));
    // "Sub" is the one left out. A free grid cell accepts the other box beside its own.
    EXPECT_EQ(NamesOf(Cell(2, 2).Controls), (Names{L"InCell", L"StaticBox1"}));

    // The same two controls go into a section here, which becomes growable within the same undo
    // step.
    ExpectOneStep([&] { PasteOn(Find(L"Foot")); });
    EXPECT_TRUE(Find<CDSSectionBase>(L"Foot").CanGrow);

    Find<CDSControl>(L"Edge").AlignColumnSide = QVAlignColumnSide::Left;
    Copy({L"Edge"});
    CDSCellBase& content = *Find<CDSColumn>(L"DayColumn").ContentCell;
    // The content cell has to be a free cell before it can hold controls.
    SetProperty(content, L"FreeCell", L"true");
    PasteOn(content);
    ASSERT_EQ(content.Controls.Count(), 1);
    // Inside a column cell the copy loses its column alignment, and the side set above falls back
    // to its default.
    EXPECT_FALSE(content.Controls[0].IsColumnAligned());
    EXPECT_EQ(content.Controls[0].AlignColumnSide, QVAlignColumnSide::Both);

    Designer().SetViewFloatSection(true);
    // With the floating section in view, a paste on the report itself lands there.
    PasteOn(Report());
    EXPECT_EQ(Report().FloatSection().Cell().Controls.Count(), 2);
}

TEST_F(Clipboard, ColumnsFieldsAndParametersAreNamedAndSelected)
{
    Load(kEveryObject);
    Copy({L"AmountColumn", L"ItemColumn"});
    PasteOn(Report());
    EXPECT_EQ(Selection().Kind(), qvdssColumnContentCell);
    EXPECT_EQ(Selected(), (Names{L"Column2", L"Column1"}));
    // Names follow the copied order, although the selection lists Column2 first.
    EXPECT_EQ(Find<CDSColumn>(L"Column1").ContentCell->GetDataField(), L"Amount");

    Copy({L"Amount", L"Day"});
    DoAction(qvdaEditPaste);
    EXPECT_EQ(Selected(), Names{L"Field2"});
    // The new field gets a new name but still reads the column "Amount".
    EXPECT_EQ(Find<CDSField>(L"Field1").ColumnName(), L"Amount");

    Copy({L"City"});
    DoAction(qvdaEditPaste);
    EXPECT_EQ(Selected(), (Names{L"City", L"Parameter1"}));
}

TEST_F(Clipboard, FreeGridColumnsAndRowsGoAfterTheSelectedOne)
{
    LoadLetters();
    QVTest::Copy({&Form().Column(3), &Form().Column(1)});
    PasteOn(Form().Column(2));
    // Columns 3 and 1 arrive as "ca", in the order they were selected, behind column 2.
    EXPECT_EQ(Letters(), L"abcac defdf ghigi");
    EXPECT_EQ(Selection().Objects(), (ObjectList{&Form().Column(3), &Form().Column(4)}));
    Undo();
    // A row says nothing about a column position, so the columns go to the end.
    PasteOn(Form().Row(1));
    EXPECT_EQ(Letters(), L"abcca deffd ghiig");

    // The row is longer than the grid that takes it.
    QVTest::Copy({&Form().Row(3)});
    // The row was copied while the grid had five columns. Undoing brings back three, and "ghiig"
    // is cut to "ghi".
    Undo();
    PasteOn(Cell(1, 3));
    EXPECT_EQ(Letters(), L"abc ghi def ghi");
}

TEST_F(Clipboard, AFreeGridTakesNoMoreColumnsThanItMayHave)
{
    LoadLetters();
    QVTest::Copy({&Form().Column(1), &Form().Column(2)});
    Form().SetCount(Axis::X, CDSFreeGrid::kMaxColumns - 1);
    PasteOn(Form());
    // Two columns were copied but there was room for one, so the paste takes what fits.
    EXPECT_EQ(Form().ColumnCount, CDSFreeGrid::kMaxColumns);
    ExpectNoStep([&] { PasteOn(Form()); });
    EXPECT_FALSE(IsEnabled(qvdaEditPaste));

    // Nor more cells: a full grid refuses rows too.
    QVTest::Copy({&Form().Row(1)});
    Form().SetCount(Axis::Y, CDSFreeGrid::kMaxCells / CDSFreeGrid::kMaxColumns);
    Form().Row(1).Select();
    EXPECT_FALSE(IsEnabled(qvdaEditPaste));
    // The action itself must refuse as well, not just report that it is disabled.
    ExpectNoStep([&] { DoAction(qvdaEditPaste); });
}

TEST_F(Clipboard, FreeGridCellsAreCutAtTheEdgeAndUndoneWithWhatTheyCovered)
{
    LoadLetters();
    QVTest::Copy({&Cell(2, 2), &Cell(1, 1), &Cell(1, 2), &Cell(2, 1)});
    // The copied square is "ab" over "de", whatever the selection order. Only its left column fits
    // at column 3, so "a" and "d" replace "f" and "i".
    ExpectOneStep([&] { PasteOn(Cell(2, 3)); });
    EXPECT_EQ(Letters(), L"abc dea ghd");

    Cell(1, 1).SetSpans(1, 2);
    QVTest::Copy({&Cell(1, 1)});
    // The pasted span covers the "h" of the next cell, which a save would lose.
    ExpectMessageBox(L"保存时丢失", IDOK);
    PasteOn(Cell(3, 1));
    EXPECT_EQ(Cell(3, 2).CoveringCell, &Cell(3, 1));
    // The reload drops the covered "h", so the undo must restore it from what it recorded itself.
    Designer().ReloadReportKeepSelection();
    Undo();
    EXPECT_EQ(Cell(3, 2).GetCellText(), L"h");

    Load(kEveryObject);
    QVTest::Copy({&Cell(2, 2)});
    PasteOn(Cell(3, 1));
    EXPECT_EQ(NamesOf(Cell(3, 1).Controls), Names{L"StaticBox1"});
}

// The second process is this test again, which finds in its environment where to save what it has pasted.
TEST_F(Clipboard, ControlsPasteIntoAnotherProcess)
{
    constexpr const wchar_t* kResultVariable = L"QV_PASTE_RESULT";
    // Only the second process finds the variable. It pastes, saves and returns, so it does not
    // start a third.
    if (const wchar_t* const path = _wgetenv(kResultVariable))
    {
        // Nothing here clashes with the pasted names, so the first process can find the controls
        // by their old names.
        Load(R"({"ReportHeaders": [{"Name": "Band", "Height": 6}]})");
        PasteOn(Find(L"Band"));
        Designer().Post();
        EXPECT_TRUE(Designer().HostReport().SaveToFile(path));
        return;
    }

    Load(kEveryObject);
    Copy({L"Barcode", L"Chart", L"Form"});
    const std::string copied = ClipboardBytes();
    const TemplateFile result;
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // Set before the start, because a child process inherits the environment as it is then.
    SetEnvironmentVariableW(kResultVariable, result.Path().c_str());
    EXPECT_TRUE(
        RunToEnd(L'"' + std::wstring(program) + L"\" --gtest_filter=Clipboard.ControlsPasteIntoAnotherProcess"));
    SetEnvironmentVariableW(kResultVariable, nullptr);

    LoadFile(result.Path());
    Copy({L"Barcode", L"Chart", L"Form"});
    // Equal bytes show that nothing was lost on the way through paste, save and load.
    EXPECT_EQ(ClipboardBytes(), copied);
}
}
}
