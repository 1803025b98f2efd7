// A tracking tooltip, which its owner places.
#include "designer/inspector/property/CutTextTip.h"

#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"

namespace QVProperty
{
namespace
{
constexpr UINT_PTR kToolId = 10002;
// A whole script would cover the screen.
constexpr size_t kMaxTipLength = 1000;
constexpr int kMaxTipWidth = 600;
constexpr DWORD kShortestHoverTime = 1;
}

void CutTextTip::Create(HWND owner)
{
    InitCommonControls();
    m_owner = owner;
    m_tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                            0, owner, nullptr, ThisModule(), nullptr);
    const TOOLINFOW tool = Tool();
    m_tip.Send(TTM_ADDTOOLW, 0, &tool);
    m_tip.Send(TTM_SETMAXTIPWIDTH, 0, ScaleToScreen(kMaxTipWidth));
    m_tip.SetFont(GetInterfaceFont());
}

void CutTextTip::Destroy()
{
    m_corner.reset();
    if (const WindowRef tip = std::exchange(m_tip, {}); tip.Exists())
        DestroyWindow(tip);
}

TOOLINFOW CutTextTip::Tool()
{
    // The shorter record is the one that hosts without visual styles accept too.
    return {.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
            .uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT,
            .hwnd = m_owner,
            .uId = kToolId,
            .lpszText = m_text.data()};
}

void CutTextTip::Prepare(POINT corner, std::wstring text)
{
    if (m_corner && *m_corner == corner)
        return;
    Hide();
    m_corner = corner;
    m_text = std::move(text);
    m_text.resize(std::min(m_text.size(), kMaxTipLength));
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_HOVER | TME_LEAVE, m_owner, kShortestHoverTime};
    TrackMouseEvent(&tracking);
}

void CutTextTip::Show()
{
    if (!m_corner)
        return;
    const POINT corner = m_owner.ToScreen(*m_corner);
    const TOOLINFOW tool = Tool();
    m_tip.Send(TTM_UPDATETIPTEXTW, 0, &tool);
    m_tip.Send(TTM_TRACKPOSITION, 0, MAKELPARAM(corner.x, corner.y));
    m_tip.Send(TTM_TRACKACTIVATE, TRUE, &tool);
}

void CutTextTip::Hide()
{
    if (!std::exchange(m_corner, std::nullopt))
        return;
    m_text.clear();
    const TOOLINFOW tool = Tool();
    m_tip.Send(TTM_TRACKACTIVATE, FALSE, &tool);
}
}
