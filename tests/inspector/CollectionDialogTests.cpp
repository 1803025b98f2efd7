// The dialog of a collection.
#include "InspectorFixture.h"
#include "designer/inspector/property/CollectionDialog.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/properties/PropertyKinds.h"

namespace QVTest
{
namespace
{
using CollectionDialogTest = InspectorTest;

// Replaces the selection of the list as a user would. A list box sends no LBN_SELCHANGE when its
// selection is set by message, so the dialog is notified by hand; otherwise its grid would go on
// showing the former item.
void SelectItems(OpenDialog dialog, std::initializer_list<int> indexes)
{
    const ListBoxRef list = dialog.Item(IDC_COLLECTION_ITEMS).Handle();
    list.SetSelected(ListBoxRef::kNone, false);
    for (const int index : indexes)
        list.SetSelected(index, true);
    dialog.Send(WM_COMMAND, MAKEWPARAM(IDC_COLLECTION_ITEMS, LBN_SELCHANGE), list.Handle());
}

TEST_F(CollectionDialogTest, AddsMovesEditsAndRemoves)
{
    const std::string before = Saved();
    // The handler is set up before the button is pressed, since PressButton opens a modal dialog
    // and the steps below run while it is open.
    ExpectDialog([&](OpenDialog dialog) {
        const GridUser grid(dialog);
        const auto items = [&] { return dialog.ItemTexts(IDC_COLLECTION_ITEMS); };
        EXPECT_EQ(grid.Open(L"Name").Text(), L"P1");
        dialog.Click(IDC_COLLECTION_ADD);
        // The new item is added last, after P3, and one step up puts it between P2 and P3.
        dialog.Click(IDC_ITEM_UP);
        grid.Enter(L"Name", L"New");
        EXPECT_EQ(items(), (Texts{L"P1", L"P2", L"New", L"P3"}));
        PumpMessages();
        Image::OfWindow(dialog).Keep(L"collection");
        PressKey(VK_ESCAPE);
        ASSERT_FALSE(dialog.IsClosed());

        // P1 is taken already. The refused name holds the selection on the edited item, index 2,
        // although item 0 was asked for; Escape then drops the typed text.
        grid.Type(L"Name", L"P1");
        ExpectRefusal(IDOK);
        SelectItems(dialog, {0});
        EXPECT_EQ(ListBoxRef(dialog.Item(IDC_COLLECTION_ITEMS)).SelectedItems(), std::vector{2});
        PressKey(VK_ESCAPE);

        SelectItems(dialog, {1, 3});
        // Neither P2 nor P3 is the first item, so it is the multiple selection that disables
        // moving.
        EXPECT_FALSE(dialog.Item(IDC_ITEM_UP).IsEnabled());
        dialog.Click(IDC_COLLECTION_REMOVE);
        EXPECT_EQ(items(), (Texts{L"P1", L"New"}));
        grid.Type(L"Tag", L"stored on leaving");
        const HWND other = CreateWindowExW(0, WC_STATICW, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr,
                                           nullptr, nullptr, nullptr);
        // Activating another window must store the value still being typed. The report is read
        // while the dialog is open, which shows that edits reach it at once and not only on OK.
        SetActiveWindow(other);
        PumpMessages();
        DestroyWindow(other);
        EXPECT_EQ(Find(L"New").Tag, L"stored on leaving");
        grid.Type(L"Tag", L"stored on closing");
        dialog.Click(IDOK);
    });
    Grid().PressButton(L"Parameters");
    EXPECT_EQ(Find(L"New").Tag, L"stored on closing");
    // Every edit made in the dialog has to be undoable, back to the same saved bytes.
    while (History().CanUndo())
        Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(CollectionDialogTest, KeepsAnItemWhoseRemovalIsRefused)
{
    // SeriesCount fixes the number of series at one, so removing the only one is refused: the item
    // stays in the list and its rows stay in the grid.
    Load(R"({"FormatVersion": 1, "ReportHeaders": [{"Height": 6, "Controls": [
        {"ControlType": 11, "Name": "Chart", "Width": 8, "Height": 5, "SeriesCount": 1, "Series": [{}]}]}]})");
    Select({L"Chart"});
    ExpectDialog([](OpenDialog dialog) {
        ExpectMessageBox(L"");
        dialog.Click(IDC_COLLECTION_REMOVE);
        EXPECT_EQ(dialog.ItemTexts(IDC_COLLECTION_ITEMS).size(), 1u);
        EXPECT_FALSE(GridUser(dialog).Names().empty());
    });
    Grid().PressButton(L"Series");

    Select({L"Chart"});
    ExpectDialog([](OpenDialog dialog) {
        // The axis collection has a fixed set of items, so the buttons that change it are hidden
        // rather than disabled.
        for (const int button : {IDC_COLLECTION_ADD, IDC_COLLECTION_REMOVE, IDC_ITEM_UP, IDC_ITEM_DOWN})
            EXPECT_FALSE(dialog.Item(button).IsShown());
        dialog.SetClientSize(700, 500);
        PumpMessages();
        Image::OfWindow(dialog).Keep(L"collection-fixed");
    });
    Grid().PressButton(L"Axis");
}

TEST_F(CollectionDialogTest, SurvivesARebuiltTreeAndAnEmptyList)
{
    ExpectDialog([&](OpenDialog dialog) {
        SelectItems(dialog, {1});
        // Rebuilding the report replaces its objects while the dialog is open. The dialog has to
        // find P2 again instead of holding on to the old object.
        Designer().ReloadReportKeepSelection();
        EXPECT_EQ(GridUser(dialog).Open(L"Name").Text(), L"P2");
        // Three items and four clicks: the last click meets an empty list and must do nothing.
        for (int click = 0; click < 4; ++click)
            dialog.Click(IDC_COLLECTION_REMOVE);
        EXPECT_EQ(GridUser(dialog).Names(), Texts());
    });
    Grid().PressButton(L"Parameters");
    EXPECT_TRUE(Report().Parameters.IsEmpty());
}

TEST_F(CollectionDialogTest, KeepsToItsItemsWhileTheyChangeTheDesignersSelection)
{
    Load(R"({"FormatVersion": 1, "DetailGrid": {"Columns": [{"Name": "C1"}], "Groups": [{"Name": "G1"}]}})");
    for (const std::wstring collection : {L"Columns", L"Groups"})
    {
        // The first letter of the collection and a 1 give the loaded item's name: Columns gives
        // C1, Groups gives G1.
        const std::wstring first = collection.substr(0, 1) + L"1";
        const std::wstring added = L"New" + collection;
        // Selected anew for each collection, because working in the dialog moves the designer's
        // selection and the inspector must show the detail grid for its button to be there.
        Report().DetailGrid()->Select();
        ExpectDialog([&](OpenDialog dialog) {
            dialog.Click(IDC_COLLECTION_ADD);
            GridUser(dialog).Enter(L"Name", added);
            EXPECT_EQ(dialog.ItemTexts(IDC_COLLECTION_ITEMS), (Texts{first, added}));
            dialog.Click(IDC_COLLECTION_REMOVE);
            // With the added item gone, the dialog must turn to the remaining item of its own
            // collection, whatever the designer has selected meanwhile.
            EXPECT_EQ(GridUser(dialog).Open(L"Name").Text(), first);
        });
        Grid().PressButton(collection);
    }
}
}
}
