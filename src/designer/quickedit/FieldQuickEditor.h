// The quick editor for a data field: a list of the detail grid's fields.
#pragma once

#include "designer/quickedit/QuickEditor.h"
#include "support/ui/QVComboBox.h"

namespace QVDesign
{
// Joins a combo box to the life of a quick editor: Start selects the object's field, and losing
// the focus commits.
class CFieldAttacheeQuickEditor : public CQVComboBox, public CBaseObjectQuickEditor
{
public:
    explicit CFieldAttacheeQuickEditor(CDSObject& object) : CBaseObjectQuickEditor(object) {}

    void Start(HWND band, const RECT& rect) override;

protected:
    virtual std::wstring GetObjectField() const = 0;
    virtual void CommitField(const std::wstring& name) = 0;

private:
    MessageResult OnMessage(const Message& message) override;
    void OnLoseFocus() override { EndEdit(true); }
    Window& EditorWindow() override { return *this; }
    void CommitIfChanged() override;

    // The entry selected at the start, or kNone for a field outside the list; an unchanged index
    // stores nothing.
    int m_startIndex = kNone;
};
}
