// The number format dialog: presets, a check box for each feature of a picture, and three samples.
#include <map>

#include "designer/dialogs/FormatDialogs.h"
#include "designer/dialogs/PresetFormatDlg.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Dialogs.h"
#include "support/format/NumericFormat.h"
#include "support/text/TextDrawing.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Builds a number format from presets, check boxes and a decimal count, with m_format as the state
// behind them all. A click or a typed count changes m_format, writes its text out and then
// refreshes the boxes and the three samples from it. Parse goes the other way and replaces
// m_format from a text. Sample colours take a detour through m_sampleColors, because they are
// applied when Windows asks for them.
constexpr double kSampleValue = 1234.8765;
constexpr int kMostDecimals = 100;
constexpr int kThousands = 3;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr std::wstring_view kHiddenZero = L"#";

// One check box of the dialog. IsOn has to recognise what Switch makes of the format, because the
// boxes are set again from IsOn after each click.
struct Feature
{
    int CheckBoxId;
    UINT LabelId;
    bool (*IsOn)(const CNumericFormat&);
    void (*Switch)(CNumericFormat&, bool on);
};

// The member is a template argument because a lambda that captured it could not become a plain
// function pointer.
template <bool CNumericFormatSection::* Flag>
constexpr Feature FlagFeature(int checkBoxId, UINT labelId)
{
    return {checkBoxId, labelId, [](const CNumericFormat& format) { return format.Positive.*Flag; },
            [](CNumericFormat& format, bool on) { format.Positive.*Flag = on; }};
}

// The negative section starts as a copy of the positive one as it stands at the click. Switching
// off drops the whole section, not just its colour.
void ShowNegativeInRed(CNumericFormat& format, bool on)
{
    format.Negative = on ? std::optional(format.Positive) : std::nullopt;
    if (on)
        format.Negative->Color = kRed;
}

// Padding is told by the two decimal counts. With MaxDecimals 2, switching on sets MinDecimals to
// 2, so 1.5 reads 1.50; switching off sets it to 0, so it reads 1.5. With no decimals the counts
// are equal and the box shows checked.
constexpr Feature kFeatures[] = {
    {IDC_NUMBER_PADDED, IDS_PAD_DECIMALS,
     [](const CNumericFormat& format) { return format.Positive.MinDecimals == format.Positive.MaxDecimals; },
     [](CNumericFormat& format, bool on) { format.Positive.MinDecimals = on ? format.Positive.MaxDecimals : 0; }},
    {IDC_NUMBER_GROUPED, IDS_GROUP_THOUSANDS,
     [](const CNumericFormat& format) { return format.Positive.GroupSize > 0; },
     [](CNumericFormat& format, bool on) { format.Positive.GroupSize = on ? kThousands : 0; }},
    FlagFeature<&CNumericFormatSection::Parentheses>(IDC_NUMBER_PARENTHESES, IDS_NEGATIVE_IN_BRACKETS),
    {IDC_NUMBER_RED, IDS_NEGATIVE_IN_RED,
     [](const CNumericFormat& format) { return format.Negative && format.Negative->Color == kRed; }, ShowNegativeInRed},
    FlagFeature<&CNumericFormatSection::ShowSign>(IDC_NUMBER_SIGN, IDS_SHOW_PLUS_SIGN),
    {IDC_NUMBER_HIDE_ZERO, IDS_HIDE_ZERO,
     [](const CNumericFormat& format) { return format.Zero && NumericSectionToText(*format.Zero) == kHiddenZero; },
     [](CNumericFormat& format, bool on) {
         // The box shows checked just for a zero section that writes back as kHiddenZero. A zero
         // section with another text leaves it clear.
         format.Zero = on ? std::optional(ParseFormatSection(kHiddenZero)) : std::nullopt;
     }},
    {IDC_NUMBER_CHINESE_AMOUNT, IDS_CHINESE_AMOUNT,
     [](const CNumericFormat& format) { return format.Kind == NumericFormatKind::ChineseAmount; },
     [](CNumericFormat& format, bool on) {
         format.Kind = on ? NumericFormatKind::ChineseAmount : NumericFormatKind::Picture;
     }},
    FlagFeature<&CNumericFormatSection::Scientific>(IDC_NUMBER_SCIENTIFIC, IDS_SCIENTIFIC),
};

class CNumericFormatDlg final : public CPresetFormatDlg
{
public:
    explicit CNumericFormatDlg(const std::wstring& text)
        : CPresetFormatDlg(IDD_NUMERIC_FORMAT, IDS_NUMBER_FORMAT_CAPTION), m_format(ParseNumericFormat(text))
    {
    }

private:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;
    std::wstring GetFormatText() const override;
    void Parse(const std::wstring& text) override { m_format = ParseNumericFormat(text); }
    void ShowFormat() override;

    void ShowFeatures();
    void ShowSample(int itemId, double value);
    void OnDecimalsTyped();
    void OnValueTextsClicked();

    CNumericFormat m_format;
    // Written by ShowSample and read in OnMessage, since a static control cannot keep a text
    // colour itself.
    std::map<int, COLORREF> m_sampleColors; // By item id.
};

