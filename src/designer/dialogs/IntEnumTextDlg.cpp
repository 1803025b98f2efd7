// The dialog that gives whole numbers their display texts.
#include "designer/dialogs/FormatDialogs.h"

#include <limits>

#include "platform/Handles.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/format/IntEnumTextMap.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
namespace
{
// Edits a map from whole numbers to texts, with the list box as the working copy: a row keeps its
// text as item text and its number as item data. Add, Modify and Remove change the rows alone, and
// SelectEntry copies the selected row back into the two edits. The map is rewritten from the rows
// in OnOk, so a cancelled dialog leaves it untouched. EditIntEnumTexts wraps this: it parses a
// format into a map, runs the dialog on it and turns the map back into text.
class CIntEnumTextDlg final : public CQVDialog
{
public:
    explicit CIntEnumTextDlg(CIntEnumTextMap& map) : CQVDialog(IDD_INT_ENUM_TEXT, IDS_ENUM_TEXT_CAPTION), m_map(map) {}

private:
    void OnInitDialog() override;
    void OnOk() override;
    MessageResult OnMessage(const Message& message) override;

    ListBoxRef Entries() const { return List(IDC_ENUM_ENTRIES); }
    int ValueAt(int index) const { return static_cast<int>(Entries().ItemData(index)); }
    void SelectEntry(int index) const;
    // Puts what the edits hold in the place of an entry, or at the end for kNone.
    void StoreEntry(int index) const;
    void RemoveEntry() const;
    void DrawEntry(const DRAWITEMSTRUCT& item) const;

    // Held by reference, so the map has to outlive the dialog.
    CIntEnumTextMap& m_map;
};

void CIntEnumTextDlg::OnInitDialog()
{
    SetLabels({{IDC_ENUM_ENTRIES_LABEL, IDS_ITEMS_LABEL},
               {IDC_ENUM_VALUE_LABEL, IDS_INTEGER_VALUE_LABEL},
               {IDC_ENUM_TEXT_LABEL, IDS_DISPLAY_TEXT_LABEL},
               {IDC_ENUM_ADD, IDS_ADD},
               {IDC_ENUM_MODIFY, IDS_MODIFY_BUTTON},
               {IDC_ENUM_REMOVE, IDS_REMOVE}});
    for (const auto& [value, text] : m_map)
        Entries().Add(text, value);
    SelectEntry(m_map.empty() ? ListBoxRef::kNone : 0);

    OnCommand(IDC_ENUM_ENTRIES, LBN_SELCHANGE, [this] { SelectEntry(Entries().Selection()); });
    OnClick(IDC_ENUM_ADD, [this] { StoreEntry(ListBoxRef::kNone); });
    OnClick(IDC_ENUM_MODIFY, [this] { StoreEntry(Entries().Selection()); });
    OnClick(IDC_ENUM_REMOVE, [this] { RemoveEntry(); });
}

void CIntEnumTextDlg::OnOk()
{
    // Clearing first is what drops removed rows. When two rows hold the same number the later one
    // wins: 1 "a" followed by 1 "b" ends as 1 "b".
    m_map.clear();
    for (int index = 0; index < Entries().Count(); ++index)
        m_map[ValueAt(index)] = Entries().ItemText(index);
    End(IDOK);
}

MessageResult CIntEnumTextDlg::OnMessage(const Message& message)
{
    if (message.Id != WM_DRAWITEM || message.WParam != IDC_ENUM_ENTRIES)
        return {};
    DrawEntry(message.As<DRAWITEMSTRUCT>());
    return TRUE;
}

void CIntEnumTextDlg::SelectEntry(int index) const
{
    Entries().Select(index);
    // Without a selection there is no item data to read, so the number edit is emptied.
    SetItemText(IDC_ENUM_VALUE, index == ListBoxRef::kNone ? std::wstring() : std::to_wstring(ValueAt(index)));
    SetItemText(IDC_ENUM_TEXT, Entries().ItemText(index));
}

void CIntEnumTextDlg::StoreEntry(int index) const
{
    const std::optional<int> value = ItemInt(IDC_ENUM_VALUE);
    // Tested before the old row is removed, so a Modify without a readable number cannot lose it.
    if (!value)
        return;
    // Add inserts at Count, which is the end. Modify takes the old row out first, so the new one
    // lands on the same index. Modify without a selected row passes kNone and therefore adds.
    if (index == ListBoxRef::kNone)
        index = Entries().Count();
    else
        Entries().Remove(index);
    SelectEntry(Entries().Insert(index, ItemText(IDC_ENUM_TEXT), *value));
}

void CIntEnumTextDlg::RemoveEntry() const
{
    const int index = Entries().Selection();
    if (index == ListBoxRef::kNone)
        return;
    Entries().Remove(index);
    // The row that moves up into the gap is selected, or the new last one: removing index 2 of 3
    // rows gives min(2, 1) = 1. Removing the only row gives min(0, -1) = -1, which has to equal
    // kNone.
    SelectEntry(std::min(index, Entries().Count() - 1));
}

// The value column holds the widest whole number with a margin on either side, and is never narrower than at first.
int ValueColumnWidth(HDC dc)
{
    constexpr int kNarrowest = 60;
    constexpr int kMargin = 4;
    // The smallest int is the longest to write, with a minus sign and ten digits. It is measured
    // in the font that the device context holds at the call.
    const std::wstring widest = std::to_wstring(std::numeric_limits<int>::min());
    SIZE extent{};
    GetTextExtentPoint32W(dc, widest.c_str(), static_cast<int>(widest.size()), &extent);
    return std::max<int>(ScaleToScreen(kNarrowest), extent.cx + 2 * ScaleToScreen(kMargin));
}

void CIntEnumTextDlg::DrawEntry(const DRAWITEMSTRUCT& item) const
{
    constexpr int kTextGap = 2;
    // Without DT_NOPREFIX an ampersand in a text would vanish and underline the next character.
    constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const auto index = static_cast<int>(item.itemID);
    // Windows sends the item id -1 when an empty list box gets the focus, and there is no row to
    // read then.
    if (index == ListBoxRef::kNone)
        return;

    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const int ink = selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    const RECT& row = item.rcItem;
    RECT value = RectAt(row.left, row.top, ValueColumnWidth(item.hDC), RectHeight(row));
    RECT text{value.right + ScaleToScreen(kTextGap), row.top, row.right, row.bottom};
    const RECT divider = RectAt(value.right, row.top, 1, RectHeight(row));

    const SaveDCScope state(item.hDC);
    FillRect(item.hDC, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    FillRect(item.hDC, &divider, GetSysColorBrush(ink));
    // An opaque background would paint boxes in the old background colour over the row just
    // filled.
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(ink));
    DrawTextW(item.hDC, std::to_wstring(ValueAt(index)).c_str(), -1, &value, kOneLine | DT_CENTER);
    DrawTextW(item.hDC, Entries().ItemText(index).c_str(), -1, &text, kOneLine);
}
}

std::optional<std::wstring> EditIntEnumTexts(const std::wstring& format)
{
    CIntEnumTextMap map = ParseIntEnumTextMap(format);
    // No value means cancelled, which a caller can tell from an OK that left an empty text.
    return CIntEnumTextDlg(map).DoModal() == IDOK ? std::optional(IntEnumTextMapToText(map)) : std::nullopt;
}
}
