// The dialog for a plain text of several lines.
#include "designer/dialogs/FormatDialogs.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"
#include "support/util/Conversions.h"

namespace QVDesign
{
namespace
{
// Shows a text in an edit field and hands back what the user made of it. EditTextInDialog runs the
// dialog modally and returns Result, which OnOk fills when the field was modified or when
// AnswersUnchangedText asks for an answer in any case. Otherwise Result stays empty, which differs
// from a text that the user has emptied.
class CTextLoadDlg final : public CQVDialog
{
public:
    explicit CTextLoadDlg(const std::wstring& text) : CQVDialog(IDD_TEXT_LOAD, IDS_EDIT_TEXT_CAPTION), m_text(text) {}

    bool AnswersUnchangedText = false;
    std::optional<std::wstring> Result;

private:
    void OnInitDialog() override
    {
        Edit(IDC_PLAIN_TEXT).SetLimit(0);
        // A Windows edit control breaks lines at CR LF, so a bare LF has to be converted first.
        SetItemText(IDC_PLAIN_TEXT, ConvertLfToCrLf(m_text));
        AnchorItems({IDC_PLAIN_TEXT}, Anchors::Fill);
        AnchorItems({IDOK, IDCANCEL}, Anchors::BottomRight);
    }

    void OnOk() override
    {
        if (AnswersUnchangedText || Edit(IDC_PLAIN_TEXT).IsModified())
            Result = ItemText(IDC_PLAIN_TEXT);
        End(IDOK);
    }

    void OnCancel() override { CancelOrSave(Edit(IDC_PLAIN_TEXT).IsModified()); }

    const std::wstring m_text;
};
}

std::optional<std::wstring> EditTextInDialog(const std::wstring& text, bool evenUnchanged)
{
    CTextLoadDlg dialog(text);
    dialog.AnswersUnchangedText = evenUnchanged;
    dialog.DoModal();
    return dialog.Result;
}
}
