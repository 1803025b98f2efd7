// A hook notes each dialog and menu window as it is created; a timer then runs its script inside its modal loop.
#include "kit/Modal.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <deque>

#include "kit/Desktop.h"
#include "platform/Boundary.h"
#include "platform/Faults.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"

namespace QVTest
{
namespace
{
// Runs scripts against modal windows from inside the message loops that block the test. Expect
// queues a script; OnWindowEvent notes a new dialog or menu and sets the timer; OnTimer takes the
// newest window once it is visible, hands it to RunScript and then closes it with Dismiss. The
// queue, the noted windows and the timer are globals used without a lock, since the hook and the
// timer belong to one thread. WatchModalWindows must run on that thread before the first modal
// window opens, and an expectation must be stated before the call that opens its window.
enum class ModalKind : ATOM
{
    // The atoms of the system's own window classes, #32768 for menus and #32770 for dialogs.
    // KindOf casts a class atom to this type, so a window of another class gives a value that
    // equals neither.
    Menu = 0x8000,
    Dialog = 0x8002
};

struct Expectation
{
    ModalKind Kind;
    std::function<void(HWND)> Script;
};

// The front is the next one due. RunScript compares the front alone, so windows must come in the
// order stated.
std::deque<Expectation> g_expected;
// While a script runs: how many of the expectations at the front it has stated.
std::optional<size_t> g_statedByScript;
// Windows noted at their creation and not yet handed to a script, the newest last.
std::vector<HWND> g_unhandled;
// The top popup menu. While it exists, further menu windows are taken for its submenus and are not
// noted.
WindowRef g_openMenu;
UINT_PTR g_timer = 0;
// Not null while a CancelUnexpectedModals lives. This pointer and the two below lead into that
// object's members.
int* g_cancelledQuietly = nullptr;
std::vector<std::wstring>* g_cancelledTexts = nullptr;
const std::function<void(HWND)>* g_answerUnexpected = nullptr;

ModalKind KindOf(HWND window)
{
    return static_cast<ModalKind>(GetClassLongPtrW(window, GCW_ATOM));
}

std::wstring AllText(HWND dialog)
{
    // A caption "Save" with the labels "A" and "B" gives "Save: A B".
    std::wstring text = WindowRef(dialog).Text() + L':';
    for (const WindowRef label : FindChildren(dialog, L"Static"))
        text += L' ' + label.Text();
    return text;
}

void PostKey(HWND menu, int key)
{
    // Posted, not sent: the menu's own loop has to take the key from the queue, which it does
    // after the script has returned.
    PostMessageW(menu, WM_KEYDOWN, key, 0);
}

void Dismiss(HWND window)
{
    if (KindOf(window) == ModalKind::Menu)
    {
        // Behind the keys of a choice, if one was made. Left over, it goes to a window that is gone.
        PostKey(window, VK_ESCAPE);
        return;
    }
    // The dialog gets its own Cancel handling first. EndDialog is for one that is still open after
    // that; a dialog that the script has ended is hidden and skips both.
    if (IsWindowVisible(window))
        SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    if (IsWindowVisible(window))
        EndDialog(window, IDCANCEL);
}

void Answer(HWND window)
{
    try
    {
        (*g_answerUnexpected)(window);
    }
    catch (...)
    {
        // Caught here, because the exception would otherwise leave OnTimer and pass through the
        // system's code that called it.
        ADD_FAILURE() << "The answer threw: " << ToUtf8(DescribeCurrentException());
    }
}

void RunScript(HWND window)
{
    // A window of the wrong kind leaves the queue as it is, so the expectation goes on waiting. On
    // both ways out of this block OnTimer still dismisses the window.
    if (g_expected.empty() || g_expected.front().Kind != KindOf(window))
    {
        if (g_cancelledQuietly)
        {
            ++*g_cancelledQuietly;
            if (g_cancelledTexts)
                g_cancelledTexts->push_back(AllText(window));
            if (g_answerUnexpected)
                Answer(window);
            return;
        }
        ADD_FAILURE() << "Unexpected "
                      << (KindOf(window) == ModalKind::Menu ? "menu" : "dialog " + ToUtf8(AllText(window)));
        return;
    }
    // Taken out of the queue before it runs, because the script may state expectations itself, and
    // those go in at the front.
    const auto script = std::move(g_expected.front().Script);
    g_expected.pop_front();
    // An outer script is still running and this window uses up one that it stated. With A and B
    // stated the count is 2; when A opens it drops to 1, so a later C goes in behind B. An empty
    // optional compares as less than 0 and is left alone.
    if (g_statedByScript > 0u)
        --*g_statedByScript;

    const ScopedValue nested(g_statedByScript, 0);
    try
    {
        script(window);
    }
    catch (...)
    {
        ADD_FAILURE() << "The script threw: " << ToUtf8(DescribeCurrentException());
    }
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // The test's own machinery is not what a fault switch tries.
    const QVPlatform::FaultsPaused harness;
    // A window may be destroyed before its turn comes, for instance when its creation fails.
    std::erase_if(g_unhandled, std::not_fn(IsWindow));
    if (g_unhandled.empty())
    {
        KillTimer(nullptr, std::exchange(g_timer, 0));
        return;
    }
    // The newest comes first: a dialog may show a message before it appears itself.
    const HWND window = g_unhandled.back();
    // Still being built. The timer keeps running and looks again at the next tick.
    if (!IsWindowVisible(window))
        return;
    // Removed before the script runs, because the script may open another modal window, whose loop
    // calls this function again.
    g_unhandled.pop_back();
    RunScript(window);
    Dismiss(window);
}

LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    const QVPlatform::FaultsPaused harness;
    const WindowRef window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && !(reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->style & WS_CHILD))
    {
        // Nothing more than a note can be made here: the window is not finished, so its script has
        // to wait for the timer.
        const bool isTopMenu = KindOf(window) == ModalKind::Menu && !g_openMenu.Exists();
        if (isTopMenu)
            g_openMenu = window;
        if (isTopMenu || KindOf(window) == ModalKind::Dialog)
        {
            g_unhandled.push_back(window);
            // With the id of a running timer this restarts it; with 0 it makes a new one.
            g_timer = SetTimer(nullptr, g_timer, USER_TIMER_MINIMUM, OnTimer);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void Expect(ModalKind kind, std::function<void(HWND)> script)
{
    // With X and Y waiting, a script that states A and then B gets A, B, X, Y. Outside a script
    // the new one goes to the end. The limit below matters when a script has emptied the queue
    // with ForgetModalExpectations and its count is still above 0.
    const size_t place = g_statedByScript ? (*g_statedByScript)++ : g_expected.size();
    g_expected.insert(g_expected.begin() + std::min(place, g_expected.size()), {kind, std::move(script)});
}

bool IsSeparator(HMENU menu, int position)
{
    // For an item with a submenu, GetMenuState puts the number of its items in the high byte.
    // Eight items give 0x800, the value of MF_SEPARATOR, so submenus are ruled out first.
    return !GetSubMenu(menu, position) && (GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR);
}

// Posts the keys that walk to the command and press it.
void WalkTo(HWND window, HMENU menu, UINT command)
{
    // Starts from the first item, whatever was selected. For the third of three items with a
    // separator between them, Home, one Down and Enter are posted, because the arrow keys pass
    // over separators.
    PostKey(window, VK_HOME);
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
    {
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu ? GetMenuState(submenu, command, MF_BYCOMMAND) != UINT_MAX
                    : GetMenuItemID(menu, position) == command)
        {
            PostMessageW(window, WM_CHAR, L'\r', 0);
            // The keys still go to the same window: the loop of the top menu handles them for its
            // submenus too.
            if (submenu)
                WalkTo(window, submenu, command);
            return;
        }
        if (!IsSeparator(menu, position))
            PostKey(window, VK_DOWN);
    }
}

bool IsComboBox(WindowRef item)
{
    COMBOBOXINFO info{sizeof info};
    return GetComboBoxInfo(item, &info);
}

ItemListRef AsList(WindowRef item)
{
    if (IsComboBox(item))
        return ComboBoxRef(item);
    return ListBoxRef(item);
}

void Notify(WindowRef item, int code)
{
    // Carries the control's id in the low word and the code in the high word, as the control's own
    // notification does.
    item.Parent().Send(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(item), code), item.Handle());
}
}

