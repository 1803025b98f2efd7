// What the inspector lists and shows, and how one moves about in it.
#include <set>

#include "InspectorFixture.h"
#include "designer/inspector/panes/ObjectPicker.h"
#include "kit/Input.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectEdits.h"
#include "platform/com/Bstr.h"
#include "resources/strings/Inspector.h"

namespace QVTest
{
namespace
{
using PropertyGridTest = InspectorTest;

// A property is listed when each selected object's class has it and the host hides it for none of
// them. A and B are both StaticBox and share Text; Rule is a Line, which has Visible but no Text.
TEST_F(PropertyGridTest, ListsWhatTheSelectedClassesShareAndTheHostAllows)
{
    const GridUser grid = Grid();
    Select({L"A", L"B"});
    EXPECT_TRUE(grid.Lists(L"Text"));
    Select({L"A", L"Rule"});
    EXPECT_FALSE(grid.Lists(L"Text"));
    EXPECT_TRUE(grid.Lists(L"Visible"));

    // This hides Visible for StaticBox alone. The rows already built stay as they are, and the
    // next selection applies the change: Rule by itself still lists Visible, while A with Rule
    // doesn't, since one hiding class is enough.
    ThrowIfFailed(Control().ShowOneProperty(Bstr(L"StaticBox").Get(), Bstr(L"Visible").Get(), FALSE));
    EXPECT_TRUE(grid.Lists(L"Visible")) << "until the rows are built again";
    Select({L"Rule"});
    EXPECT_TRUE(grid.Lists(L"Visible"));
    Select({L"A", L"Rule"});
    EXPECT_FALSE(grid.Lists(L"Visible"));

    // Hiding a whole class leaves its objects with no rows at all. Showing the whole class
    // StaticBox also undoes the earlier hiding of its single property, so Visible returns for A.
    ThrowIfFailed(Control().ShowClassProperty(Bstr(L"Line").Get(), FALSE));
    Select({L"Rule"});
    EXPECT_EQ(grid.Names(), Texts());
    ThrowIfFailed(Control().ShowClassProperty(Bstr(L"StaticBox").Get(), TRUE));
    Select({L"A"});
    EXPECT_TRUE(grid.Lists(L"Visible"));

    // Clearing one bit of the published set takes effect without a new selection, unlike the two
    // calls above. The category row Layout goes together with its member Size, and Text stays.
    ThrowIfFailed(Control().put_Published(kAllBits & ~qvpcLayout));
    EXPECT_FALSE(grid.Lists(L"Layout"));
    EXPECT_FALSE(grid.Lists(L"Size"));
    EXPECT_TRUE(grid.Lists(L"Text"));
}

TEST_F(PropertyGridTest, SortsAndDescribesInBothLanguages)
{
    const WindowRef inspector = *Designer().Inspector();
    // The title is the first static in the pane. It's looked up on each call, so that each check
    // reads the text of that moment.
    const auto title = [&] { return FindChildren(inspector, L"Static").front().Text(); };
    // The toolbar finds a button's rectangle by its command, which here is the id of a string. The
    // click then goes through the mouse, as a user's would.
    const auto sortBy = [&](int command) {
        const WindowRef toolbar = FindChild(inspector, TOOLBARCLASSNAMEW);
        RECT button{};
        toolbar.Send(TB_GETRECT, command, &button);
        Mouse(toolbar).Click(RectCenter(button));
    };
    Select({L"A"});
    EXPECT_EQ(Grid().Names(true).front(), L"设计");
    Grid().Open(L"Name");
    // In Chinese the title joins the translated name and the plain one; in English, further down,
    // the plain name stands alone.
    EXPECT_EQ(title(), L"名称(Name)");
    Grid().Open(L"ForeColor");
    PumpMessages();
    Screenshot().Keep(L"inspector-native");

    // Sorting again leaves the title empty until another row is opened. The order follows the
    // names as displayed: the translated ones here, and the plain ones after the switch to
    // English, which keeps the sort by name.
    sortBy(IDS_SORT_BY_NAME);
    EXPECT_EQ(title(), L"");
    EXPECT_TRUE(std::ranges::is_sorted(Grid().Names(true), LessNoCase()));
    PumpMessages();
    Screenshot().Keep(L"inspector-native-by-name");
    UseEnglish();
    EXPECT_TRUE(std::ranges::is_sorted(Grid().Names(), LessNoCase()));
    // Revealing a row two levels down unfolds Border first, so Border is opened while its members
    // show.
    Grid().Reveal(L"Border.Styles.DrawTop");
    const EditRef border = Grid().Open(L"Border");
    // The x position comes as a signed 16-bit value and is negative when the text has scrolled
    // left. Without the cast, -5 would read as 65531 and pass the check.
    EXPECT_GE(static_cast<short>(LOWORD(border.Send(EM_POSFROMCHAR, 0))), 0) << "a long value shows its beginning";
    EXPECT_EQ(title(), L"Border");
    PumpMessages();
    Screenshot().Keep(L"inspector-english");

    sortBy(IDS_SORT_BY_CATEGORY);
    EXPECT_EQ(Grid().Names().front(), L"Design");
    Grid().PressButton(L"ForeColor");
    PumpMessages();
    Image::OfWindow(GetActiveWindow()).Keep(L"colour-list");
    // Escape dismisses the colour list before the next row is opened.
    PressKey(VK_ESCAPE);
    Grid().Open(L"Font");
    PumpMessages();
    Image::OfWindow(inspector).Keep(L"button-edit");
}

TEST_F(PropertyGridTest, KeysWalkAndFoldTheRows)
{
    Select({L"A"});
    const GridUser grid = Grid();
    const Texts all = grid.Names();
    grid->Focus();
    // With no current row, Left changes nothing and Up goes to the first row. Left on that row,
    // the category Design, folds it and leaves no row current, so Layout moves up to index 1.
    // Right, pressed twice from there, restores the full list.
    PressKey(VK_LEFT);
    EXPECT_EQ(grid->CurrentRow(), CPropertyGrid::kNoRow);
    PressKey(VK_UP);
    EXPECT_EQ(grid->CurrentRow(), 0);
    PressKey(VK_LEFT);
    EXPECT_EQ(grid->CurrentRow(), CPropertyGrid::kNoRow);
    EXPECT_EQ(grid.Names()[1], L"Layout");
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT);
    EXPECT_EQ(grid.Names(), all);

