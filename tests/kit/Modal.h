// Drives what blocks the thread: dialogs, message boxes and popup menus. State what you expect, in order, and then
// do what opens it. One that nobody expected is dismissed and fails the test; so does one that never comes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window/Controls.h"

namespace QVTest
{
using namespace QVPlatform;

// An open dialog. The operations notify it as a user's would, and fail on a missing, hidden or disabled item.
class OpenDialog : public WindowRef
{
public:
    using WindowRef::WindowRef;

    WindowRef Item(int id) const { return GetDlgItem(Handle(), id); }
    std::wstring ItemText(int id) const { return Item(id).Text(); }
    bool IsChecked(int id) const { return ButtonRef(Item(id)).IsChecked(); }
    // Of a list box or a combo box.
    std::vector<std::wstring> ItemTexts(int id) const;

    void Click(int id) const;
    // Replaces the text of an edit field or an editable combo box.
    void Type(int id, std::wstring_view text) const;
    // Selects an item of a list box or a combo box.
    void Choose(int id, int index) const;
    void Choose(int id, std::wstring_view text) const;

    // Whether the dialog has been ended.
    bool IsClosed() const { return !IsWindowVisible(Handle()); }

private:
    WindowRef UsableItem(int id) const;
};

// An open popup menu. Commands are looked for in its submenus too.
class OpenMenu : public WindowRef
{
public:
    using WindowRef::WindowRef;

    HMENU Menu() const { return reinterpret_cast<HMENU>(Send(MN_GETHMENU)); }
    // The top level, with "-" for a separator.
    std::vector<std::wstring> ItemTexts() const;
    bool Has(UINT command) const { return State(command) != kMissing; }
    bool CanChoose(UINT command) const { return Has(command) && !(State(command) & (MF_GRAYED | MF_DISABLED)); }
    bool IsChecked(UINT command) const { return Has(command) && (State(command) & MF_CHECKED); }

    // Takes effect when the script has returned.
    void Choose(UINT command) const;

private:
    static constexpr UINT kMissing = UINT_MAX;
    UINT State(UINT command) const { return GetMenuState(Menu(), command, MF_BYCOMMAND); }
};

// A dialog or menu that its script leaves open is cancelled. A script may state further expectations for what it
// opens itself; those go ahead of the ones that are already waiting.
void ExpectDialog(std::function<void(OpenDialog)> script);
void ExpectMessageBox(std::wstring textPart, int answer = IDOK);
// The system's open or save dialog; an empty path cancels it.
void ExpectFileDialog(std::wstring path);
void ExpectMenu(std::function<void(OpenMenu)> script);
void ExpectMenuChoice(UINT command);
// Forgets the expectations that are still waiting and answers how many there were, for an operation that may fail
// before it opens what it was expected to.
size_t ForgetModalExpectations();

// While it lives, one that nobody expected is cancelled without failing the test, as a random series needs.
class [[nodiscard]] CancelUnexpectedModals
{
public:
    // Told to, it keeps what each said.
    explicit CancelUnexpectedModals(bool keepTexts = false);
    // Each is given to `answer` first, as a user answers it; what it leaves open is cancelled.
    explicit CancelUnexpectedModals(std::function<void(HWND)> answer);
    CancelUnexpectedModals(const CancelUnexpectedModals&) = delete;
    CancelUnexpectedModals& operator=(const CancelUnexpectedModals&) = delete;
    ~CancelUnexpectedModals();

    int Cancelled() const { return m_cancelled; }
    // The caption and the labels of each, in the order they came.
    const std::vector<std::wstring>& Texts() const { return m_texts; }

private:
    int m_cancelled = 0;
    std::vector<std::wstring> m_texts;
    std::function<void(HWND)> m_answer;
};

// For the test program's entry point.
void WatchModalWindows();
void VerifyModalExpectations();
}
