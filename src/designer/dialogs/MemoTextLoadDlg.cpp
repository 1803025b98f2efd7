// The dialog for a plain text with fields.
#include "designer/dialogs/FieldTextDlg.h"
#include "model/report/DSReport.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"
#include "support/util/Conversions.h"

namespace QVDesign
{
namespace
{
// Edits a plain text whose fields stand between an opening and a closing marker, on top of
// CFieldTextDlg. The text gets CRLF line ends on its way in and is read back as the control holds
// it, so selection offsets index GetContent directly, which FindFieldAtCaret and ReadExpression
// rely on.
class CMemoTextLoadDlg final : public CFieldTextDlg
{
public:
    CMemoTextLoadDlg(const ExpressionContext& context, const std::wstring& text)
        : CFieldTextDlg(IDD_MEMO_TEXT_LOAD, IDS_MEMO_TEXT_CAPTION, context), m_text(text)
    {
    }

private:
    void OnInitDialog() override
    {
        InitButtons();
        AnchorItems({IDC_FIELD_TEXT}, Anchors::Fill);
        // For an edit control a limit of 0 means the largest it allows.
        Editor().SetLimit(0);
        Editor().SetText(ConvertLfToCrLf(m_text));
    }

    std::optional<FieldMarkers> FindFieldAtCaret() const override;
    std::wstring GetContent() const override { return Editor().Text(); }
    std::wstring ReadExpression(EditRef::Range range) const override
    {
        return GetContent().substr(range.Start, range.End - range.Start);
    }

    const std::wstring m_text;
};

std::optional<CFieldTextDlg::FieldMarkers> CMemoTextLoadDlg::FindFieldAtCaret() const
{
    const auto [start, end] = Editor().Selection();
    // No marker can begin before the start, and start - 1 would turn into npos and make rfind
    // search the whole text.
    if (start == 0)
        return {};
    const std::wstring text = GetContent();
    const size_t opening = text.rfind(kFieldOpening, start - 1);
    const size_t closing = text.find(kFieldClosing, end);
    if (opening == text.npos || closing == text.npos)
        return {};
    // The nearest markers may belong to two different fields. With [ and ] as markers and the
    // caret behind b in [a]b[c], the opening is at 0 and the closing at 6, but the ] at 2 lies
    // before the caret at 4, so the caret is in no field.
    const bool closedBefore = text.find(kFieldClosing, opening) < static_cast<size_t>(start);
    const bool opensAfter = text.find(kFieldOpening, end) < closing;
    if (closedBefore || opensAfter)
        return {};
    return FieldMarkers{static_cast<int>(opening), static_cast<int>(closing)};
}
}

std::optional<std::wstring> EditMemoTextInDialog(CDSObject& object, const std::wstring& text, MemoTextMode mode)
{
    return CMemoTextLoadDlg({&object.Report(), mode}, text).Run();
}
}
