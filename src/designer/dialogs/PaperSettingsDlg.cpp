// The page setup dialog: printer, paper, margins, orientation and print offsets.
#include <cmath>

#include "designer/dialogs/EditingDialogs.h"
#include "designer/dialogs/PagePreview.h"
#include "designer/window/DesignerWnd.h"
#include "inspector/paper/Papers.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectMementos.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"
#include "resources/strings/Messages.h"
#include "support/ui/ComboDropDown.h"
#include "support/ui/NumericEdit.h"
#include "support/ui/QVDialog.h"
#include "support/util/Conversions.h"
#include "support/util/MessageBoxes.h"

namespace QVDesign
{
namespace
{
// Edits a report's page settings and applies them as one undoable step. The dialog loads its
// stored copy into the fields, which then carry the working state together with m_portrait and the
// selected printer and paper. OnOk checks the fields and builds Result from them, and
// EditPaperSettingsInDialog hands that to ApplyToReport. The fields show the page as it is turned,
// in the report's unit, while papers are kept upright and in micrometres, so WidthField,
// LengthField and the two conversions stand between them.
constexpr int kDecimals = 4;
constexpr double kMicrometresPerCentimetre = 10'000;
constexpr int kSameSizeTolerance = 100; // In micrometres.
// Compared with field values as they are, so it means half of whichever unit the report uses.
constexpr double kSmallestSide = 0.5;
constexpr double kLargestOffsetShare = 0.25;
constexpr int kPreviewInset = 16;
constexpr int kDefaultPrinterItem = 0;

// The lengths that have a field of their own, whichever way the page is turned.
constexpr struct
{
    int Id;
    GeometryPair PageSettings::* Length;
    Axis Direction;
} kLengthFields[] = {
    {IDC_PAPER_TOP, &PageSettings::TopMargin, Axis::Y},
    {IDC_PAPER_BOTTOM, &PageSettings::BottomMargin, Axis::Y},
    {IDC_PAPER_LEFT, &PageSettings::LeftMargin, Axis::X},
    {IDC_PAPER_RIGHT, &PageSettings::RightMargin, Axis::X},
    {IDC_PAPER_OFFSET_X, &PageSettings::PrintOffsetX, Axis::X},
    {IDC_PAPER_OFFSET_Y, &PageSettings::PrintOffsetY, Axis::Y},
};

std::wstring InParentheses(UINT stringId)
{
    return L'(' + LoadResString(stringId) + L')';
}

// The tolerance absorbs rounding between units: 209990 and 210000 match, while a difference of
// exactly 100 does not. Both entries are taken as upright, so swapped sides do not match.
bool HasSameSize(const PaperEntry& a, const PaperEntry& b)
{
    const auto matches = [](std::int64_t x, std::int64_t y) { return std::abs(x - y) < kSameSizeTolerance; };
    return matches(a.Width, b.Width) && matches(a.Height, b.Height);
}

// The constructor copies what the dialog needs and no method goes back to the report, so the
// report stays as it is until ApplyToReport.
class CPaperSettingsDlg final : public CQVDialog
{
public:
    explicit CPaperSettingsDlg(const CDSReport& report)
        : CQVDialog(IDD_PAPER_SETTINGS, IDS_PAPER_CAPTION),
          m_stored(report.Page),
          m_unit(report.Unit),
          m_scale(report.PixelsPerUnit()),
          m_canChangeMargins(report.Owner().Settings().HasOption(qvdoCanChangeMargin))
    {
    }

    // None unless OK followed a change.
    std::optional<PageSettings> Result;

private:
    void OnInitDialog() override;
    void OnOk() override;
    MessageResult OnMessage(const Message& message) override;

    void SetAllLabels() const;
    void BindCommands();
    void LoadFromReport();
    void FillPrinterList() const;
    // Selects the paper that stands for `wanted`.
    void FillPaperList(PaperEntry wanted);
    void ShowPaperSize() const;
    void OnPrinterChanged();
    void OnOrientation(bool portrait);
    // The string that says what is wrong, if anything is.
    std::optional<UINT> FindMistake() const;
    PageSettings ReadSettings() const;

