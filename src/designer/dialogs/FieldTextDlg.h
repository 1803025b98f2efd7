// What the memo text and the rich text dialog share: a text in which "[#expression#]" stands for data.
#pragma once

#include "designer/dialogs/ExpressionDialogs.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
inline constexpr std::wstring_view kFieldOpening = L"[#";
inline constexpr std::wstring_view kFieldClosing = L"#]";

// The text is the item IDC_FIELD_TEXT, an edit field or a rich edit.
class CFieldTextDlg : public CQVDialog
{
public:
    // The new text; none unless it was modified and confirmed.
    std::optional<std::wstring> Run();

protected:
    // Where the two markers of a field begin.
    struct FieldMarkers
    {
        int Opening;
        int Closing;
    };

    CFieldTextDlg(int templateId, UINT captionId, const ExpressionContext& context)
        : CQVDialog(templateId, captionId), m_context(context)
    {
    }

    // Labels, binds and anchors the buttons that both dialogs have.
    void InitButtons();
    EditRef Editor() const;
    void SetModified(bool modified) const { Editor().Send(EM_SETMODIFY, modified); }

    virtual std::optional<FieldMarkers> FindFieldAtCaret() const = 0;
    virtual std::wstring ReadExpression(EditRef::Range range) const = 0;
    virtual std::wstring GetContent() const = 0;

private:
    void OnOk() override;
    void OnCancel() override { CancelOrSave(Editor().IsModified()); }

    // What lies between the markers of the field round the caret.
    std::optional<EditRef::Range> FindExpressionAtCaret() const;
    void OnInsertExpression() const;
    void InsertFieldText(const std::wstring& expression) const;

    const ExpressionContext m_context;
    std::optional<std::wstring> m_result;
};
}
