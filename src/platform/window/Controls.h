// Typed views of the standard controls. Like WindowRef they own nothing: make one where it is needed.
#pragma once

#include <vector>

#include "platform/window/WindowRef.h"

namespace QVPlatform
{
// A check box, radio button or push button.
class ButtonRef : public WindowRef
{
public:
    using WindowRef::WindowRef;

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

// An edit field.
class EditRef : public WindowRef
{
public:
    using WindowRef::WindowRef;

    struct Range
    {
        int Start = 0;
        int End = 0;
        bool operator==(const Range&) const = default;
    };

    Range Selection() const;
    void Select(int start, int end) const { Send(EM_SETSEL, start, end); }
    void SelectAll() const { Select(0, -1); }
    // Puts the text in place of the selection, as one step that the user can undo.
    void ReplaceSelection(std::wstring_view text) const;
    void ScrollToCaret() const { Send(EM_SCROLLCARET); }
    // Limits what the user can type; 0 lifts the system's limit of about 32,000 characters.
    void SetLimit(int characters) const { Send(EM_SETLIMITTEXT, characters); }
    void SetReadOnly(bool readOnly) const { Send(EM_SETREADONLY, readOnly); }
    bool IsModified() const { return Send(EM_GETMODIFY) != 0; }
};

// What list boxes and combo boxes share. An index counts from 0; kNone stands for no item.
class ItemListRef : public WindowRef
{
public:
    static constexpr int kNone = -1;

    int Count() const { return static_cast<int>(Send(m_messages->Count)); }
    void Clear() const { Send(m_messages->Clear); }
    // Both answer the index that the item got.
    int Add(std::wstring_view text, LPARAM data = 0) const;
    int Insert(int index, std::wstring_view text, LPARAM data = 0) const;
    void Remove(int index) const { Send(m_messages->Remove, index); }

    // Empty for an index out of range.
    std::wstring ItemText(int index) const;
    std::vector<std::wstring> ItemTexts() const;
    LPARAM ItemData(int index) const { return Send(m_messages->GetData, index); }
    void SetItemData(int index, LPARAM data) const { Send(m_messages->SetData, index, data); }
    // The first item with this text, in any letter case.
    int Find(std::wstring_view text) const;
    int FindData(LPARAM data) const;

    int Selection() const { return static_cast<int>(Send(m_messages->GetSelection)); }
    std::wstring SelectedText() const { return ItemText(Selection()); }
    // Selects an item without notifying the parent.
    void Select(int index) const { Send(m_messages->SetSelection, index); }

protected:
    struct Messages
    {
        UINT Count, Clear, Add, Insert, Remove, TextLength, Text, GetData, SetData, Find, GetSelection, SetSelection;
    };

    ItemListRef(HWND handle, const Messages& messages) : WindowRef(handle), m_messages(&messages) {}

private:
    int WithData(LRESULT index, LPARAM data) const;

    const Messages* m_messages;
};

class ListBoxRef : public ItemListRef
{
public:
    ListBoxRef(HWND handle = nullptr) : ItemListRef(handle, kMessages) {}

    // For a list with multiple selection.
    std::vector<int> SelectedItems() const;
    void SetSelected(int index, bool selected) const { Send(LB_SETSEL, selected, index); }

private:
    static constexpr Messages kMessages{LB_GETCOUNT,     LB_RESETCONTENT,    LB_ADDSTRING, LB_INSERTSTRING,
                                        LB_DELETESTRING, LB_GETTEXTLEN,      LB_GETTEXT,   LB_GETITEMDATA,
                                        LB_SETITEMDATA,  LB_FINDSTRINGEXACT, LB_GETCURSEL, LB_SETCURSEL};
};

class ComboBoxRef : public ItemListRef
{
public:
    ComboBoxRef(HWND handle = nullptr) : ItemListRef(handle, kMessages) {}

private:
    static constexpr Messages kMessages{CB_GETCOUNT,     CB_RESETCONTENT,    CB_ADDSTRING, CB_INSERTSTRING,
                                        CB_DELETESTRING, CB_GETLBTEXTLEN,    CB_GETLBTEXT, CB_GETITEMDATA,
                                        CB_SETITEMDATA,  CB_FINDSTRINGEXACT, CB_GETCURSEL, CB_SETCURSEL};
};
}
