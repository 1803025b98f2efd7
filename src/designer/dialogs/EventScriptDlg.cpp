// The dialog that edits one script of one object.
#include "designer/dialogs/EditingDialogs.h"
#include "designer/dialogs/ScriptEdit.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "resources/dialogs/Editing.h"
#include "resources/icons/Icons.h"
#include "resources/strings/Dialogs.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/IconToolbar.h"
#include "support/ui/QVDialog.h"
#include "support/util/Conversions.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// At 96 pixels per inch.
constexpr int kMargin = 12;
// Separates OK from Cancel, and the editor from the row of buttons.
constexpr int kGap = 8;

// The tip string of a button is also its command number: OnInitDialog binds the clicks by the same
// IDS_TIP ids. A button added here needs a matching OnClick there.
constexpr ToolbarButton kButtons[] = {
    {IDS_TIP_INSERT_REPORT_VARIABLE, IDB_INSERT_REPORT_VARIABLE},
    {IDS_TIP_INSERT_SENDER_VARIABLE, IDB_INSERT_SENDER_VARIABLE},
    {},
    {IDS_TIP_DECREASE_INDENT, IDB_DECREASE_INDENT},
    {IDS_TIP_INCREASE_INDENT, IDB_INCREASE_INDENT},
};

class CEventScriptDlg final : public CQVDialog
{
public:
    // Event "Click" of an object with type name "Label" and name "Label1", under a dialog caption
    // "Script", gives "Script - Click[Label](Label1)".
    CEventScriptDlg(const CDSObject& object, const std::wstring& script, UINT eventNameId)
        : CQVDialog(IDD_EVENT_SCRIPT),
          m_designer(object.Designer()),
          m_script(script),
          m_caption(FormatText(L"%s - %s[%s](%s)", LoadResString(IDS_EVENT_SCRIPT_CAPTION), LoadResString(eventNameId),
                               object.GetTypeDisplayName(), object.GetQualifiedName()))
    {
    }

    // Stays none unless OnOk finds the text modified, which is how the caller tells a new script
    // from an untouched one.
    std::optional<std::wstring> Result;

private:
    void OnInitDialog() override;
    void OnSize(int width, int height) override;
    void OnOk() override;
    void OnCancel() override { CancelOrSave(Edit(IDC_SCRIPT_TEXT).IsModified()); }
    MessageResult OnMessage(const Message& message) override
    {
        // Zero marks a tip request as answered; the empty result leaves any other message to be
        // handled elsewhere.
        return AnswerToolbarTip(message) ? MessageResult(0) : MessageResult();
    }

    void OnBrowse() const;

    DesignSite& m_designer;
    const std::wstring m_script;
    const std::wstring m_caption;
    IconToolbar m_toolbar;
    ScriptEdit m_editor;
};

void CEventScriptDlg::OnInitDialog()
{
    // OnSize takes the top of the editor from the lower edge of this toolbar.
    m_toolbar.Create(Handle(), kButtons, IDC_SCRIPT_TOOLBAR);
    m_toolbar.Show();
    SetText(m_caption);
    SetLabels({{IDC_SCRIPT_BROWSE, IDS_BROWSE_SCRIPTS_BUTTON}});
    m_editor.Attach(Item(IDC_SCRIPT_TEXT), Item(IDC_SCRIPT_GUTTER));
    // A Windows edit field breaks lines at CR LF, so a script "a\nb" is shown as "a\r\nb"; with a
    // bare LF it would run on in one line.
    SetItemText(IDC_SCRIPT_TEXT, ConvertLfToCrLf(m_script));

    OnClick(IDS_TIP_INSERT_REPORT_VARIABLE, [this] { m_editor.InsertAtCaret(L"Report"); });
    OnClick(IDS_TIP_INSERT_SENDER_VARIABLE, [this] { m_editor.InsertAtCaret(L"Sender"); });
    OnClick(IDS_TIP_DECREASE_INDENT, [this] { m_editor.DecreaseIndent(); });
    OnClick(IDS_TIP_INCREASE_INDENT, [this] { m_editor.IncreaseIndent(); });
    OnClick(IDC_SCRIPT_BROWSE, [this] { OnBrowse(); });
    // Typing can change the number of lines and scrolling changes which are visible, so both must
    // refresh the line range.
    for (const int code : {EN_CHANGE, EN_VSCROLL})
        OnCommand(IDC_SCRIPT_TEXT, code, [this] { m_editor.UpdateLineRange(); });
}

void CEventScriptDlg::OnSize(int width, int height)
{
    const int margin = ScaleToScreen(kMargin);
    const int gap = ScaleToScreen(kGap);
    // The OK button sets the height of the whole row, and its width also stands for that of Cancel
    // in the sums below.
    const RECT button = Item(IDOK).Bounds();
    const int bottom = height - margin;
    const int top = bottom - RectHeight(button);
    // Moves an item to the given left edge in the button row and keeps its width.
    const auto place = [&](int id, int left) {
        Item(id).SetBounds({left, top, left + RectWidth(Item(id).Bounds()), bottom});
    };
    place(IDC_SCRIPT_BROWSE, margin);
    // With a width of 500, a margin of 12, a gap of 8 and buttons 75 wide, OK spans 330 to 405 and
    // Cancel 413 to 488.
    place(IDOK, width - margin - 2 * RectWidth(button) - gap);
    place(IDCANCEL, width - margin - RectWidth(button));
    m_editor.Place({0, m_toolbar.Bounds().bottom, width, top - gap});
}

void CEventScriptDlg::OnOk()
{
    if (Edit(IDC_SCRIPT_TEXT).IsModified())
        Result = ItemText(IDC_SCRIPT_TEXT);
    End(IDOK);
}

void CEventScriptDlg::OnBrowse() const
{
    // Without a report there is nothing to browse, and the click does nothing.
    if (CDSReport* const report = m_designer.Report())
        ShowBrowseScriptDlg(*report);
}
}

std::optional<std::wstring> EditEventScript(CDSObject& object, const std::wstring& script, UINT eventNameId)
{
    // Declared before the dialog, so it is released after the dialog has been destroyed.
    const DesignerLock lock(object.Designer());
    CEventScriptDlg dialog(object, script, eventNameId);
    dialog.DoModal();
    return dialog.Result;
}
}