void CNumericFormatDlg::OnInitDialog()
{
    SetLabels({{IDC_NUMBER_DECIMALS_LABEL, IDS_DECIMALS_LABEL}});
    for (const Feature& feature : kFeatures)
    {
        SetLabels({{feature.CheckBoxId, feature.LabelId}});
        // Capturing the feature by reference works because kFeatures lives as long as the program,
        // not just as long as the loop.
        OnClick(feature.CheckBoxId, [this, &feature] {
            feature.Switch(m_format, IsChecked(feature.CheckBoxId));
            WriteFormatText();
            ShowFormat();
        });
    }
    OnTyped(IDC_NUMBER_DECIMALS, [this] { OnDecimalsTyped(); });
    OnClick(IDC_NUMBER_VALUE_TEXTS, [this] { OnValueTextsClicked(); });

    const std::wstring pages = L'0' + LoadResString(IDS_WORD_PAGE);
    InitFormat({
        {LoadResString(IDS_NUMBER_KIND_NUMBER),
         {L"0", L"0.00", L"#,##0", L"#,##0.00", L"(0)", L"(0.00)", L"(#,##0)", L"(#,##0.00)", L"000,000.000##"}},
        {LoadResString(IDS_NUMBER_KIND_AMOUNT),
         {L"$#,##0.00", L"($#,##0.00)", L"$(#,##0.00)", L"#,##0.00$", L"(#,##0.00$)", L"(#,##0.00)$", L"$$",
          L"$$$0.00"}},
        {LoadResString(IDS_NUMBER_KIND_PERCENT), {L"0%", L"0.00%", L"0.##%"}},
        {LoadResString(IDS_NUMBER_KIND_PAGE),
         {L"0", LoadResString(IDS_WORD_PAGE_NUMBER_PREFIX) + pages, LoadResString(IDS_WORD_PAGE_COUNT_PREFIX) + pages,
          L"Page 0", L"Of 0"}},
    });
}

MessageResult CNumericFormatDlg::OnMessage(const Message& message)
{
    if (message.Id != WM_CTLCOLORSTATIC)
        return {};
    const auto sample = m_sampleColors.find(GetDlgCtrlID(reinterpret_cast<HWND>(message.LParam)));
    if (sample == m_sampleColors.end() || sample->second == kBlack)
        return {};
    // The default handling goes first: it supplies the brush but also sets the text colour, and
    // would overwrite the sample's colour if it ran later.
    const LRESULT brush = DefWindowProcW(Handle(), message.Id, message.WParam, message.LParam);
    SetTextColor(reinterpret_cast<HDC>(message.WParam), sample->second);
    return brush;
}

std::wstring CNumericFormatDlg::GetFormatText() const
{
    const std::wstring text = NumericFormatToText(m_format);
    // A format equal to the default one is given as an empty text.
    return text == NumericFormatToText({}) ? std::wstring() : text;
}

void CNumericFormatDlg::ShowFormat()
{
    WriteItem(IDC_NUMBER_DECIMALS, std::to_wstring(m_format.Positive.MaxDecimals));
    ShowFeatures();
}

void CNumericFormatDlg::ShowFeatures()
{
    for (const Feature& feature : kFeatures)
        SetChecked(feature.CheckBoxId, feature.IsOn(m_format));
    // The red, scientific and Chinese amount boxes are not in this list, so the kind can still be
    // switched back.
    EnableItems({IDC_NUMBER_DECIMALS, IDC_NUMBER_DECIMALS_LABEL, IDC_NUMBER_PADDED, IDC_NUMBER_GROUPED,
                 IDC_NUMBER_PARENTHESES, IDC_NUMBER_SIGN, IDC_NUMBER_HIDE_ZERO},
                m_format.Kind != NumericFormatKind::ChineseAmount);
    // The samples cover the positive, negative and zero cases: #,##0.00 turns the first into
    // 1,234.88.
    ShowSample(IDC_NUMBER_POSITIVE_SAMPLE, kSampleValue);
    ShowSample(IDC_NUMBER_NEGATIVE_SAMPLE, -kSampleValue);
    ShowSample(IDC_NUMBER_ZERO_SAMPLE, 0);
}

void CNumericFormatDlg::ShowSample(int itemId, double value)
{
    const std::wstring formatted = FormatNumber(m_format, value);
    const ColoredText sample = ParseColorPrefix(formatted);
    // Stored before the text is set, because the repaint that follows asks OnMessage for this
    // colour.
    m_sampleColors[itemId] = sample.Color;
    SetItemText(itemId, sample.Text);
}

void CNumericFormatDlg::OnDecimalsTyped()
{
    CNumericFormatSection& section = m_format.Positive;
    // An empty or unreadable count is taken as 0, and the rest is forced into range: 250 becomes
    // 100 and -3 becomes 0.
    section.MaxDecimals = std::clamp(ItemInt(IDC_NUMBER_DECIMALS).value_or(0), 0, kMostDecimals);
    // Keeps the minimum within the maximum. Going from 4 and 4 down to 2 gives 2 and 2, so padding
    // stays on; going from 2 and 2 up to 4 gives 2 and 4, so its box clears.
    section.MinDecimals = std::min(section.MinDecimals, section.MaxDecimals);
    WriteFormatText();
    // ShowFormat would also rewrite the decimals edit while the user is typing in it.
    ShowFeatures();
}

void CNumericFormatDlg::OnValueTextsClicked()
{
    // Cancel gives no value and changes nothing. After OK the returned text replaces the whole of
    // m_format.
    if (const auto texts = EditIntEnumTexts(GetFormatText()))
    {
        Parse(*texts);
        WriteFormatText();
        ShowFormat();
    }
}
}

std::optional<std::wstring> EditNumericFormat(const std::wstring& format)
{
    return CNumericFormatDlg(format).Run();
}
}