    double Value(int id) const { return m_fields.at(id).GetValue(); }
    void SetValue(int id, double value) const { m_fields.at(id).SetValue(value); }
    // The fields that show the upright sheet's width and its length.
    int WidthField() const { return m_portrait ? IDC_PAPER_WIDTH : IDC_PAPER_HEIGHT; }
    // On a landscape page an upright sheet of 21 by 29.7 shows 29.7 as its width and 21 as its
    // height, so its length is found in the width field.
    int LengthField() const { return m_portrait ? IDC_PAPER_HEIGHT : IDC_PAPER_WIDTH; }
    PageOutline Outline() const;
    RECT PreviewArea() const { return Inflated(Item(IDC_PAPER_PREVIEW).Bounds(), -kPreviewInset, -kPreviewInset); }
    // Empty for the default printer.
    std::wstring SelectedPrinter() const;
    // Needs a selected row, which FillPaperList provides. The reference points into m_papers and
    // does not survive the next refill.
    const PaperEntry& SelectedPaper() const { return m_papers.at(Combo(IDC_PAPER_LIST).Selection()); }
    // Not told by the code: a printer may give that to a paper of a fixed size.
    bool IsCustomSelected() const { return &SelectedPaper() == &m_papers.back(); }
    double ToUnits(int micrometres) const;
    int ToMicrometres(double units) const;

