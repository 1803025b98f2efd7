// The operations of the standard controls that take more than one message.
#include "platform/window/Controls.h"

#include <algorithm>

namespace QVPlatform
{
EditRef::Range EditRef::Selection() const
{
    DWORD start = 0;
    DWORD end = 0;
    Send(EM_GETSEL, &start, &end);
    return {static_cast<int>(start), static_cast<int>(end)};
}

void EditRef::ReplaceSelection(std::wstring_view text) const
{
    Send(EM_REPLACESEL, TRUE, std::wstring(text).c_str());
}

int ItemListRef::Add(std::wstring_view text, LPARAM data) const
{
    return WithData(Send(m_messages->Add, 0, std::wstring(text).c_str()), data);
}

int ItemListRef::Insert(int index, std::wstring_view text, LPARAM data) const
{
    return WithData(Send(m_messages->Insert, index, std::wstring(text).c_str()), data);
}

int ItemListRef::WithData(LRESULT index, LPARAM data) const
{
    if (index < 0)
        return kNone;
    SetItemData(static_cast<int>(index), data);
    return static_cast<int>(index);
}

std::wstring ItemListRef::ItemText(int index) const
{
    const LRESULT length = index < 0 ? 0 : Send(m_messages->TextLength, index);
    if (length <= 0)
        return {};
    std::wstring text(length, L'\0');
    text.resize(std::max<LRESULT>(Send(m_messages->Text, index, text.data()), 0));
    return text;
}

std::vector<std::wstring> ItemListRef::ItemTexts() const
{
    std::vector<std::wstring> texts;
    for (int index = 0, count = Count(); index < count; ++index)
        texts.push_back(ItemText(index));
    return texts;
}

int ItemListRef::Find(std::wstring_view text) const
{
    return static_cast<int>(Send(m_messages->Find, kNone, std::wstring(text).c_str()));
}

int ItemListRef::FindData(LPARAM data) const
{
    for (int index = 0, count = Count(); index < count; ++index)
    {
        if (ItemData(index) == data)
            return index;
    }
    return kNone;
}

std::vector<int> ListBoxRef::SelectedItems() const
{
    std::vector<int> items(std::max<LRESULT>(Send(LB_GETSELCOUNT), 0));
    Send(LB_GETSELITEMS, items.size(), items.data());
    return items;
}
}
