// The tooltip that lies over a control whose text does not fit, and shows all of it.
#include "designer/layout/TrackingTip.h"

#include "designer/bands/BandWindowView.h"
#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/DSControl.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// Drives one tooltip by hand instead of letting it react to the mouse. SetControl chooses the
// control, Show places and activates the tip, and the tooltip then asks for its text through
// OnNotify. The control is held by a reference that empties when the object goes, so each use
// tests it. Create and Destroy also begin and end the observing of the object list.
constexpr UINT_PTR kToolId = 10003;
constexpr int kMaxWidth = 480;
}

void TrackingTip::Create(HWND owner)
{
    m_tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                                0, 0, owner, nullptr, ThisModule(), nullptr);
    // The shorter record is the one that every version of the common controls takes.
    m_tool = {.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
              .uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT,
              .hwnd = owner,
              .uId = kToolId,
              .lpszText = LPSTR_TEXTCALLBACKW};
    m_tooltip.Send(TTM_ADDTOOLW, 0, &m_tool);
    // A maximum width also lets the tooltip break long text into several lines.
    m_tooltip.Send(TTM_SETMAXTIPWIDTH, 0, ScaleToScreen(kMaxWidth));
    m_designer.Design().AddObserver(*this, kEventObjectListChanged);
}

// A popup belongs to the host's top-level window, and would outlive the layout.
void TrackingTip::Destroy()
{
    m_designer.Design().RemoveObserver(*this);
    // This hides the tip, so it must come before the window is destroyed.
    SetControl(nullptr);
    if (m_tooltip.Exists())
        DestroyWindow(m_tooltip);
    m_tooltip = nullptr;
}

void TrackingTip::OnObjectListChanged()
{
    // Only the tip of a control that is gone is hidden; other changes leave it up.
    if (!m_control)
        Hide();
}

void TrackingTip::SetControl(CDSControl* control)
{
    Hide();
    m_control = control;
}

void TrackingTip::Show()
{
    if (!m_control || !m_tooltip.Exists())
        return;
    const CDSCellRoot& cell = m_control->Cell();
    // A control at 20 in a cell at 100 gives 120, which is 240 in the band window at 200 %.
    const POINT corner{cell.CellRect().left + m_control->Left.Pixels, cell.CellRect().top + m_control->Top.Pixels};
    const POINT position = BandWindowOf(cell.GetOwnerSection()).ToScreen(cell.Designer().Settings().Zoomed(corner));
    m_tooltip.Send(TTM_TRACKPOSITION, 0, MAKELPARAM(position.x, position.y));
    m_tooltip.Send(TTM_TRACKACTIVATE, TRUE, &m_tool);
    m_shown = true;
}

void TrackingTip::Hide()
{
    // Clearing the flag first means a hidden tip, or one not yet created, gets no message.
    if (std::exchange(m_shown, false))
        m_tooltip.Send(TTM_TRACKACTIVATE, FALSE, &m_tool);
}

bool TrackingTip::OnNotify(const Message& message)
{
    const NMHDR& header = message.As<NMHDR>();
    if (header.hwndFrom != m_tooltip.Handle() || header.code != TTN_GETDISPINFOW)
        return false;
    m_text = m_control ? m_control->GetDisplayText() : std::wstring();
    message.As<NMTTDISPINFOW>().lpszText = m_text.data();
    return true;
}
}
