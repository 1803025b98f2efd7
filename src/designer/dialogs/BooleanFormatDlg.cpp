// The Boolean format dialog, in which the two texts can be typed apart or as one format.
#include "designer/dialogs/FormatDialogs.h"
#include "designer/dialogs/PresetFormatDlg.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/format/BooleanFormat.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Keeps the two text fields, the combined format text and the samples in step through one parsed
// m_format. A format that is given whole comes in through Parse and is shown by ShowFormat, while
// typing in either field goes through OnTextTyped, which joins both texts and parses the result.
// EditBooleanFormat runs the dialog and hands on the answer of Run.
class CBooleanFormatDlg final : public CPresetFormatDlg
{
public:
    explicit CBooleanFormatDlg(const std::wstring& text)
        : CPresetFormatDlg(IDD_BOOLEAN_FORMAT, IDS_BOOLEAN_FORMAT_CAPTION), m_format(ParseBooleanFormat(text))
    {
    }

private:
    void OnInitDialog() override;
    std::wstring GetFormatText() const override { return m_format.Source; }
    void Parse(const std::wstring& text) override { m_format = ParseBooleanFormat(text); }
    void ShowFormat() override;

    void ShowSamples() const;
    void OnTextTyped();

    CBooleanFormat m_format;
};

void CBooleanFormatDlg::OnInitDialog()
{
    SetLabels({{IDC_BOOLEAN_TRUE_LABEL, IDS_TRUE_TEXT_LABEL}, {IDC_BOOLEAN_FALSE_LABEL, IDS_FALSE_TEXT_LABEL}});
    OnTyped(IDC_BOOLEAN_TRUE_TEXT, [this] { OnTextTyped(); });
    OnTyped(IDC_BOOLEAN_FALSE_TEXT, [this] { OnTextTyped(); });

    // Builds a preset from two translated words in the same notation as the fixed ones, the text
    // for true before the colon.
    const auto pair = [](UINT trueId, UINT falseId) { return LoadResString(trueId) + L':' + LoadResString(falseId); };
    InitFormat(
        {{.Presets = {L"true:false", pair(IDS_YES, IDS_NO), pair(IDS_TRUE, IDS_FALSE), L"1:0", L"T:F", L"Y:N"}}});
}

void CBooleanFormatDlg::ShowFormat()
{
    WriteItem(IDC_BOOLEAN_TRUE_TEXT, m_format.TrueText);
    WriteItem(IDC_BOOLEAN_FALSE_TEXT, m_format.FalseText);
    ShowSamples();
}

void CBooleanFormatDlg::ShowSamples() const
{
    SetItemText(IDC_BOOLEAN_TRUE_SAMPLE, m_format.TrueText);
    SetItemText(IDC_BOOLEAN_FALSE_SAMPLE, m_format.FalseText);
}

void CBooleanFormatDlg::OnTextTyped()
{
    // Typing "On" and "Off" gives "On:Off". It passes through the same parser as a format given
    // whole, so the samples show what the format yields and not merely what the fields hold.
    Parse(ItemText(IDC_BOOLEAN_TRUE_TEXT) + L':' + ItemText(IDC_BOOLEAN_FALSE_TEXT));
    WriteFormatText();
    // ShowFormat would also write to the fields, in one of which the user is typing.
    ShowSamples();
}
}

std::optional<std::wstring> EditBooleanFormat(const std::wstring& format)
{
    return CBooleanFormatDlg(format).Run();
}
}
