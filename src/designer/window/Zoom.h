// The steps of the zoom, its menu and its dialog.
#pragma once

#include <optional>

#include "resources/dialogs/Designer.h"
#include "support/ui/NumericEdit.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
inline constexpr double kPercent = 100;

// Where a command of the zoom menu leads; nothing for the custom item and for other commands.
std::optional<double> ZoomPercentForCommand(int command, double currentPercent);

// Where a click on the zoom button leads: round the presets, but back to 100 % after a pause.
int NextZoomPercent(int currentPercent, ULONGLONG millisecondsSinceLastClick);

// Shows the menu with its lower right corner at a screen point. The choice goes to the owner as WM_COMMAND.
void TrackZoomMenu(HWND owner, POINT corner, int currentPercent);

class CZoomPercentDlg final : public CQVDialog
{
public:
    explicit CZoomPercentDlg(double percent);

    // 0 after Cancel.
    double Percent() const { return m_percent; }

private:
    void OnInitDialog() override;
    void OnOk() override;
    void OnCancel() override;

    double m_percent;
    CNumericEdit m_edit{2, true};
};
}
