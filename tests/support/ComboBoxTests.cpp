// The designer's combo box and the font combos, driven as a user drives them.
#include <gtest/gtest.h>

#include "kit/Modal.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/FontComboBoxes.h"

using namespace ZERudov;

namespace
{
// Counts the callbacks of the combo box, so that a test can also prove that a callback did not
// come.
class RecordingCombo : public CQVComboBox
{
public:
    std::vector<std::wstring> Chosen;
    int Returns = 0;
    int FocusLosses = 0;
    int ItemsDrawn = 0;
    std::unique_ptr<RecordingCombo>* DeleteWhenChosen = nullptr;

private:
    void OnLoseFocus() override { ++FocusLosses; }
    void OnDrawListItem(const DRAWITEMSTRUCT&) override { ++ItemsDrawn; }
    void OnReturnKey() override { ++Returns; }
    void OnSelChanged() override
    {
        // The text has to be read first: DeleteWhenChosen points to the pointer that owns this
        // very object, so after the reset no member may be touched.
        Chosen.push_back(Text());
        if (DeleteWhenChosen)
            DeleteWhenChosen->reset();
    }
};

struct RecordingOwner : CqvFontUIHelper
{
    void SetFontName(const std::wstring& name) override { Names.push_back(name); }
    void SetFontSize(double points) override { Sizes.push_back(points); }

