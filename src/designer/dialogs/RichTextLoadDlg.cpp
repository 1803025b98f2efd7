// The dialog for a rich text with fields.
#include "designer/dialogs/FieldTextDlg.h"

#include <commdlg.h>
#include <richedit.h>

#include "data/fetch/AddressLoading.h"
#include "model/report/DSReport.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/draw/UiGlobals.h"
#include "support/text/RichText.h"
#include "support/ui/CenterFileDialog.h"
#include "support/util/QVException.h"

namespace QVDesign
{
namespace
{
// Above and below the editor, at 96 pixels per inch.
constexpr int kGap = 8;
// How far from the selection a field's markers are looked for.
constexpr int kFieldReach = 128;

class CRichTextLoadDlg final : public CFieldTextDlg
{
public:
    CRichTextLoadDlg(CDSReport& report, const std::wstring& rtf)
        : CFieldTextDlg(IDD_RICH_TEXT_LOAD, IDS_RICH_TEXT_CAPTION, {&report}), m_rtf(rtf)
    {
    }

private:
    void OnInitDialog() override;
    std::optional<FieldMarkers> FindFieldAtCaret() const override;
    std::wstring ReadExpression(EditRef::Range range) const override;
    std::wstring GetContent() const override { return ToWide(GetRichEditRtf(Editor()), CP_THREAD_ACP); }

    void CreateRichEdit() const;
    void OnLoad() const;
    void OnClear() const;
    // Searches backwards when `to` lies before `from`.
    std::optional<int> FindMarker(std::wstring_view marker, int from, int to) const;

    const std::wstring m_rtf;
};

void CRichTextLoadDlg::OnInitDialog()
{
    SetLabels({{IDC_RICH_TEXT_HINT, IDS_RICH_TEXT_HINT},
               {IDC_RICH_TEXT_LOAD, IDS_LOAD_BUTTON},
               {IDC_RICH_TEXT_CLEAR, IDS_CLEAR_BUTTON}});
    CreateRichEdit();
    SetRichEditRtf(Editor(), m_rtf);
    SetModified(false);

    InitButtons();
    AnchorItems({IDC_RICH_TEXT_HINT}, Anchors::Top);
    AnchorItems({IDC_FIELD_TEXT}, Anchors::Fill);
    AnchorItems({IDC_RICH_TEXT_LOAD, IDC_RICH_TEXT_CLEAR}, Anchors::BottomLeft);
    OnClick(IDC_RICH_TEXT_LOAD, [this] { OnLoad(); });
    OnClick(IDC_RICH_TEXT_CLEAR, [this] { OnClear(); });
    Editor().Focus();
}

void CRichTextLoadDlg::CreateRichEdit() const
{
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_BORDER | ES_MULTILINE |
                             ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOHIDESEL;
    const RECT hint = Item(IDC_RICH_TEXT_HINT).Bounds();
    const int gap = ScaleToScreen(kGap);
    const RECT bounds{hint.left, hint.bottom + gap, hint.right, Item(IDOK).Bounds().top - gap};
    LoadRichEditLibrary();
    const WindowRef edit =
        CreateWindowExW(WS_EX_WINDOWEDGE, MSFTEDIT_CLASS, nullptr, kStyle, bounds.left, bounds.top, RectWidth(bounds),
                        RectHeight(bounds), Handle(), reinterpret_cast<HMENU>(IDC_FIELD_TEXT), ThisModule(), nullptr);
    if (!edit.Handle())
        ThrowLastError();
    // First in the tab order.
    SetWindowPos(edit, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    edit.Send(EM_EXLIMITTEXT, 0, MAXLONG);
    edit.SetFont(Font());
}

void CRichTextLoadDlg::OnLoad() const
{
    const std::wstring path = ShowOpenFileDialog(LoadResString(IDS_RTF_FILES), L"rtf");
    if (path.empty())
        return;
    const auto rtf = LoadUrlOrFileAnsiText(path);
    if (!rtf)
        throw CQVException(IDS_CANNOT_OPEN_FILE, path);
    SetRichEditRtf(Editor(), *rtf);
    SetModified(true);
}

void CRichTextLoadDlg::OnClear() const
{
    Editor().SelectAll();
    Editor().Send(WM_CLEAR);
    SetModified(true);
}

std::optional<int> CRichTextLoadDlg::FindMarker(std::wstring_view marker, int from, int to) const
{
    const std::wstring text(marker);
    const FINDTEXTW search{{from, to}, text.c_str()};
    const auto found = static_cast<int>(Editor().Send(EM_FINDTEXTW, FR_MATCHCASE | (to < from ? 0 : FR_DOWN), &search));
    return found < 0 ? std::nullopt : std::optional(found);
}

std::optional<CFieldTextDlg::FieldMarkers> CRichTextLoadDlg::FindFieldAtCaret() const
{
    const auto [start, end] = Editor().Selection();
    const auto opening = FindMarker(kFieldOpening, start, std::max(start - kFieldReach, 0));
    if (!opening || FindMarker(kFieldClosing, start, *opening))
        return {};
    const auto closing = FindMarker(kFieldClosing, end, end + kFieldReach);
    if (!closing || FindMarker(kFieldOpening, end, *closing))
        return {};
    return FieldMarkers{*opening, *closing};
}

std::wstring CRichTextLoadDlg::ReadExpression(EditRef::Range range) const
{
    Editor().Select(range.Start, range.End);
    std::wstring text(range.End - range.Start, L'\0');
    const TEXTRANGEW request{{range.Start, range.End}, text.data()};
    text.resize(Editor().Send(EM_GETTEXTRANGE, 0, &request));
    return text;
}
}

std::optional<std::wstring> EditRichTextInDialog(CDSReport& report, const std::wstring& rtf)
{
    return CRichTextLoadDlg(report, rtf).Run();
}
}