    const int last = grid->Rows().Count() - 1;
    // End has to scroll the last row wholly into view. Home comes next so that the wheel starts
    // from the top, where one notch towards the user moves three rows and puts row 3 at y = 0.
    PressKey(VK_END);
    EXPECT_LE(grid->RowRect(last).bottom, grid->ClientRect().bottom);
    PressKey(VK_HOME);
    grid->Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    EXPECT_EQ(grid->RowRect(3).top, 0);
    PressKey(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), ObjectPicker::kId);
}

TEST_F(PropertyGridTest, ShowsChangedValuesBoldAndMixedOnesNotAtAll)
{
    Select({L"A"});
    // The ink of an unchanged "no" is the measure. Visible set to false shows the same word, so
    // more ink can only come from the bold type.
    const int plainNo = Grid().ValueInk(L"CanGrow");
    SetProperty(L"A", L"Visible", L"false");
    // Selecting A again brings the changed value into the rows before it is measured.
    Select({L"A"});
    EXPECT_GT(Grid().ValueInk(L"Visible"), plainNo);

    // A and B agree on their width, which is drawn, but differ in the properties below, whose
    // values stay blank. Location is blank as a whole and so is its member Left.
    Select({L"A", L"B"});
    EXPECT_GT(Grid().ValueInk(L"Size.Width"), 0);
    for (const wchar_t* row : {L"Location", L"Location.Left", L"ForeColor", L"Name"})
        EXPECT_EQ(Grid().ValueInk(row), 0) << ToUtf8(row);
}

TEST_F(PropertyGridTest, TheDividerStopsShortOfTheEdgesAndCutTextsGetATip)
{
    Select({L"A"});
    const GridUser grid = Grid();
    const int row = grid.Reveal(L"Text");
    const Mouse mouse(grid->Handle());
    // The hover message is sent directly, so the check needn't wait for the system's hover time.
    // The pointer must be over the value first.
    const auto tipShows = [&] {
        mouse.Move(RectCenter(grid->ValueRect(row)));
        grid->Send(WM_MOUSEHOVER);
        return grid->Tip().TipWindow().IsShown();
    };
    // A drag past the left edge stops at 44 pixels, which leaves the value enough width to show
    // whole, hence no tip. A drag to 2000 stops 24 pixels before the right edge and cuts the
    // value. Each drag starts from the divider's present position, since the one before has moved
    // it.
    mouse.Drag({grid->SplitPosition(), 5}, {0, 5});
    EXPECT_EQ(grid->SplitPosition(), 44);
    EXPECT_FALSE(tipShows());
    mouse.Drag({grid->SplitPosition(), 5}, {2000, 5});
    EXPECT_EQ(grid->SplitPosition(), grid->ClientRect().right - 24);
    EXPECT_TRUE(tipShows());
    // A new selection has to take down the tip of the old one.
    Select({L"B"});
    EXPECT_FALSE(grid->Tip().TipWindow().IsShown());
}

