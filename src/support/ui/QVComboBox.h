// The designer's own combo box: an edit field with a drop button and a list in a popup. Unlike the system's it fits
// a row of any height, so it can lie over a property's value or over a report object.
#pragma once

#include <string>
#include <string_view>

#include "platform/window/Controls.h"
#include "platform/window/Window.h"

namespace ZERudov
{
// The options of CQVComboBox::Create.
inline constexpr UINT kComboReadOnly = 1;
inline constexpr UINT kComboSorted = 2;
inline constexpr UINT kComboOwnerDrawn = 4;
inline constexpr UINT kComboClientEdge = 8;
inline constexpr UINT kComboFirstItemRepeats = 16; // Choosing item 0 counts as a change even when it is current.

// Every hook may destroy the window or delete the object.
class CQVComboBox : public Window
{
public:
    static constexpr int kNone = ItemListRef::kNone;
    // The strip at the right end that the text leaves free for the drop button: 20 pixels at 96 pixels per inch.
    static int ButtonStripWidth();

    CQVComboBox();
    ~CQVComboBox() override;

    // The combo is created hidden and without a size; the caller gives it a font and places it.
    void Create(HWND parent, UINT options = 0);

    // Answers the index that the item got.
    int AddString(std::wstring_view text, LPARAM data = 0);
    // For the count, the texts and the data of the items.
    ListBoxRef List() const { return m_list.Handle(); }
    // The first item that equals the text, letter case included.
    int FindStringExact(std::wstring_view text) const;

    // The selected item, or else the one that equals the edit text.
    int GetCurSel() const;
    // Clamps the index and shows the item's text. It does not call OnSelChanged.
    void SetCurSel(int index);
    // Shows the text, and selects its item if it has one.
    void SelectText(std::wstring_view text);
    // Steps to the next item, or from the last to the first, as the user would.
    void SelectNext();

    bool IsDroppedDown() const { return m_popup.Exists() && m_popup.IsShown(); }
    void ToggleDropDown();

protected:
    MessageResult OnMessage(const Message& message) override;

    // The focus has left the combo while its list was closed.
    virtual void OnLoseFocus() {}
    virtual void OnDrawListItem(const DRAWITEMSTRUCT&) {}
    // The user has chosen another item.
    virtual void OnSelChanged() {}
    virtual void OnReturnKey() {}

    EditRef Edit() const { return Handle(); }
    // Makes room for what an owner-drawn list shows beside the texts that have been added.
    void WidenList(int pixels) { m_widestItem += pixels; }

private:
    class CListBoxContainWnd : public Window
    {
    public:
        explicit CListBoxContainWnd(CQVComboBox& combo);

    private:
        MessageResult OnMessage(const Message& message) override;

        CQVComboBox& m_combo;
    };

    class CQVListBox : public Window
    {
    public:
        explicit CQVListBox(CQVComboBox& combo);

    private:
        MessageResult OnMessage(const Message& message) override;

        CQVComboBox& m_combo;
    };

    MessageResult OnKeyDown(WPARAM key);
    MessageResult OnMouseMessage(const Message& message);
    void OnButtonUp(const Message& message);
    void OnKillFocus(HWND newFocus);
    void StepSelection(int step);

    RECT ButtonRect() const;
    bool IsOnButton(POINT point) const;
    void DrawButton() const;
    void SetTextRect() const;

    RECT PopupRect() const;
    void DropDown();
    void CloseUp(bool accept);

    UINT m_options = 0;
    int m_selection = kNone;
    int m_widestItem = 0;
    bool m_buttonPressed = false;
    CListBoxContainWnd m_popup;
    CQVListBox m_list;
};
}