WindowRef OpenDialog::UsableItem(int id) const
{
    const WindowRef item = Item(id);
    // A missing item is a null handle, which is not visible, so it ends here too. RunScript turns
    // the exception into a test failure.
    if (!IsWindowVisible(item) || !item.IsEnabled())
        throw HResultError(E_FAIL, FormatText(L"Item %d is missing, hidden or disabled.", id));
    return item;
}

std::vector<std::wstring> OpenDialog::ItemTexts(int id) const
{
    return AsList(Item(id)).ItemTexts();
}

void OpenDialog::Click(int id) const
{
    // Sent, so it returns after the click has been handled, including whatever modal window it
    // opens. Expectations for that window must be stated before.
    UsableItem(id).Send(BM_CLICK);
}

void OpenDialog::Type(int id, std::wstring_view text) const
{
    const WindowRef item = UsableItem(id);
    // An editable combo box keeps its text in an Edit child; a plain edit field has none and is
    // used itself.
    const WindowRef inner = FindChild(item, L"Edit");
    const EditRef edit(inner ? inner : item);
    edit.Focus();
    edit.SelectAll();
    edit.ReplaceSelection(text);
}

void OpenDialog::Choose(int id, int index) const
{
    const ItemListRef list = AsList(UsableItem(id));
    // A failed assertion returns from this function alone; the script goes on.
    ASSERT_TRUE(index >= 0 && index < list.Count()) << "List " << id << " has no such item.";
    if (!IsComboBox(list) && (list.Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)))
    {
        // A list with multiple selection has what was selected cleared first, so that one item
        // remains.
        ListBoxRef(list).SetSelected(ItemListRef::kNone, false);
        ListBoxRef(list).SetSelected(index, true);
    }
    else
        list.Select(index);
    if (IsComboBox(list))
        Notify(list, CBN_SELENDOK);
    Notify(list, IsComboBox(list) ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void OpenDialog::Choose(int id, std::wstring_view text) const
{
    Choose(id, AsList(Item(id)).Find(text));
}

std::vector<std::wstring> OpenMenu::ItemTexts() const
{
    std::vector<std::wstring> texts;
    for (int position = 0; position < GetMenuItemCount(Menu()); ++position)
    {
        // Without a buffer the call answers the length. The second call is given one more for the
        // terminator, which falls on the string's own.
        std::wstring text(GetMenuStringW(Menu(), position, nullptr, 0, MF_BYPOSITION), L'\0');
        GetMenuStringW(Menu(), position, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION);
        texts.push_back(IsSeparator(Menu(), position) ? L"-" : text);
    }
    return texts;
}

void OpenMenu::Choose(UINT command) const
{
    ASSERT_TRUE(CanChoose(command)) << "Menu command " << command << " is missing or disabled.";
    WalkTo(Handle(), Menu(), command);
}

void ExpectDialog(std::function<void(OpenDialog)> script)
{
    Expect(ModalKind::Dialog, std::move(script));
}

void ExpectMessageBox(std::wstring textPart, int answer)
{
    ExpectDialog([=](OpenDialog box) {
        const std::wstring text = AllText(box);
        // A wrong text is recorded and the box is answered all the same, so that the test goes on.
        EXPECT_NE(text.find(textPart), text.npos) << ToUtf8(text) << " lacks " << ToUtf8(textPart);
        // The only button of a box may have either id.
        box.Click(answer == IDOK && !IsWindowVisible(box.Item(IDOK)) ? IDCANCEL : answer);
    });
}

void ExpectFileDialog(std::wstring path)
{
    ExpectDialog([=](OpenDialog dialog) {
        // Left open on purpose: Dismiss then cancels it.
        if (path.empty())
            return;
        dialog.Type(IsWindowVisible(dialog.Item(cmb13)) ? cmb13 : edt1, path);
        dialog.Click(IDOK);
    });
}

void ExpectMenu(std::function<void(OpenMenu)> script)
{
    Expect(ModalKind::Menu, std::move(script));
}

void ExpectMenuChoice(UINT command)
{
    ExpectMenu([command](OpenMenu menu) { menu.Choose(command); });
}

size_t ForgetModalExpectations()
{
    return std::exchange(g_expected, {}).size();
}

CancelUnexpectedModals::CancelUnexpectedModals(bool keepTexts)
{
    // One object at a time: there is a single set of pointers, and the destructor sets them to
    // null instead of restoring earlier ones.
    g_cancelledQuietly = &m_cancelled;
    g_cancelledTexts = keepTexts ? &m_texts : nullptr;
}

CancelUnexpectedModals::CancelUnexpectedModals(std::function<void(HWND)> answer) : m_answer(std::move(answer))
{
    g_cancelledQuietly = &m_cancelled;
    g_answerUnexpected = &m_answer;
}

CancelUnexpectedModals::~CancelUnexpectedModals()
{
    g_cancelledQuietly = nullptr;
    g_cancelledTexts = nullptr;
    g_answerUnexpected = nullptr;
}

void WatchModalWindows()
{
    // Room for the windows that come at once, made before any test counts heap blocks: otherwise the first dialog of a
    // fault loop would seem to keep the block that this list grows into.
    constexpr size_t kWindowsAtOnce = 16;
    g_unhandled.reserve(kWindowsAtOnce);
    SetWindowsHookExW(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId());
}

void VerifyModalExpectations()
{
    // Emptying the queue keeps what is left over from matching a window of the next test.
    EXPECT_EQ(std::exchange(g_expected, {}).size(), 0u) << "An expected dialog, message box or menu never came.";
}
}