TEST_F(PropertyGridTest, AHiddenConnectionStringIsShownNowhere)
{
    const GridUser grid = Grid();
    EXPECT_EQ(grid.Open(L"ConnectionString").Text(), L"Password=secret");
    // Clearing the option also closes the editor that is open on the string, not just later ones.
    ThrowIfFailed(Control().put_Options(Designer().Settings().Options & ~qvdoShowDBConnectionString));
    EXPECT_FALSE(GetActiveTextEditor());

    // Another designer leaves its own string, and its own answer on visibility, in the descriptor.
    TestDesigner other(kAllBits);
    other.Load(kInspectedDesign);
    PumpMessages();
    other.Host().Show(false);
    // The row can still be opened by name, but it gives no editor and draws no value.
    EXPECT_FALSE(grid.Open(L"ConnectionString"));
    EXPECT_EQ(grid.ValueInk(L"ConnectionString"), 0);
    // A narrow value column is what brings up a tip for a cut text, as the divider's test shows,
    // so this is where the string could still appear.
    grid->SetSplitPosition(2000);
    Mouse(grid->Handle()).Move(RectCenter(grid->ValueRect(grid->CurrentRow())));
    grid->Send(WM_MOUSEHOVER);
    EXPECT_FALSE(grid->Tip().TipWindow().IsShown());
}

TEST_F(PropertyGridTest, TwoDesignersKeepToTheirOwnValues)
{
    Select({L"A"});
    // Each designer handles its messages before the other one acts, so both have filled their rows
    // by the time the values are read, the first designer's after the second's.
    PumpMessages();
    TestDesigner other(kAllBits);
    other.Load(kInspectedDesign);
    other.Select({L"B"});
    PumpMessages();
    EXPECT_EQ(Grid().Open(L"Text").Text(), L"first");
    EXPECT_EQ(GridUser(other.Designer().Inspector()->Grid()).Open(L"Text").Text(), L"second");
}

// A report of many objects costs the picker nothing until the user goes to it: its list holds the item of the selected
// object alone, and all of them once it has the focus or drops down.
TEST_F(PropertyGridTest, ThePickerListsEveryObjectOnlyWhenTheUserGoesToIt)
{
    constexpr int kBoxes = 300;
    std::string boxes;
    for (int index = 0; index < kBoxes; ++index)
        boxes += (index > 0 ? ", " : "") + (R"({"ControlType": 1, "Name": "Box)" + std::to_string(index) + R"("})");
    Load(R"({"FormatVersion": 1, "ReportHeaders": [{"Name": "Head", "Controls": [)" + boxes + "]}]}");
    UseEnglish();
    ObjectList objects;
    // The report's own list gives the number of items to expect. The picker holds one more, an
    // item at index 0 that stands for no object.
    Report().AddToInspectorList(objects);
    const ComboBoxRef picker = GetDlgItem(*Designer().Inspector(), ObjectPicker::kId);
    const auto itemCount = [&] { return static_cast<int>(picker.Send(CB_GETCOUNT)); };

    Select({L"Box7"});
    PumpMessages();
    EXPECT_EQ(picker.SelectedText(), L"Box7:StaticBox");
    // At most the item without an object and that of Box7.
    EXPECT_LE(itemCount(), 2);

    picker.Focus();
    PumpMessages();
    EXPECT_EQ(itemCount(), static_cast<int>(objects.size()) + 1);
    EXPECT_EQ(picker.SelectedText(), L"Box7:StaticBox");
    PressKey(VK_DOWN);
    PumpMessages();
    EXPECT_EQ(Selection().Objects(), ObjectList{&Find(L"Box8")}) << "the arrow keys go through every object";

    // The focus has to leave the picker first, so that dropping it down is tested as a way of its
    // own to fill the list. Two selected objects leave no item chosen.
    Designer().Focus();
    Select({L"Box9", L"Box10"});
    PumpMessages();
    EXPECT_EQ(picker.Selection(), ComboBoxRef::kNone);
    picker.Send(CB_SHOWDROPDOWN, TRUE);
    EXPECT_EQ(itemCount(), static_cast<int>(objects.size()) + 1);
    picker.Send(CB_SHOWDROPDOWN, FALSE);
}

