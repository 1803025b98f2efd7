// Three ways to generate, each explained with the word for what is generated.
#include "designer/dialogs/AutoGenOptionDlg.h"

#include "resources/dialogs/DetailGrid.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Lets the user pick one of three options in a modal dialog, which AskAutoGenOption runs and then
// asks for its Result. That result starts as Cancel and changes only in OnOk, so leaving the
// dialog in another way needs no handling. The word for what is generated is loaded once and put
// into the caption, the prompt and the hints.
class CAutoGenOptionDlg final : public CQVDialog
{
public:
    explicit CAutoGenOptionDlg(UINT itemWordId) : CQVDialog(IDD_AUTO_GEN_OPTION), m_itemWord(LoadResString(itemWordId))
    {
    }

    AutoGenOption Result() const { return m_result; }

private:
    // Plain replacement, not formatting: a text may hold the mark several times or not at all.
    std::wstring WithItemWord(UINT stringId) const { return ReplaceAll(LoadResString(stringId), L"%s", m_itemWord); }

    void OnInitDialog() override
    {
        SetText(WithItemWord(IDS_AUTO_GEN_CAPTION));
        SetLabels({{IDC_AUTO_GEN_UPDATE, IDS_AUTO_GEN_UPDATE},
                   {IDC_AUTO_GEN_REGENERATE, IDS_AUTO_GEN_REGENERATE},
                   {IDC_AUTO_GEN_SUPPLEMENT, IDS_AUTO_GEN_SUPPLEMENT}});
        SetItemText(IDC_AUTO_GEN_PROMPT, WithItemWord(IDS_AUTO_GEN_PROMPT));
        SetItemText(IDC_AUTO_GEN_UPDATE_HINT, WithItemWord(IDS_AUTO_GEN_UPDATE_HINT));
        SetItemText(IDC_AUTO_GEN_REGENERATE_HINT, WithItemWord(IDS_AUTO_GEN_REGENERATE_HINT));
        SetItemText(IDC_AUTO_GEN_SUPPLEMENT_HINT, WithItemWord(IDS_AUTO_GEN_SUPPLEMENT_HINT));
        // One option is checked from the start, so pressing OK at once answers Update.
        SetChecked(IDC_AUTO_GEN_UPDATE);
    }

    void OnOk() override
    {
        // Supplement is what remains when neither of the others is checked; a further option would
        // need a test of its own before it.
        m_result = IsChecked(IDC_AUTO_GEN_UPDATE)       ? AutoGenOption::Update
                   : IsChecked(IDC_AUTO_GEN_REGENERATE) ? AutoGenOption::RegenerateAll
                                                        : AutoGenOption::Supplement;
        End(IDOK);
    }

    const std::wstring m_itemWord;
    AutoGenOption m_result = AutoGenOption::Cancel;
};
}

AutoGenOption AskAutoGenOption(UINT itemWordId)
{
    CAutoGenOptionDlg dialog(itemWordId);
    dialog.DoModal();
    return dialog.Result();
}
}
