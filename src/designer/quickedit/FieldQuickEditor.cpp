// The window of the field quick editors.
#include "designer/quickedit/FieldQuickEditor.h"

#include "model/data/NamedLinks.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
void CFieldAttacheeQuickEditor::Start(HWND band, const RECT& rect)
{
    constexpr int kHeight = 17;
    Create(band, kComboReadOnly | kComboSorted);
    SetFont(GetInterfaceFont());
    SetBounds(RectAt(rect.left, rect.top, RectWidth(rect), ScaleToScreen(kHeight)));
    Show();

    for (const std::wstring& name : FillFieldNameList(Object()->Report()))
        AddString(name);
    m_startIndex = FindStringExact(GetObjectField());
    if (m_startIndex != kNone)
        SetCurSel(m_startIndex);
    Focus();
}

MessageResult CFieldAttacheeQuickEditor::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    // The combo does not get the keys, so Up and Down do not step through the list.
    case WM_KEYDOWN: return EndOnKey(message.WParam) ? MessageResult(0) : std::nullopt;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); return TRUE;
    default: return CQVComboBox::OnMessage(message);
    }
}

void CFieldAttacheeQuickEditor::CommitIfChanged()
{
    if (GetCurSel() != m_startIndex)
        CommitField(Text());
}
}
