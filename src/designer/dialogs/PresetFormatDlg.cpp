// The format's edit and the presets follow one another.
#include "designer/dialogs/PresetFormatDlg.h"

#include "platform/ScopeExit.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Dialogs.h"

namespace QVDesign
{
std::optional<std::wstring> CPresetFormatDlg::Run()
{
    return DoModal() == IDOK ? std::optional(GetFormatText()) : std::nullopt;
}

void CPresetFormatDlg::InitFormat(std::vector<PresetKind> kinds)
{
    m_kinds = std::move(kinds);
    SetLabels({{IDC_FORMAT_SAMPLE_GROUP, IDS_SAMPLE_LABEL}});
    if (m_kinds.size() > 1)
    {
        SetLabels({{IDC_FORMAT_KINDS_LABEL, IDS_TYPE_LABEL}});
        for (const PresetKind& kind : m_kinds)
            List(IDC_FORMAT_KINDS).Add(kind.Name);
        List(IDC_FORMAT_KINDS).Select(0);
        OnCommand(IDC_FORMAT_KINDS, LBN_SELCHANGE, [this] { ListPresets(List(IDC_FORMAT_KINDS).Selection()); });
    }
    ListPresets(0);

    OnCommand(IDC_FORMAT_PRESETS, LBN_SELCHANGE, [this] {
        if (List(IDC_FORMAT_PRESETS).Selection() == ListBoxRef::kNone)
            return;
        Parse(List(IDC_FORMAT_PRESETS).SelectedText());
        WriteFormatText();
        ShowFormat();
    });
    OnTyped(IDC_FORMAT_TEXT, [this] {
        Parse(ItemText(IDC_FORMAT_TEXT));
        ShowFormat();
    });
    WriteFormatText();
    ShowFormat();
}

void CPresetFormatDlg::ListPresets(int kind)
{
    const ListBoxRef list = List(IDC_FORMAT_PRESETS);
    list.Clear();
    for (const std::wstring& preset : m_kinds[std::max(kind, 0)].Presets)
        list.Add(preset);
}

void CPresetFormatDlg::WriteFormatText()
{
    WriteItem(IDC_FORMAT_TEXT, GetFormatText());
}

void CPresetFormatDlg::OnTyped(int editId, std::function<void()> handler)
{
    OnCommand(editId, EN_CHANGE, [this, handler] {
        if (!m_writing)
            handler();
    });
}

void CPresetFormatDlg::WriteItem(int editId, const std::wstring& text)
{
    // Writing would move the caret, also in the edit in which the user is typing that very text.
    if (ItemText(editId) == text)
        return;
    const ScopedValue writing(m_writing, true);
    SetItemText(editId, text);
}
}
