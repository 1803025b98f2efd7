// Inserting a field at the caret, or replacing the one that is there.
#include "designer/dialogs/FieldTextDlg.h"

#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"

namespace QVDesign
{
namespace
{
// Finds the field round the caret, passes its expression to the builder and writes the answer back
// with its markers. Derived dialogs say where the field lies and how to read it; the replacing and
// the result are handled here. A picked data reference takes the same way through InsertFieldText.
constexpr int kMarkerLength = kFieldOpening.size();
}

std::optional<std::wstring> CFieldTextDlg::Run()
{
    // The button code is not needed, as OnOk sets m_result only for a modified text.
    DoModal();
    return m_result;
}

void CFieldTextDlg::InitButtons()
{
    SetLabels({{IDC_INSERT_FIELD, IDS_INSERT_FIELD_BUTTON}, {IDC_INSERT_EXPRESSION, IDS_EXPRESSION_BUTTON}});
    AnchorItems({IDC_INSERT_FIELD, IDC_INSERT_EXPRESSION}, Anchors::BottomLeft);
    AnchorItems({IDOK, IDCANCEL}, Anchors::BottomRight);
    OnClick(IDC_INSERT_FIELD, [this] {
        if (const auto reference = PickDataReference(m_context))
            InsertFieldText(*reference);
    });
    OnClick(IDC_INSERT_EXPRESSION, [this] { OnInsertExpression(); });
}

EditRef CFieldTextDlg::Editor() const
{
    return Edit(IDC_FIELD_TEXT);
}

void CFieldTextDlg::OnOk()
{
    if (Editor().IsModified())
        m_result = GetContent();
    End(IDOK);
}

std::optional<EditRef::Range> CFieldTextDlg::FindExpressionAtCaret() const
{
    const auto field = FindFieldAtCaret();
    // In "[#]" the markers overlap.
    if (!field || field->Closing < field->Opening + kMarkerLength)
        return {};
    // In "[#ab#]" the markers begin at 0 and 4, so the range is 2 to 4.
    return EditRef::Range{field->Opening + kMarkerLength, field->Closing};
}

void CFieldTextDlg::OnInsertExpression() const
{
    const auto range = FindExpressionAtCaret();
    // Outside a field the builder starts empty, and its answer becomes a new field.
    if (const auto expression = BuildExpression(m_context, range ? ReadExpression(*range) : std::wstring()))
        InsertFieldText(*expression);
}

void CFieldTextDlg::InsertFieldText(const std::wstring& expression) const
{
    if (const auto range = FindExpressionAtCaret())
    {
        // The selection takes in both markers, since the new text brings its own and would
        // otherwise be nested in the old ones.
        Editor().Select(range->Start - kMarkerLength, range->End + kMarkerLength);
        Editor().ScrollToCaret();
    }
    const std::wstring field = std::wstring(kFieldOpening).append(expression).append(kFieldClosing);
    Editor().Send(EM_REPLACESEL, FALSE, field.c_str());
    SetModified(true);
}
}