    std::vector<std::wstring> Names;
    std::vector<double> Sizes;
};

// The messages of a click in the order in which the system sends them. They are not queued, because the display
// server's own focus events would come in between.
void Click(const WindowRef& window, POINT point)
{
    // The cursor moves as well, so code that asks for its position gets the same point as code
    // that reads the message.
    const POINT onScreen = window.ToScreen(point);
    SetCursorPos(onScreen.x, onScreen.y);
    // A click into a window that is not active first asks whether it should activate. On
    // MA_ACTIVATEANDEAT the window is activated but the click is swallowed, so no button message
    // follows.
    if (const HWND top = GetAncestor(window, GA_ROOT); top != GetActiveWindow())
    {
        const LRESULT answer = window.Send(WM_MOUSEACTIVATE, top, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        SetActiveWindow(top);
        if (answer == MA_ACTIVATEANDEAT)
            return;
    }
    window.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    window.Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void Press(UINT key, UINT message = WM_KEYDOWN)
{
    // The window is looked up once, before the key is handled. Return may move the focus or delete
    // the window, and the character still goes to the handle that had the key.
    const WindowRef focus = GetFocus();
    focus.Send(message, key);
    // A key that is sent does not pass through TranslateMessage, so the character that Return
    // produces has to be sent by hand.
    if (key == VK_RETURN)
        focus.Send(WM_CHAR, L'\r');
}

void TypeOver(const WindowRef& edit, std::wstring_view text)
{
    edit.Focus();
    // Selects everything, so that the first character replaces the old text. An empty text types
    // nothing and leaves the old one in place.
    edit.Send(EM_SETSEL, 0, -1);
    for (const wchar_t character : text)
        edit.Send(WM_CHAR, character);
}

using Texts = std::vector<std::wstring>;

class ComboBox : public testing::Test
{
protected:
    ComboBox()
    {
        frame.Create(nullptr, {100, 100, 420, 500}, nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
        SetForegroundWindow(frame);
    }

    void Place(CQVComboBox& box)
    {
        box.SetFont(GetInterfaceFont());
        // The box is 120 by 22 pixels. The clicks at x = 110 fall on its right end, where the
        // button is, and those at x = 5 on the text.
        box.SetBounds({10, 10, 130, 32});
        box.Show();
        box.Focus();
    }

    void Open(UINT options = 0)
    {
        combo->Create(frame, options);
        // The order matters for the indexes in the tests: unsorted, Pear is 0, Apple 1 and Plum 2;
        // with kComboSorted, Apple is 0, Pear 1 and Plum 2.
        for (const wchar_t* text : {L"Pear", L"Apple", L"Plum"})
            combo->AddString(text);
        Place(*combo);
    }

    // Members are destroyed in reverse order, so the combo goes before the window that contains
    // it.
    Window frame;
    std::unique_ptr<RecordingCombo> combo = std::make_unique<RecordingCombo>();
    RecordingOwner owner;
};
}

TEST_F(ComboBox, TheOwnerSelectsWithoutBeingCalledBack)
{
    Open(kComboSorted);
    // An index past the end selects the last item, and a negative one clears selection and text.
    combo->SetCurSel(100);
    EXPECT_EQ(combo->Text(), L"Plum");
    combo->SetCurSel(-5);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->Text(), L"");

    // Selecting by text is exact in case: "apple" is shown but matches no item, while "Apple"
    // typed afterwards finds index 0. Neither counts as a choice by the user.
    combo->SelectText(L"apple");
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->Text(), L"apple");
    TypeOver(*combo, L"Apple");
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_EQ(combo->Chosen, Texts{});
}

TEST_F(ComboBox, ArrowsStopAtTheEndsAndADoubleClickWraps)
{
    Open();
    // The first Up has nothing to move from, and Down then takes Pear. The next Up stops there,
    // two Downs reach Plum, and the last one stops at the end. Keys that move nothing report
    // nothing.
    for (const UINT key : {VK_UP, VK_DOWN, VK_UP, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN})
        Press(key);
    EXPECT_EQ(combo->Text(), L"Plum");
    EXPECT_EQ(combo->Returns, 1);

    combo->Send(WM_LBUTTONDBLCLK, 0, MAKELPARAM(110, 5));
    combo->Send(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    // Just one of the two double clicks moves on, from Plum at the end round to Pear.
    EXPECT_EQ(combo->Chosen, (Texts{L"Pear", L"Apple", L"Plum", L"Pear"}));
}

TEST_F(ComboBox, TheListPreselectsWhatWasTypedAndEscapeKeepsTheValue)
{
    Open();
    TypeOver(*combo, L"pL");
    Press(VK_DOWN, WM_SYSKEYDOWN);
    // The typed "pL" finds Plum by its beginning, whatever the case, but this merely marks it in
    // the list: after Escape there is still no selection.
    EXPECT_EQ(combo->List().Selection(), 2);
    Press(VK_ESCAPE);
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ(combo->GetCurSel(), -1);

    combo->ToggleDropDown();
    Press(VK_RETURN);
    // Choosing Plum a second time changes nothing, so Chosen holds it once.
    combo->ToggleDropDown();
    Press(VK_RETURN);
    EXPECT_EQ(combo->Chosen, Texts{L"Plum"});
    EXPECT_EQ(GetFocus(), combo->Handle());
    // Opening and closing the list does not count as losing the focus; moving it to the frame
    // does.
    EXPECT_EQ(combo->FocusLosses, 0);

    frame.Focus();
    EXPECT_EQ(combo->FocusLosses, 1);
}

TEST_F(ComboBox, TheMouseOpensClosesAndChooses)
{
    Open(kComboReadOnly | kComboOwnerDrawn | kComboFirstItemRepeats);
    combo->SetCurSel(0);
    Click(*combo, {110, 4});
    ASSERT_TRUE(combo->IsDroppedDown());
    // Forces the list to paint at once, since no message loop runs here to do it before the count
    // is checked.
    UpdateWindow(combo->List());
    EXPECT_GE(combo->ItemsDrawn, 3);
    Click(*combo, {110, 16});
    ASSERT_FALSE(combo->IsDroppedDown());

    Click(*combo, {110, 4});
    Click(frame, {300, 300});
    ASSERT_FALSE(combo->IsDroppedDown());

    Click(*combo, {110, 16});
    Click(combo->List(), {5, 5});
    EXPECT_FALSE(combo->IsDroppedDown());
    // Pear was selected already, and choosing it again is reported because of
    // kComboFirstItemRepeats.
    EXPECT_EQ(combo->Chosen, Texts{L"Pear"});
    EXPECT_EQ(combo->FocusLosses, 0);
}

TEST_F(ComboBox, TheListTurnsAwayFromTheEdgesOfTheScreen)
{
    Open();
    combo->AddString(L"An item that is much wider than the edit field");
    const WindowRef popup = combo->List().Parent();
    combo->ToggleDropDown();
    EXPECT_EQ(popup.ScreenRect().top, combo->ScreenRect().bottom);
    EXPECT_EQ(popup.ScreenRect().left, combo->ScreenRect().left);
    EXPECT_GT(popup.ScreenRect().right, combo->ScreenRect().right);
    combo->ToggleDropDown();

    const POINT corner{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // The box now ends 10 pixels before the right edge of the screen and 8 above the bottom. There
    // is no room below or to the right, so the list opens upwards and lines up with the right side
    // of the box.
    frame.SetBounds({corner.x - 140, corner.y - 40, corner.x, corner.y});
    combo->ToggleDropDown();
    EXPECT_EQ(popup.ScreenRect().bottom, combo->ScreenRect().top);
    EXPECT_EQ(popup.ScreenRect().right, combo->ScreenRect().right);
}

TEST_F(ComboBox, CanBeCreatedAgainAndDeletedByItsOwnChoice)
{
    Open();
    combo->SetCurSel(1);
    combo->ToggleDropDown();
    combo->Destroy();
    EXPECT_EQ(combo->GetCurSel(), -1);

    Open();
    // Kept now because the combo cannot be asked for its list once it is deleted, and the popup
    // has to disappear with it.
    const WindowRef popup = combo->List().Parent();
    combo->DeleteWhenChosen = &combo;
    combo->ToggleDropDown();
    Press(VK_RETURN);
    EXPECT_EQ(combo, nullptr);
    EXPECT_FALSE(popup.Exists());
}

TEST_F(ComboBox, FontSizes)
{
    CqvFontSizeComboBox sizes;
    sizes.Create(owner, frame);
    Place(sizes);
    // The lookup allows for rounding: 10.505 still finds a named size. Sizes without an entry show
    // at most two decimals, and 1 is too small to show at all.
    const std::pair<double, const wchar_t*> shown[] = {{9.75, L"10"}, {10.505, L"五号"},  {9, L"小五"},
                                                       {30, L"30"},   {13.125, L"13.13"}, {1, L""}};
    for (const auto& [points, text] : shown)
    {
        sizes.SelectSize(points);
        EXPECT_EQ(sizes.Text(), text);
    }

    // "inf", "nan" and "1e300" are numbers to the standard parsers, so they have to fail on their
    // range; NaN even passes any test that merely asks whether it is too small or too large.
    for (const wchar_t* typed : {L"10", L"一号", L"1", L"inf", L"nan", L"1e300", L"abc", L"13.5"})
    {
        TypeOver(sizes, typed);
        Press(VK_RETURN);
    }
    // Repeating Return on 13.5 reports nothing new, and Down then adds the 42.
    Press(VK_RETURN);
    Press(VK_DOWN);
    EXPECT_EQ(owner.Sizes, (std::vector<double>{9.75, 26.25, 13.5, 42}));
}

TEST_F(ComboBox, FontNames)
{
    CqvFontNameComboBox names;
    names.Create(owner, frame);
    Place(names);
    const Texts listed = names.List().ItemTexts();
    // Has to stop the test, because back() below needs at least one name.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end());

    const std::wstring& installed = listed.back();
    TypeOver(names, installed);
    Press(VK_RETURN);
    Press(VK_RETURN);

    // The expectation comes before the key, because the message box is modal and Press returns
    // only after it is closed.
    QVTest::ExpectMessageBox(L"应用不成功，字体 'No Such Font' 在系统中没有找到。");
    TypeOver(names, L"No Such Font");
    Press(VK_RETURN);
    EXPECT_EQ(GetFocus(), names.Handle());
    EXPECT_EQ(owner.Names, Texts{installed});
}
