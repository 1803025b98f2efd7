// The quick editor for a text: an edit field as large as its object.
#pragma once

#include "designer/quickedit/QuickEditor.h"

namespace QVDesign
{
class CTextAttacheeQuickEditor : public Window, public CBaseObjectQuickEditor
{
public:
    explicit CTextAttacheeQuickEditor(CDSObject& object);

    void Start(HWND band, const RECT& rect) override;
    HWND GetWindowHandle() const override { return Handle(); }

protected:
    virtual std::wstring GetObjectText() const = 0;
    virtual void CommitText(const std::wstring& text) = 0;
    // Opens the object's text dialog.
    virtual void OpenObjectEditor() = 0;

private:
    MessageResult OnMessage(const Message& message) override;
    void OnLButtonDblClk();
    Window& EditorWindow() override { return *this; }
    void CommitIfChanged() override;
};
}
