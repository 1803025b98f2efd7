// The editor of a script: a multi-line edit field with line numbers, and with indentation by four spaces.
#pragma once

#include "inspector/scripts/ScriptListing.h"
#include "platform/window/Controls.h"
#include "platform/window/Subclass.h"

namespace QVDesign
{
// Drops the selection and leaves the caret, in view, where it is.
void ClearSelection(EditRef edit);

class ScriptEdit final : private Subclass
{
public:
    // `gutter` becomes a child of the edit field and shows the line numbers.
    void Attach(HWND edit, HWND gutter);
    void Place(const RECT& bounds);
    // For the field's change and scroll notifications, which go to its parent.
    void UpdateLineRange();

    // Beside the selected text, not in its place.
    void InsertAtCaret(std::wstring_view text) const;
    void IncreaseIndent() const;
    void DecreaseIndent() const;

private:
    MessageResult OnMessage(const Message& message) override;
    MessageResult OnTab(const Message& message) const;
    void PaintGutter() const;

    EditRef Field() const { return Handle(); }
    EditRef::Range Line(int index) const;
    void ChangeSelectedLines(const std::function<void(int index)>& change) const;

    Subclass m_gutter;
    int m_firstLineTop = 0;
    int m_lineHeight = 0;
    int m_firstLineNumber = 1;
    int m_endLineNumber = 1; // One past the last that is shown.
};
}
