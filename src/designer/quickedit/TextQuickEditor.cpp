// The window of the text quick editors.
#include "designer/quickedit/TextQuickEditor.h"

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "platform/window/Controls.h"
#include "support/draw/UiGlobals.h"
#include "support/util/Conversions.h"

namespace QVDesign
{
// Runs a multiline edit field over the object, filled from its text. Enter or a lost focus
// commits, Escape discards, and a double click commits and then opens the object's own dialog.
CTextAttacheeQuickEditor::CTextAttacheeQuickEditor(CDSObject& object)
    : Window({.Name = L"QVQuickEdit", .BasedOn = L"EDIT"}), CBaseObjectQuickEditor(object)
{
}

void CTextAttacheeQuickEditor::Start(HWND band, const RECT& rect)
{
    constexpr int kLeftMargin = 2;
    constexpr int kRightMargin = 1;
    Create(band, rect, nullptr, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL);
    SetFont(GetInterfaceFont());
    Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(kLeftMargin, kRightMargin));
    // Zero lifts the edit control's default length limit.
    EditRef(Handle()).SetLimit(0);
    // The edit control breaks lines only at CR LF.
    SetText(ConvertLfToCrLf(GetObjectText()));
    Focus();
}

MessageResult CTextAttacheeQuickEditor::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_KILLFOCUS:
        // The edit control handles the loss first, since EndEdit destroys its window.
        DefaultProc(message);
        EndEdit(true);
        return 0;
    case WM_KEYDOWN: return EndOnKey(message.WParam) ? MessageResult(0) : std::nullopt;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(); return 0;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_IBEAM)); return TRUE;
    default: return {};
    }
}

void CTextAttacheeQuickEditor::OnLButtonDblClk()
{
    // Keeps this editor alive past EndEdit, as its members are still used below.
    const auto self = shared_from_this();
    const HostEventDeferral deferral(Designer().Controller());
    EndEdit(true);
    // The commit may have removed the object.
    if (Object())
        OpenObjectEditor();
}

void CTextAttacheeQuickEditor::CommitIfChanged()
{
    if (EditRef(Handle()).IsModified())
        CommitText(Text());
}
}
