// The date and time format dialog, whose sample is the present moment.
#include "designer/dialogs/FormatDialogs.h"
#include "designer/dialogs/PresetFormatDlg.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Dialogs.h"
#include "support/format/DateTimeFormat.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Runs the preset dialog for date and time formats around one piece of state, the parsed format
// m_format. Parse replaces it, while GetFormatText and ShowFormat read it, so the answered text
// and the sample come from the same parse. OnInitDialog supplies the presets in three groups, and
// EditDateTimeFormat wraps the whole exchange in one call.
class CDateTimeFormatDlg final : public CPresetFormatDlg
{
public:
    // The format is parsed here already, so that the text and the sample have a value before Parse
    // is first called.
    explicit CDateTimeFormatDlg(const std::wstring& text)
        : CPresetFormatDlg(IDD_DATE_TIME_FORMAT, IDS_DATE_TIME_FORMAT_CAPTION), m_format(ParseDateTimeFormat(text))
    {
    }

private:
    void OnInitDialog() override;
    std::wstring GetFormatText() const override { return m_format.Pattern; }
    void Parse(const std::wstring& text) override { m_format = ParseDateTimeFormat(text); }
    // The clock is read on every call, so the same format can show a different sample the next
    // time.
    void ShowFormat() override { SetItemText(IDC_DATE_TIME_SAMPLE, FormatDateTime(m_format, GetCurrentDateTime())); }

    CDateTimeFormat m_format;
};

void CDateTimeFormatDlg::OnInitDialog()
{
    // The words come from the string resources and follow their digits: with the words A, B and C
    // the pattern is "yyyyAMMBddC". Six of the presets below are built on it.
    const std::wstring inWords = L"yyyy" + LoadResString(IDS_WORD_YEAR) + L"MM" + LoadResString(IDS_WORD_MONTH) +
                                 L"dd" + LoadResString(IDS_WORD_DAY);
    InitFormat({
        {L"Date",
         {L"%d", L"M/d", L"MM/dd", L"yy/M/d", L"yy/MM/dd", L"yyyy/M/d", L"yyyy/MM/dd", L"yyyy//MM//dd", L"yyyy/MMM/dd",
          L"yyyy/MMMM/dd", L"yyyy/mmm/dd", L"yyyy/mmmm/dd", inWords, inWords + L", ddd", inWords + L", dddd"}},
        {L"Time", {L"%t", L"tt h:m", L"tt hh:mm", L"tt hh:mm:ss", L"H:m", L"HH:mm", L"HH:mm:ss"}},
        {L"DateTime",
         {L"%g", L"yy/M/d tt h:m", L"yy/M/d tt h:m:s", L"yy/MM/dd tt hh:mm", L"yy/MM/dd tt hh:mm:ss",
          L"yyyy/MM/dd tt h:m:s", L"yyyy/MM/dd tt hh:mm:ss", L"yy/M/d H:m", L"yy/M/d H:m:s", L"yy/MM/dd HH:mm",
          L"yy/MM/dd HH:mm:ss", L"yyyy/MM/dd H:m:s", L"yyyy/MM/dd HH:mm:ss", inWords + L" HH:mm:ss",
          inWords + L" ddd HH:mm:ss", inWords + L" dddd HH:mm:ss"}},
    });
}
}

std::optional<std::wstring> EditDateTimeFormat(const std::wstring& format)
{
    return CDateTimeFormatDlg(format).Run();
}
}
