// The script browser: shows every script of the report, and opens the script dialog for the one that is chosen.
#include "designer/dialogs/EditingDialogs.h"
#include "designer/dialogs/ScriptEdit.h"
#include "designer/window/DesignerWnd.h"
#include "inspector/scripts/ScriptListing.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectMementos.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/ComboDropDown.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
namespace
{
// At 96 pixels per inch.
constexpr int kMargin = 8;
constexpr int kRowMargin = 4;
constexpr int kButtonWidth = 120;

void StoreScript(CDSObject& owner, const ScriptEvent& event, const std::wstring& script)
{
    // Gathers what follows into one undo step, which lasts until the function returns.
    const UndoGroup step(owner.History());
    // Has to come before the assignment, since it records the script that undo brings back.
    PushPropertyMementoFlags(owner, kRefreshRepaint);
    event.ScriptOf(owner) = script;
    owner.Design().NotifyObservers(kEventValuesChanged);
    owner.Select();
}

// The combo box lists the scripts by title, and the edit control below shows them all as one text.
// An index in the combo box is also the index in m_items, whose Start and End are positions in
// that text. CollectScripts therefore renews the items, the list and the text together.
class CBrowseScriptDlg final : public CQVDialog
{
public:
    explicit CBrowseScriptDlg(const CDSReport& report)
        : CQVDialog(IDD_BROWSE_SCRIPT, IDS_SCRIPT_BROWSER_CAPTION), m_designer(report.Owner())
    {
    }

private:
    void OnInitDialog() override;
    void OnSize(int width, int height) override { LayoutControls(width, height); }
    MessageResult OnMessage(const Message& message) override;

    void LayoutControls(int width, int height) const;
    void CollectScripts();
    void OnScriptSelChange() const;
    void OnEditScript();
    void OnEditScriptAtCaret();
    // Takes a copy, because the list is collected anew.
    void EditScriptItem(ScriptItem item);

    // The report is looked up each time: a host that hears of a stored script may replace it.
    DesignSite& m_designer;
    std::vector<ScriptItem> m_items;
    Subclass m_fullText;
};

void CBrowseScriptDlg::OnInitDialog()
{
    SetLabels({{IDC_BROWSER_EDIT, IDS_EDIT_SCRIPT_BUTTON}});
    Edit(IDC_BROWSER_TEXT).SetLimit(0);
    CollectScripts();

    OnClick(IDC_BROWSER_EDIT, [this] { OnEditScript(); });
    OnCommand(IDC_BROWSER_LIST, CBN_SELCHANGE, [this] { OnScriptSelChange(); });
    // The double click is answered here, so the edit control does not go on to select a word;
    // other messages pass through.
    m_fullText.Attach(Item(IDC_BROWSER_TEXT), [this](const Message& message) -> MessageResult {
        if (message.Id != WM_LBUTTONDBLCLK)
            return {};
        OnEditScriptAtCaret();
        return 0;
    });
}

void CBrowseScriptDlg::LayoutControls(int width, int height) const
{
    const int margin = ScaleToScreen(kMargin);
    const int rowMargin = ScaleToScreen(kRowMargin);
    const WindowRef list = Item(IDC_BROWSER_LIST);
    const int rowBottom = rowMargin + RectHeight(list.Bounds());
    // At 96 pixels per inch and a width of 600, the button runs from 472 to 592 and the list from
    // 8 to 464.
    const int buttonLeft = width - margin - ScaleToScreen(kButtonWidth);
    list.SetBounds({margin, rowMargin, buttonLeft - margin, rowBottom});
    // Follows SetBounds, because the height given to a combo box is that of its dropped list.
    SetComboDropDownHeight(list, kDroppedItemCount);
    Item(IDC_BROWSER_EDIT).SetBounds({buttonLeft, rowMargin, width - margin, rowBottom});
    m_fullText.SetBounds({0, rowBottom + rowMargin, width, height});
}

MessageResult CBrowseScriptDlg::OnMessage(const Message& message)
{
    // Read-only edit controls ask for their colours with this message, as labels do. The answer
    // gives them the look of a normal text field; the system owns the brush, so it is not deleted.
    if (message.Id != WM_CTLCOLORSTATIC)
        return {};
    const auto dc = reinterpret_cast<HDC>(message.WParam);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

void CBrowseScriptDlg::CollectScripts()
{
    // Without a report the listing is empty, which clears the list and the text.
    ScriptListing listing = m_designer.Report() ? ListScripts(*m_designer.Report()) : ScriptListing();
    // Only the items are moved out; listing.Text is still read below.
    m_items = std::move(listing.Items);

    const ComboBoxRef list = Combo(IDC_BROWSER_LIST);
    list.Clear();
    for (const ScriptItem& item : m_items)
        list.Add(item.Title);
    SetItemText(IDC_BROWSER_TEXT, listing.Text);
    // Selecting from code raises no CBN_SELCHANGE, so the text does not scroll and the focus stays
    // where it is.
    list.Select(0);
}

void CBrowseScriptDlg::OnScriptSelChange() const
{
    const int index = Combo(IDC_BROWSER_LIST).Selection();
    if (index == ComboBoxRef::kNone)
        return;
    const ScriptItem& item = m_items[index];
    const EditRef text = Edit(IDC_BROWSER_TEXT);
    // For a script from 120 to 300, the first pass puts the caret at 120 and scrolls there, and
    // the second selects 120 to 300 and scrolls to the end. A script that fits is thus shown from
    // its beginning.
    for (const int end : {item.Start, item.End})
    {
        text.Select(item.Start, end);
        text.ScrollToCaret();
    }
    text.Focus();
}

void CBrowseScriptDlg::OnEditScript()
{
    if (const int index = Combo(IDC_BROWSER_LIST).Selection(); index != ComboBoxRef::kNone)
        EditScriptItem(m_items[index]);
}

void CBrowseScriptDlg::OnEditScriptAtCaret()
{
    const EditRef text = Edit(IDC_BROWSER_TEXT);
    // With nothing selected, Start is the position of the caret.
    ClearSelection(text);
    const int caret = text.Selection().Start;
    // End is exclusive: between scripts at 0 to 120 and 120 to 300, a caret at 120 belongs to the
    // second. A caret outside every script opens nothing.
    const auto item =
        std::ranges::find_if(m_items, [caret](const ScriptItem& at) { return at.Start <= caret && caret < at.End; });
    if (item != m_items.end())
        EditScriptItem(*item);
}

void CBrowseScriptDlg::EditScriptItem(ScriptItem item)
{
    std::optional<std::wstring> script;
    if (item.Owner)
        script = EditEventScript(*item.Owner, item.Event->ScriptOf(*item.Owner), item.Event->DisplayNameId);
    // The owner is tested again, because it may have gone while the script dialog was open; the
    // typed script is then dropped and the list collected anew.
    if (script && item.Owner)
        StoreScript(*item.Owner, *item.Event, *script);

    // A second browser, opened from the script dialog, may have changed scripts even when this one has not.
    if (script || !item.Owner || ListScripts(item.Owner->Report()).Text != m_fullText.Text())
        CollectScripts();
}
}

void ShowBrowseScriptDlg(CDSReport& report)
{
    // Held until the dialog has closed.
    const DesignerLock lock(report.Owner());
    CBrowseScriptDlg(report).DoModal();
}
}
