// An editor's life, from its opening through commits and dialogs to its closing.
#include "designer/inspector/editors/PropertyEditor.h"

#include "designer/inspector/editors/ActiveTextEditor.h"
#include "designer/inspector/editors/ComboEditors.h"
#include "designer/inspector/editors/TextEditors.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "model/core/DesignSite.h"
#include "platform/ScopeExit.h"
#include "support/draw/UiGlobals.h"
#include "support/util/QVException.h"

namespace QVProperty
{
namespace
{
// Runs an editor from Open, which builds the field and shows the value, to Close, which destroys
// it. In between, CommitPropertyValue and RunDialog both hand an assignment to Apply, which stores
// it, notifies the observers, reloads the grid and deals with a refusal. The grid may close the
// editor during these steps, so m_grid doubles as the open flag and is tested again along the way.
// m_busy keeps a commit and a dialog from starting inside one another.
constexpr int kEditorId = 10000;

HWND g_activeTextEditor = nullptr;

// A modal dialog does not give the focus back to the child window from which it took it.
auto KeepFocus()
{
    // The window that had the focus may be destroyed while the dialog runs, so its existence is
    // tested before it gets the focus back.
    return ScopeExit([focus = WindowRef(GetFocus())] {
        if (focus.Exists())
            focus.Focus();
    });
}
}

EditRef GetActiveTextEditor()
{
    return g_activeTextEditor;
}

std::shared_ptr<PropertyEditor> OpenEditor(CPropertyBase& property, CPropertyGrid& grid, const ObjectList& objects)
{
    // Null means that the property has no combo editor. MakeTextEditor ends in a plain field, so
    // an editor is found for every property.
    std::shared_ptr<PropertyEditor> editor = MakeComboEditor(property);
    if (!editor)
        editor = MakeTextEditor(property);
    editor->Open(grid, objects);
    return editor;
}

void PropertyEditor::Open(CPropertyGrid& grid, const ObjectList& objects)
{
    m_designer = &grid.Designer();
    CreateEditor(grid, objects);
    const EditRef field = Field();
    SetWindowLongPtrW(field, GWLP_ID, kEditorId);
    field.SetFont(GetInterfaceFont());
    field.SetLimit(0);
    ShowIfUniform();
    // Set last: until then IsOpen is false, and messages that arrive while the field is being set
    // up neither commit nor reach the grid.
    m_grid = &grid;
    g_activeTextEditor = field;
}

void PropertyEditor::Close()
{
    // Cleared before anything else, because moving the focus and destroying the field cause a
    // WM_KILLFOCUS, which would otherwise call EndEdit on the grid in the middle of closing.
    const CPropertyGrid* const grid = std::exchange(m_grid, nullptr);
    const EditRef field = Field();
    if (g_activeTextEditor == field)
        g_activeTextEditor = nullptr;
    if (Owns(GetFocus()))
        grid->Focus();
    if (field.Exists())
        DestroyWindow(field);
}

bool PropertyEditor::AsNativeUI() const
{
    return m_designer->Settings().AsNativeUI;
}

void PropertyEditor::ShowValueInEditor()
{
    ShowText(m_property.GetValueText(AsNativeUI()));
}

void PropertyEditor::ShowText(const std::wstring& text) const
{
    const EditRef field = Field();
    if (field.Text() == text)
        return;
    field.SetText(text);
    SelectShowingStart(field);
}

// Setting the text scrolls to its end, and selecting all keeps the caret there.
void PropertyEditor::SelectShowingStart(const EditRef& field)
{
    // The first position is the anchor and the second the caret: for five characters, Select(5, 0)
    // leaves the caret at 0, and ScrollToCaret brings the beginning into view.
    field.Select(GetWindowTextLengthW(field), 0);
    field.ScrollToCaret();
}

void PropertyEditor::ShowIfUniform()
{
    if (!m_property.Uniform)
        return;
    ShowValueInEditor();
    // Marks the text as stored, so that a commit without further typing has nothing to do.
    SetEditorModified(false);
}

void PropertyEditor::OnValuesReloaded()
{
    if (!IsEditorModified())
        ShowIfUniform();
}

bool PropertyEditor::CommitPropertyValue()
{
    // Having nothing to commit counts as success, so a caller such as OnEnterKey can go on.
    if (m_busy || !IsOpen() || !IsEditorModified())
        return true;
    // Declared first and thus released last: the object is still there when ScopedValue puts
    // m_busy back, even if the grid has dropped the editor.
    const auto self = shared_from_this();
    const HostEventDeferral deferral(m_designer->Interaction());
    const ScopedValue busy(m_busy, true);
    m_grid->Update();
    return !IsOpen() || Apply(ObjectRefs(m_grid->Objects()), [this] { ReadValueFromEditor(); });
}

void PropertyEditor::RunDialog(const std::function<Assignment(const ObjectList&)>& dialog)
{
    if (m_busy || !IsOpen())
        return;
    const auto self = shared_from_this();
    const HostEventDeferral deferral(m_designer->Interaction());
    const ScopedValue busy(m_busy, true);
    m_grid->Update();
    // Read after the update, which may have closed the editor. The list is then empty and no
    // dialog is opened.
    const ObjectRefs objects = IsOpen() ? m_grid->Objects() : ObjectRefs();
    const ObjectList selection = LiveObjects(objects);
    if (selection.empty())
        return;

    const std::wstring textBefore = m_property.GetValueText(false);
    Assignment assign;
    {
        const auto focus = KeepFocus();
        assign = dialog(selection);
    }
    if (assign)
    {
        Apply(objects, [&] {
            assign();
            if (IsOpen())
                ShowIfUniform();
        });
        return;
    }

    // Some dialogs store by themselves. What was typed before must not replace that later.
    ReloadGrid();
    if (IsOpen() && m_property.GetValueText(false) != textBefore)
        ShowIfUniform();
}

bool PropertyEditor::Apply(const ObjectRefs& objects, const Assignment& assign)
{
    std::optional<std::wstring> refusal;
    {
        // Runs when the block is left, by a throw too, so the observers are notified before a
        // catch block is entered.
        const ScopeExit reload([this] { m_designer->Design().NotifyObservers(kEventValuesChanged); });
        try
        {
            ApplyPropertyToObjects(m_property, objects, assign);
        }
        catch (const CQVException& error)
        {
            refusal = error.Message();
        }
        catch (const CChangeDeclined&)
        {
            // The user was asked already; the row shows the old value again.
        }
    }
    // A refused text stays marked as modified, which keeps OnValuesReloaded from overwriting it
    // and lets it be committed again. After a declined change the mark is cleared, and Apply
    // answers true.
    if (IsOpen())
        SetEditorModified(refusal.has_value());
    ReloadGrid();
    if (refusal)
        OnRefused(*refusal);
    return !refusal;
}

void PropertyEditor::ReloadGrid() const
{
    if (!IsOpen())
        return;
    m_grid->ReloadValues();
    m_grid->Update();
}

void PropertyEditor::OnRefused(const std::wstring& message)
{
    bool wantsToCorrect = false;
    {
        const auto focus = KeepFocus();
        wantsToCorrect = ShowPropertyErrorMessage(message) == IDOK;
    }
    // The editor may have been closed while the message was showing.
    if (!IsOpen())
        return;
    if (wantsToCorrect)
        Field().Focus();
    else
        m_grid->DestroyEditor();
}

MessageResult PropertyEditor::OnEditorMessage(const Message& message)
{
    if (!IsOpen())
        return {};
    switch (message.Id)
    {
    case WM_GETDLGCODE: {
        // Tab is left to a surrounding dialog; Enter and Escape are not.
        const bool keeps = message.WParam == VK_RETURN || message.WParam == VK_ESCAPE;
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL | (keeps ? DLGC_WANTALLKEYS : 0);
    }
    case WM_KEYDOWN:
        if (message.WParam != VK_ESCAPE)
            return {};
        m_grid->EndEdit(false);
        return 0;
    case WM_CHAR:
        // Characters arrive apart from their WM_KEYDOWN. If Enter's came through, it would put a
        // line break into a multi-line field.
        if (std::wstring_view(L"\r\n\t\x1B").find(static_cast<wchar_t>(message.WParam)) == std::wstring_view::npos)
            return {};
        return 0;
    case WM_MOUSEWHEEL: return m_grid->Send(message.Id, message.WParam, message.LParam);
    case WM_SETFOCUS: m_grid->InvalidateRow(m_grid->CurrentRow()); return {};
    default: return {};
    }
}

void PropertyEditor::OnEditorLostFocus()
{
    if (IsOpen())
        m_grid->EndEdit(true);
}
}