TEST_F(PropertyGridTest, ThePickerSelectsAndFollows)
{
    const ComboBoxRef picker = GetDlgItem(*Designer().Inspector(), ObjectPicker::kId);
    // Setting the selection of a combo box by message raises no notification, so the parent is
    // sent the one that a user's choice would cause.
    const auto pick = [&](int index) {
        picker.Select(index);
        picker.Parent().Send(WM_COMMAND, MAKEWPARAM(ObjectPicker::kId, CBN_SELCHANGE), picker.Handle());
        PumpMessages();
    };
    UseEnglish();
    PumpMessages();
    picker.Send(CB_SHOWDROPDOWN, TRUE);
    COMBOBOXINFO dropped{sizeof dropped};
    // The dropped list is a window of its own, and its handle comes from this call, which needs
    // the structure's size set beforehand.
    GetComboBoxInfo(picker, &dropped);
    Image::OfWindow(dropped.hwndList).Keep(L"object-picker");
    picker.Send(CB_SHOWDROPDOWN, FALSE);
    EXPECT_EQ(picker.ItemTexts()[2], L"Head:ReportHeader") << "a section names its type once";
    pick(picker.Find(L"B:StaticBox"));
    EXPECT_EQ(Selection().Objects(), ObjectList{&Find(L"B")});
    // Item 0 stands for no object, so picking it leaves B selected.
    pick(0);
    EXPECT_EQ(Selection().Objects(), ObjectList{&Find(L"B")});

    Grid().Enter(L"Name", L"C");
    PumpMessages();
    EXPECT_EQ(picker.SelectedText(), L"C:StaticBox");
    Select({L"A", L"C"});
    PumpMessages();
    EXPECT_EQ(picker.Selection(), ComboBoxRef::kNone);

    // Once the user is at the picker, it lists every object, and an item may outlive its object until the next update.
    picker.Focus();
    PumpMessages();
    // No messages are pumped between the deletion and the pick, so the stale item is still there
    // to be chosen. The selection stays at A and C, and the pump inside the pick then removes the
    // item.
    DeleteObject(Find(L"Rule"));
    pick(picker.Find(L"Rule:Line"));
    EXPECT_EQ(Selection().Count(), 2) << "the item has outlived its object";
    EXPECT_EQ(picker.Find(L"Rule:Line"), ComboBoxRef::kNone);
}

TEST_F(PropertyGridTest, EveryRowOfEveryKindOfObjectOpensAndChangesNothing)
{
    std::string controls = R"({"ControlType": 1})";
    // Type 1 is already in the string without a comma, so the loop begins at 2.
    for (int type = 2; type <= static_cast<int>(QVControlType::Barcode); ++type)
        controls += R"(, {"ControlType": )" + std::to_string(type) + "}";
    Load(R"({"FormatVersion": 1, "Parameters": [{"Name": "P"}], "PageHeader": {},
        "DetailGrid": {"Recordset": {"Fields": [{"Name": "F"}]}, "Columns": [{"Name": "C"}], "Groups": [{"Name": "G"}]},
        "ReportFooters": [{"Height": 3, "Controls": [)" +
         controls + "]}]}");
    // Unfolding the properties themselves makes their members count as rows for each object
    // visited below.
    for (const auto& property : GetPropertyRegistry())
        property->Expanded = true;

    const std::string before = Saved();
    std::set<const CPropertyBase*> opened;
    ObjectList objects;
    Report().AddToInspectorList(objects);
    const GridUser grid = Grid();
    for (CDSObject* object : objects)
    {
        object->Select();
        // The rows must belong to this object before they are counted.
        grid->Update();
        for (int row = 0; row < grid->Rows().Count(); ++row)
        {
            // A property that several objects share is opened only the first time it turns up.
            if (!opened.insert(grid->Rows()[row].Property).second)
                continue;
            ASSERT_TRUE(grid->SelectRow(row));
            EXPECT_NE(grid->Rows()[row].GetName(true), L"") << ToUtf8(grid->Rows()[row].GetName(false));
        }
        PumpMessages();
    }
    // The last row's editor is still open. Committing it untouched must succeed and add no undo
    // step.
    EXPECT_TRUE(Designer().CommitPendingEdit());
    EXPECT_FALSE(History().CanUndo());
    EXPECT_EQ(Saved(), before);
}
}
}
