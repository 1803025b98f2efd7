// The expression builder: edits an expression and its display format apart.
#include "designer/dialogs/ExpressionDialogs.h"
#include "designer/dialogs/FormatDialogs.h"
#include "model/report/DSReport.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
namespace
{
// Splits a text into expression and format, lets the user edit the two in separate fields, and
// joins them again on OK. The keys and the field picker insert into the expression, while the
// format dialogs replace the whole format. IsModified gathers typing and inserted text alike, and
// decides whether OnOk rebuilds Result and what OnCancel passes on. SplitExpressionAndFormat and
// the colon added in OnOk are counterparts and must change together.
class CExpressionBuildDlg final : public CQVDialog
{
public:
    CExpressionBuildDlg(const ExpressionContext& context, const std::wstring& text)
        : CQVDialog(IDD_EXPRESSION_BUILD, IDS_EXPRESSION_CAPTION), Result(text), m_context(context)
    {
    }

    // The text as it was given, until OK follows a change.
    std::wstring Result;

private:
    void OnInitDialog() override;
    void OnOk() override;
    void OnCancel() override { CancelOrSave(IsModified()); }

    bool IsModified() const;
    void Insert(const std::wstring& text);
    void EditFormat(std::optional<std::wstring> (*runDialog)(const std::wstring&));

    const ExpressionContext m_context;
    // Records the changes made by buttons, since setting the text of an edit field from code does
    // not mark it as modified.
    bool m_modified = false;
};

void CExpressionBuildDlg::OnInitDialog()
{
    SetLabels({{IDC_BUILDER_EXPRESSION_LABEL, IDS_EXPRESSION_LABEL},
               {IDC_BUILDER_FORMAT_LABEL, IDS_FORMAT_LABEL},
               {IDC_INSERT_FIELD, IDS_INSERT_FIELD_BUTTON},
               {IDC_BUILDER_NUMBER_FORMAT, IDS_NUMBER_FORMAT_BUTTON},
               {IDC_BUILDER_DATE_TIME_FORMAT, IDS_DATE_TIME_FORMAT_BUTTON}});
    ShowItem(IDC_BUILDER_DATE_TIME_FORMAT, m_context.Mode != MemoTextMode::Chart);
    // Without a format the controls stay visible but disabled.
    EnableItems({IDC_BUILDER_FORMAT_LABEL, IDC_BUILDER_FORMAT, IDC_BUILDER_NUMBER_FORMAT, IDC_BUILDER_DATE_TIME_FORMAT},
                !m_context.NoFormat);

    const auto [expression, format] = SplitExpressionAndFormat(Result);
    SetItemText(IDC_BUILDER_EXPRESSION, expression);
    SetItemText(IDC_BUILDER_FORMAT, format);

    // The key ids must be consecutive from KEY_0 to KEY_REMAINDER. Each key inserts its own label,
    // so a changed label changes what is inserted.
    for (int key = IDC_BUILDER_KEY_0; key <= IDC_BUILDER_KEY_REMAINDER; ++key)
        OnClick(key, [this, key] { Insert(ItemText(key)); });
    OnClick(IDC_INSERT_FIELD, [this] {
        if (const auto reference = PickDataReference(m_context))
            Insert(*reference);
    });
    OnClick(IDC_BUILDER_NUMBER_FORMAT, [this] { EditFormat(EditNumericFormat); });
    OnClick(IDC_BUILDER_DATE_TIME_FORMAT, [this] { EditFormat(EditDateTimeFormat); });
}

bool CExpressionBuildDlg::IsModified() const
{
    return m_modified || Edit(IDC_BUILDER_EXPRESSION).IsModified() || Edit(IDC_BUILDER_FORMAT).IsModified();
}

void CExpressionBuildDlg::Insert(const std::wstring& text)
{
    m_modified = true;
    // Replaces the selection, or inserts at the caret if there is none. FALSE keeps the insertion
    // out of the undo of the edit field.
    Item(IDC_BUILDER_EXPRESSION).Send(EM_REPLACESEL, FALSE, text.c_str());
}

void CExpressionBuildDlg::EditFormat(std::optional<std::wstring> (*runDialog)(const std::wstring&))
{
    // An empty format is a valid answer and clears the field; none leaves it alone.
    if (const auto format = runDialog(ItemText(IDC_BUILDER_FORMAT)))
    {
        m_modified = true;
        SetItemText(IDC_BUILDER_FORMAT, *format);
    }
}

void CExpressionBuildDlg::OnOk()
{
    if (IsModified())
    {
        Result = ItemText(IDC_BUILDER_EXPRESSION);
        // The colon is written only before a format: "[a]" and "N2" give "[a]:N2", and an empty
        // format gives "[a]".
        if (const std::wstring format = ItemText(IDC_BUILDER_FORMAT); !format.empty())
            Result += L':' + format;
    }
    End(IDOK);
}
}

ExpressionParts SplitExpressionAndFormat(const std::wstring& text)
{
    const size_t firstBracket = text.find(L'[');
    size_t colon = text.find(L':');
    // In "[a:b]:N2" the colon at 2 has a "]" after it at 4, so the search resumes there and finds
    // the colon at 5. No "]" follows that one, so the parts are "[a:b]" and "N2".
    while (colon != text.npos && firstBracket < colon)
    {
        const size_t closing = text.find(L']', colon);
        if (closing == text.npos)
            break;
        colon = text.find(L':', closing);
    }
    // Without a colon the first substr takes the whole text and the format is empty.
    return {text.substr(0, colon), colon == text.npos ? std::wstring() : text.substr(colon + 1)};
}

std::optional<std::wstring> BuildExpression(const ExpressionContext& context, const std::wstring& text)
{
    CExpressionBuildDlg dialog(context, text);
    // OK answers the text even when it is unchanged, because Result starts out as the given text.
    return dialog.DoModal() == IDOK ? std::optional(dialog.Result) : std::nullopt;
}

std::optional<std::wstring> EditExpressionInDialog(CDSObject& object, const std::wstring& expression)
{
    return BuildExpression({.Report = &object.Report(), .NoFormat = true}, expression);
}
}
