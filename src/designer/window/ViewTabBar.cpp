// The tab bar's layout, painting and clicks.
#include "designer/window/ViewTabBar.h"

#include "designer/window/DesignerWnd.h"
#include "designer/window/Zoom.h"
#include "platform/Handles.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/PenRecord.h"
#include "support/draw/ResourceImages.h"
#include "support/draw/UiGlobals.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
constexpr ViewTabButton kButtons[] = {ViewTabButton::Zoom, ViewTabButton::PageSetup, ViewTabButton::ExitSubReport};

constexpr int kHeightAroundText = 13;
constexpr int kBarInset = 2;
constexpr int kTabPadding = 20;
constexpr int kRestingTabInset = 2;
constexpr int kWideGap = 20;
constexpr int kNarrowGap = 4;
constexpr int kAboveButtons = 3;
constexpr int kBelowButtons = 1;
constexpr int kButtonPadding = 12;
constexpr int kZoomButtonPadding = 38;
constexpr int kImageSize = 16;
constexpr int kImageIndent = 4;
constexpr int kTextIndentAfterImage = 24;
constexpr int kArrowInset = 2;

int TextWidth(const std::wstring& text)
{
    const SelectScope font(GetScreenMemoryDC(), GetInterfaceFont());
    SIZE size{};
    GetTextExtentPoint32W(GetScreenMemoryDC(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void DrawCentered(HDC dc, RECT rect, const std::wstring& text, COLORREF color)
{
    SetTextColor(dc, color);
    DrawTextW(dc, text.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
}

std::array<ViewTabBar::Tab, 4> ViewTabBar::AllTabs()
{
    return {{{qvvmInNormalDesign, IDS_TAB_NORMAL_VIEW},
             {qvvmInPageDesign, IDS_TAB_PAGE_VIEW},
             {qvvmInPrint, IDS_TAB_PREVIEW},
             {qvvmInDisplay, IDS_TAB_DATA_VIEW}}};
}

int ViewTabBar::Height()
{
    const SelectScope font(GetScreenMemoryDC(), GetInterfaceFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(GetScreenMemoryDC(), &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading + kHeightAroundText;
}

void ViewTabBar::Place(const RECT& bar)
{
    m_bar = bar;
    m_tabs = AllTabs();
    m_buttonRects = {};
    if (IsRectEmpty(&bar))
        return;

    const RECT inner = Inflated(bar, -kBarInset, -kBarInset);
    int x = inner.left + kWideGap;
    for (Tab& tab : m_tabs)
    {
        if (!m_designer.AllowsViewMode(tab.Mode))
            continue;
        tab.Rect = {x, inner.top, x + TextWidth(LoadResString(tab.LabelId)) + kTabPadding, inner.bottom};
        x = tab.Rect.right;
    }

    x += kWideGap;
    for (const ViewTabButton button : kButtons)
    {
        const bool isZoom = button == ViewTabButton::Zoom;
        const int width = isZoom ? TextWidth(L"200%") + kZoomButtonPadding + GetSystemMetrics(SM_CXVSCROLL)
                                 : TextWidth(ButtonText(button)) + kButtonPadding;
        m_buttonRects[static_cast<size_t>(button)] = {x, inner.top + kAboveButtons, x + width,
                                                      inner.bottom - kBelowButtons};
        x += width + (isZoom ? kNarrowGap : kWideGap);
    }
    Invalidate();
}

void ViewTabBar::SelectTab(QVDesignerViewMode mode)
{
    m_selected = mode;
    Invalidate();
}

void ViewTabBar::Invalidate() const
{
    m_designer.Invalidate(m_bar, false);
}

RECT ViewTabBar::TabRect(QVDesignerViewMode mode) const
{
    const auto tab = std::ranges::find(m_tabs, mode, &Tab::Mode);
    return tab != m_tabs.end() ? tab->Rect : RECT{};
}

RECT ViewTabBar::ButtonRect(ViewTabButton button) const
{
    if (button == ViewTabButton::ExitSubReport && !m_designer.IsDesigningSubReport())
        return {};
    return m_buttonRects[static_cast<size_t>(button)];
}

RECT ViewTabBar::ZoomArrowRect() const
{
    RECT arrow = ButtonRect(ViewTabButton::Zoom);
    arrow.left = arrow.right - GetSystemMetrics(SM_CXVSCROLL);
    return arrow;
}

std::wstring ViewTabBar::ButtonText(ViewTabButton button) const
{
    if (button == ViewTabButton::Zoom)
        return std::to_wstring(m_designer.WholeZoomPercent()) + L'%';
    return LoadResString(button == ViewTabButton::PageSetup ? IDS_TAB_PAGE_SETUP : IDS_TAB_EXIT_SUB_REPORT);
}

bool ViewTabBar::IsEnabled(ViewTabButton button) const
{
    return button == ViewTabButton::ExitSubReport || m_selected == qvvmInNormalDesign || m_selected == qvvmInPageDesign;
}

bool ViewTabBar::IsPushed(ViewTabButton button, bool arrow) const
{
    return m_press && m_press->Button == button && m_press->OnArrow == arrow;
}

void ViewTabBar::Draw(HDC dc) const
{
    const SaveDCScope state(dc);
    SelectObject(dc, GetInterfaceFont());
    SetBkMode(dc, TRANSPARENT);

    FillLightFaceRect(dc, m_bar);
    const RECT inner = Inflated(m_bar, -kBarInset, -kBarInset);
    FillRectWithColor(dc, {inner.left, inner.top, inner.right, inner.top + 1}, GetSysColor(COLOR_BTNSHADOW));
    for (const Tab& tab : m_tabs)
        DrawTab(dc, tab);
    for (const ViewTabButton button : kButtons)
        DrawButton(dc, button);
}

void ViewTabBar::DrawTab(HDC dc, const Tab& tab) const
{
    if (IsRectEmpty(&tab.Rect))
        return;
    const bool selected = tab.Mode == m_selected;
    RECT rect = selected ? tab.Rect : Inflated(tab.Rect, 0, -kRestingTabInset);
    if (selected)
        FillFaceRect(dc, rect);
    DrawEdge(dc, &rect, BDR_RAISEDINNER, selected ? BF_LEFT | BF_RIGHT | BF_BOTTOM : BF_RIGHT);
    DrawCentered(dc, rect, LoadResString(tab.LabelId), kBlack);
}

void ViewTabBar::DrawButton(HDC dc, ViewTabButton button) const
{
    RECT rect = ButtonRect(button);
    if (IsRectEmpty(&rect))
        return;
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (IsPushed(button, false) ? DFCS_PUSHED : 0));
    DrawCentered(dc, button == ViewTabButton::Zoom ? DrawZoomParts(dc) : rect, ButtonText(button),
                 GetSysColor(IsEnabled(button) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

RECT ViewTabBar::DrawZoomParts(HDC dc) const
{
    const RECT button = ButtonRect(ViewTabButton::Zoom);
    const bool enabled = IsEnabled(ViewTabButton::Zoom);

    const UniqueImageList image = LoadImageList(std::array{IDB_ZOOM}, enabled ? ImageLook::Normal : ImageLook::Greyed);
    ImageList_Draw(image.get(), 0, dc, button.left + kImageIndent, (button.top + button.bottom - kImageSize) / 2,
                   ILD_TRANSPARENT);

    RECT arrow = Inflated(ZoomArrowRect(), 0, -kArrowInset);
    arrow.right -= kArrowInset;
    DrawFrameControl(dc, &arrow, DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (enabled ? 0 : DFCS_INACTIVE) |
                         (IsPushed(ViewTabButton::Zoom, true) ? DFCS_PUSHED : 0));
    return {button.left + kTextIndentAfterImage, button.top, arrow.left - kNarrowGap, button.bottom};
}

void ViewTabBar::OnPress(POINT point)
{
    const auto tab = std::ranges::find_if(m_tabs, [&](const Tab& each) { return Contains(each.Rect, point); });
    if (tab != m_tabs.end() && tab->Mode != m_selected)
    {
        m_designer.SetViewMode(tab->Mode);
        return;
    }
    for (const ViewTabButton button : kButtons)
    {
        if (!IsEnabled(button) || !Contains(ButtonRect(button), point))
            continue;
        SetCapture(m_designer);
        m_press = Press{button, Contains(ZoomArrowRect(), point)};
        Invalidate();
    }
}

void ViewTabBar::OnRelease(POINT point)
{
    if (!m_press)
        return;
    const ViewTabButton button = m_press->Button;
    CancelPress();
    ReleaseCapture();
    if (Contains(ButtonRect(button), point))
        Click(button, point);
}

void ViewTabBar::CancelPress()
{
    if (std::exchange(m_press, std::nullopt))
        Invalidate();
}

void ViewTabBar::Click(ViewTabButton button, POINT point)
{
    const RECT arrow = ZoomArrowRect();
    if (button == ViewTabButton::PageSetup)
        m_designer.RunAction(qvdaReportPaperSetting);
    else if (button == ViewTabButton::ExitSubReport)
        m_designer.LeaveSubReportDesign();
    else if (Contains(arrow, point))
        TrackZoomMenu(m_designer, m_designer.ToScreen({arrow.right, arrow.top}), m_designer.WholeZoomPercent());
    else
    {
        const ULONGLONG now = GetTickCount64();
        const ULONGLONG pause = m_lastZoomClick ? now - *m_lastZoomClick : ULLONG_MAX;
        m_lastZoomClick = now;
        m_designer.SetZoom(NextZoomPercent(m_designer.WholeZoomPercent(), pause) / kPercent);
    }
}
}