    const PageSettings m_stored;
    const QVUnit m_unit;
    const UnitScale m_scale;
    const bool m_canChangeMargins;
    // By control id, filled in OnInitDialog. Value and SetValue throw for an id that is not in it.
    std::map<int, CNumericEdit> m_fields;
    // The custom entry has to stay last, as IsCustomSelected knows it by that place.
    std::vector<PaperEntry> m_papers; // In the order of the list.
    bool m_portrait = true;
    bool m_modified = false;
};

double CPaperSettingsDlg::ToUnits(int micrometres) const
{
    return ConvertUnitLength(micrometres / kMicrometresPerCentimetre, QVUnit::Centimeter, m_unit);
}

int CPaperSettingsDlg::ToMicrometres(double units) const
{
    return RoundToInt(ConvertUnitLength(units, m_unit, QVUnit::Centimeter) * kMicrometresPerCentimetre);
}

void CPaperSettingsDlg::OnInitDialog()
{
    SetAllLabels();
    // The edits are built inside the map, whose elements keep their address when others are added.
    // They have to exist before LoadFromReport writes values through them.
    for (const int id : {IDC_PAPER_WIDTH, IDC_PAPER_HEIGHT, IDC_PAPER_TOP, IDC_PAPER_BOTTOM, IDC_PAPER_LEFT,
                         IDC_PAPER_RIGHT, IDC_PAPER_OFFSET_X, IDC_PAPER_OFFSET_Y})
        m_fields.try_emplace(id, kDecimals, true).first->second.Attach(Item(id));
    for (const int id : {IDC_PAPER_TOP, IDC_PAPER_BOTTOM, IDC_PAPER_LEFT, IDC_PAPER_RIGHT})
        Edit(id).SetReadOnly(!m_canChangeMargins);
    for (const int id : {IDC_PAPER_PRINTER, IDC_PAPER_LIST})
        SetComboDropDownHeight(Item(id), kDroppedItemCount);
    // Runs before the commands are bound, so that filling the fields does not count as a change by
    // the user.
    LoadFromReport();
    BindCommands();
}

void CPaperSettingsDlg::SetAllLabels() const
{
    SetLabels({{IDC_PAPER_GROUP, IDS_PAPER_GROUP},
               {IDC_PAPER_PRINTER_LABEL, IDS_PAPER_PRINTER_LABEL},
               {IDC_PAPER_LIST_LABEL, IDS_PAPER_KIND_LABEL},
               {IDC_PAPER_WIDTH_LABEL, IDS_PAPER_WIDTH_LABEL},
               {IDC_PAPER_HEIGHT_LABEL, IDS_PAPER_HEIGHT_LABEL},
               {IDC_PAPER_MARGINS_GROUP, IDS_PAPER_MARGINS},
               {IDC_PAPER_TOP_LABEL, IDS_PAPER_MARGIN_TOP},
               {IDC_PAPER_BOTTOM_LABEL, IDS_PAPER_MARGIN_BOTTOM},
               {IDC_PAPER_LEFT_LABEL, IDS_PAPER_MARGIN_LEFT},
               {IDC_PAPER_RIGHT_LABEL, IDS_PAPER_MARGIN_RIGHT},
               {IDC_PAPER_ORIENTATION_GROUP, IDS_PAPER_ORIENTATION},
               {IDC_PAPER_PORTRAIT, IDS_PAPER_PORTRAIT},
               {IDC_PAPER_LANDSCAPE, IDS_PAPER_LANDSCAPE},
               {IDC_PAPER_PREVIEW, IDS_PAPER_PREVIEW},
               {IDC_PAPER_OFFSET_GROUP, IDS_PAPER_OFFSET},
               {IDC_PAPER_OFFSET_X_LABEL, IDS_PAPER_OFFSET_X_LABEL},
               {IDC_PAPER_OFFSET_Y_LABEL, IDS_PAPER_OFFSET_Y_LABEL},
               {IDC_PAPER_SAVE_LOCALLY, IDS_PAPER_SAVE_LOCALLY}});
}

// Choosing a printer or a paper counts as a change, and reaches the preview, through the size fields that it writes.
void CPaperSettingsDlg::BindCommands()
{
    for (const auto& field : m_fields)
    {
        OnCommand(field.first, EN_CHANGE, [this, id = field.first] {
            m_modified = true;
            // The preview does not show the print offsets, so they need no repaint.
            if (id != IDC_PAPER_OFFSET_X && id != IDC_PAPER_OFFSET_Y)
                Invalidate(PreviewArea());
        });
    }
    OnCommand(IDC_PAPER_PRINTER, CBN_SELCHANGE, [this] { OnPrinterChanged(); });
    OnCommand(IDC_PAPER_LIST, CBN_SELCHANGE, [this] { ShowPaperSize(); });
    OnClick(IDC_PAPER_PORTRAIT, [this] { OnOrientation(true); });
    OnClick(IDC_PAPER_LANDSCAPE, [this] { OnOrientation(false); });
    OnClick(IDC_PAPER_SAVE_LOCALLY, [this] { m_modified = true; });
}

void CPaperSettingsDlg::LoadFromReport()
{
    FillPrinterList();
    // Set between the two lists: FillPaperList ends by writing the size, and WidthField and
    // LengthField choose their fields by this flag. The printer list comes first because the
    // papers depend on the selected printer.
    m_portrait = m_stored.IsPortrait();
    FillPaperList({.Code = m_stored.PaperSize,
                   .Width = ToMicrometres(m_stored.PaperWidth.Units),
                   .Height = ToMicrometres(m_stored.PaperLength.Units)});
    for (const auto& field : kLengthFields)
        SetValue(field.Id, (m_stored.*field.Length).Units);
    SetChecked(m_portrait ? IDC_PAPER_PORTRAIT : IDC_PAPER_LANDSCAPE);
    SetChecked(IDC_PAPER_SAVE_LOCALLY, m_stored.PrintOffsetSaveToLocal);
}

void CPaperSettingsDlg::FillPrinterList() const
{
    const ComboBoxRef printers = Combo(IDC_PAPER_PRINTER);
    printers.Add(InParentheses(IDS_PAPER_DEFAULT_PRINTER));
    for (const std::wstring& name : GetPrinterNames())
        printers.Add(name);

    // The whole name goes before a longer one that begins with it.
    int index = ComboBoxRef::kNone;
    for (const UINT search : {CB_FINDSTRINGEXACT, CB_FINDSTRING})
    {
        if (index == ComboBoxRef::kNone && !m_stored.PrinterName.empty())
            index = static_cast<int>(printers.Send(search, kDefaultPrinterItem, m_stored.PrinterName.c_str()));
    }
    // An empty stored name, or one that neither search finds, leaves a negative index and so falls
    // back to the default printer.
    printers.Select(std::max(index, kDefaultPrinterItem));
}

std::wstring CPaperSettingsDlg::SelectedPrinter() const
{
    const ComboBoxRef printers = Combo(IDC_PAPER_PRINTER);
    // Told by its place, so the label in parentheses is not taken for a printer's name.
    return printers.Selection() == kDefaultPrinterItem ? std::wstring() : printers.SelectedText();
}

// Taken by value because OnPrinterChanged passes an entry of m_papers, which is replaced here.
void CPaperSettingsDlg::FillPaperList(PaperEntry wanted)
{
    PrinterPapers printer = GetPrinterPapers(SelectedPrinter());
    // Standard papers come before the printer's own, so a size that both have selects the standard
    // one.
    m_papers = GetStandardPapers();
    m_papers.insert(m_papers.end(), printer.Own.begin(), printer.Own.end());

    std::optional<size_t> chosen;
    // These two codes stand for a role and not for a size. Without this test a custom size that
    // happens to equal a listed paper would jump to that paper.
    if (wanted.Code != kPrinterCurrentPaper && wanted.Code != kCustomPaper)
    {
        const auto found = std::ranges::find_if(m_papers, [&](auto& paper) { return HasSameSize(paper, wanted); });
        if (found != m_papers.end())
            chosen = found - m_papers.begin();
    }
    if (printer.Current)
    {
        // The size before the insertion is the index that the entry is about to get. If the new
        // printer has no current paper, nothing is chosen and the custom entry is selected below.
        if (wanted.Code == kPrinterCurrentPaper)
            chosen = m_papers.size();
        printer.Current->Name = InParentheses(IDS_PAPER_PRINTER_DEFAULT);
        m_papers.push_back(*printer.Current);
    }
    // Carries no size of its own; ShowPaperSize takes the stored one and ReadSettings the typed
    // one.
    m_papers.push_back({kCustomPaper, InParentheses(IDS_PAPER_CUSTOM)});

    const ComboBoxRef list = Combo(IDC_PAPER_LIST);
    list.Clear();
    for (const PaperEntry& paper : m_papers)
        list.Add(paper.Name);
    // A paper that the list does not have falls back to the last entry, the custom one.
    list.Select(static_cast<int>(chosen.value_or(m_papers.size() - 1)));
    ShowPaperSize();
}

void CPaperSettingsDlg::ShowPaperSize() const
{
    const PaperEntry& paper = SelectedPaper();
    const bool custom = IsCustomSelected();
    for (const int id : {IDC_PAPER_WIDTH, IDC_PAPER_HEIGHT})
        Edit(id).SetReadOnly(!custom);
    // Choosing the custom entry shows the report's stored size again, also when another had been
    // typed before. OnPrinterChanged makes up for that when only the printer changes.
    SetValue(WidthField(), custom ? m_stored.PaperWidth.Units : ToUnits(paper.Width));
    SetValue(LengthField(), custom ? m_stored.PaperLength.Units : ToUnits(paper.Height));
}

void CPaperSettingsDlg::OnPrinterChanged()
{
    m_modified = true;
    // Every printer has the custom size, and the size that the user typed for it stays as typed.
    const bool custom = IsCustomSelected();
    // Read before FillPaperList, which overwrites both fields. Keeping the text and not the number
    // preserves even a half typed value.
    const std::wstring width = ItemText(IDC_PAPER_WIDTH);
    const std::wstring height = ItemText(IDC_PAPER_HEIGHT);
    FillPaperList(SelectedPaper());
    if (custom && IsCustomSelected())
    {
        SetItemText(IDC_PAPER_WIDTH, width);
        SetItemText(IDC_PAPER_HEIGHT, height);
    }
}

void CPaperSettingsDlg::OnOrientation(bool portrait)
{
    m_modified = true;
    // A click on the orientation that is already chosen must not swap the sides and margins again.
    if (std::exchange(m_portrait, portrait) == portrait)
        return;
    // Read in one go, because each SetValue below overwrites a value that a later one needs.
    const PageOutline page = Outline();
    SetValue(IDC_PAPER_WIDTH, page.Height);
    SetValue(IDC_PAPER_HEIGHT, page.Width);
    // The margins turn with the sheet. Left 1, top 2, right 3 and bottom 4 become top 1, right 2,
    // bottom 3 and left 4 in landscape, and turning back to portrait restores them.
    SetValue(IDC_PAPER_TOP, portrait ? page.Right : page.Left);
    SetValue(IDC_PAPER_BOTTOM, portrait ? page.Left : page.Right);
    SetValue(IDC_PAPER_LEFT, portrait ? page.Top : page.Bottom);
    SetValue(IDC_PAPER_RIGHT, portrait ? page.Bottom : page.Top);
}

PageOutline CPaperSettingsDlg::Outline() const
{
    return {Value(IDC_PAPER_WIDTH), Value(IDC_PAPER_HEIGHT), Value(IDC_PAPER_LEFT),
            Value(IDC_PAPER_TOP),   Value(IDC_PAPER_RIGHT),  Value(IDC_PAPER_BOTTOM)};
}

MessageResult CPaperSettingsDlg::OnMessage(const Message& message)
{
    if (message.Id != WM_PAINT)
        return {};
    // Has to be made even if no page gets drawn, because Windows repeats WM_PAINT until the
    // window's region is validated.
    const PaintScope paint(Handle());
    DrawPagePreview(paint.Dc(), PreviewArea(), Outline());
    return 0;
}

std::optional<UINT> CPaperSettingsDlg::FindMistake() const
{
    const PageOutline page = Outline();
    if (std::min({page.Left, page.Top, page.Right, page.Bottom}) < 0)
        return IDS_MARGIN_NEGATIVE;
    if (std::min(page.Width, page.Height) < kSmallestSide)
        return IDS_PAPER_TOO_SMALL;
    // Margins that just meet are refused as well, since they leave no room: 12 and 8 on a height
    // of 20. The test relies on the negative ones being gone, because -5 and 24 would add up to 19
    // and pass.
    if (page.Top + page.Bottom >= page.Height || page.Left + page.Right >= page.Width)
        return IDS_MARGINS_TOO_LARGE;
    // Measured on the page as it is turned, in either direction: a width of 20 allows offsets from
    // -5 to 5.
    if (std::abs(Value(IDC_PAPER_OFFSET_X)) > page.Width * kLargestOffsetShare ||
        std::abs(Value(IDC_PAPER_OFFSET_Y)) > page.Height * kLargestOffsetShare)
        return IDS_PRINT_OFFSET_TOO_LARGE;
    return {};
}

PageSettings CPaperSettingsDlg::ReadSettings() const
{
    const PaperEntry& paper = SelectedPaper();
    const bool custom = IsCustomSelected();
    // Starts from the stored settings, so whatever has no control in the dialog is kept.
    PageSettings page = m_stored;
    page.PrinterName = SelectedPrinter();
    page.PaperSize = paper.Code;
    // The names of these two entries are labels made for the list, not names of papers.
    page.PaperName = paper.Code == kCustomPaper || paper.Code == kPrinterCurrentPaper ? std::wstring() : paper.Name;
    // For a listed paper the size comes from its entry and not from what the field shows. Width
    // and length are stored upright, and the orientation separately.
    page.PaperWidth.SetUnitsX(custom ? Value(WidthField()) : ToUnits(paper.Width), m_scale);
    page.PaperLength.SetUnitsY(custom ? Value(LengthField()) : ToUnits(paper.Height), m_scale);
    for (const auto& field : kLengthFields)
        (page.*field.Length).SetUnits(Value(field.Id), m_scale, field.Direction);
    page.PrintOffsetSaveToLocal = IsChecked(IDC_PAPER_SAVE_LOCALLY);
    page.PaperOrientation = m_portrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    return page;
}

void CPaperSettingsDlg::OnOk()
{
    // Without a change the checks are skipped too, so stored settings that would fail them do not
    // keep the user from closing with OK.
    if (m_modified)
    {
        if (const auto mistake = FindMistake())
        {
            ShowMessageById(*mistake, MB_ICONINFORMATION);
            // The dialog stays open for a correction, and Result is still empty.
            return;
        }
        Result = ReadSettings();
    }
    End(IDOK);
}

void ApplyToReport(CDSReport& report, const PageSettings& page)
{
    const UndoGroup step(report.History());
    // Recorded before the assignment, while the report still holds the old page, and inside the
    // group so that one undo takes it all back.
    PushPropertyMementoFlags(report, kRefreshReloadReport);
    report.Page = page;
    report.Owner().UpdateLayout();
    if (const HWND frame = DesignerWindowOf(report).LayoutFrameWindow().Handle())
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
}

void EditPaperSettingsInDialog(CDSReport& report)
{
    // Messages keep running while the dialog is open, so the report is tracked and tested again
    // before the plain reference is used.
    const ObjectRef<CDSReport> edited = &report;
    CPaperSettingsDlg dialog(report);
    dialog.DoModal();
    if (dialog.Result && edited)
        ApplyToReport(report, *dialog.Result);
}
}
