// The zoom's presets, and the menu and dialog that offer them.
#include "designer/window/Zoom.h"

#include "platform/Handles.h"
#include "resources/strings/Designer.h"
#include "resources/strings/Menus.h"
#include "support/ui/PopupPosition.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
struct Preset
{
    int Percent;
    int Command;
};
constexpr Preset kPresets[] = {{25, ID_ZOOM_25},   {50, ID_ZOOM_50},   {100, ID_ZOOM_100},
                               {150, ID_ZOOM_150}, {200, ID_ZOOM_200}, {400, ID_ZOOM_400}};

constexpr int kNormalPercent = 100;
constexpr double kStepPercent = 25;
constexpr double kMinStepPercent = 10;
constexpr ULONGLONG kCyclePauseMilliseconds = 10000;
}

std::optional<double> ZoomPercentForCommand(int command, double currentPercent)
{
    if (command == ID_ZOOM_IN)
        return currentPercent + kStepPercent;
    if (command == ID_ZOOM_OUT)
        return std::max(currentPercent - kStepPercent, kMinStepPercent);
    const auto preset = std::ranges::find(kPresets, command, &Preset::Command);
    return preset != std::end(kPresets) ? std::optional<double>(preset->Percent) : std::nullopt;
}

int NextZoomPercent(int currentPercent, ULONGLONG millisecondsSinceLastClick)
{
    if (millisecondsSinceLastClick > kCyclePauseMilliseconds && currentPercent != kNormalPercent)
        return kNormalPercent;
    // A zoom between two presets counts as the larger of them.
    const size_t reached = std::ranges::lower_bound(kPresets, currentPercent, {}, &Preset::Percent) - kPresets;
    return kPresets[reached + 1 < std::size(kPresets) ? reached + 1 : 0].Percent;
}

void TrackZoomMenu(HWND owner, POINT corner, int currentPercent)
{
    const UniqueMenu bar(LoadMenuW(ThisModule(), MAKEINTRESOURCEW(IDR_ZOOM_MENU)));
    const HMENU menu = GetSubMenu(bar.get(), 0);
    ModifyMenuResText(menu, ID_ZOOM_IN, IDS_MENU_ZOOM_IN);
    ModifyMenuResText(menu, ID_ZOOM_OUT, IDS_MENU_ZOOM_OUT);
    ModifyMenuResText(menu, ID_ZOOM_CUSTOM, IDS_MENU_ZOOM_CUSTOM);
    if (const auto preset = std::ranges::find(kPresets, currentPercent, &Preset::Percent); preset != std::end(kPresets))
        CheckMenuItem(menu, preset->Command, MF_BYCOMMAND | MF_CHECKED);
    TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, ClampXToMonitorWorkArea(corner), corner.y, 0, owner,
                   nullptr);
}

CZoomPercentDlg::CZoomPercentDlg(double percent) : CQVDialog(IDD_ZOOM_PERCENT, IDS_ZOOM_CAPTION), m_percent(percent) {}

void CZoomPercentDlg::OnInitDialog()
{
    SetLabels({{IDC_ZOOM_PERCENT_LABEL, IDS_ZOOM_PERCENT_LABEL}});
    m_edit.Attach(Item(IDC_ZOOM_PERCENT));
    m_edit.SetValue(m_percent);
}

void CZoomPercentDlg::OnOk()
{
    m_percent = m_edit.GetValue();
    End(IDOK);
}

void CZoomPercentDlg::OnCancel()
{
    m_percent = 0;
    End(IDCANCEL);
}
}
