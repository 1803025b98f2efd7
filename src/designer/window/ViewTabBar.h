// The strip along the bottom of the designer window: a tab for each view, and three buttons.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Win32.h"
#include "resources/qvdes6.h"

namespace QVDesign
{
class CDesignerWnd;

enum class ViewTabButton
{
    Zoom,
    PageSetup,
    ExitSubReport,
};

// It has no window of its own; all positions are in the designer window's client coordinates.
class ViewTabBar
{
public:
    explicit ViewTabBar(CDesignerWnd& designer) : m_designer(designer) {}

    static int Height();
    // An empty rectangle takes the bar away.
    void Place(const RECT& bar);
    void SelectTab(QVDesignerViewMode mode);
    void Invalidate() const;
    void Draw(HDC dc) const;

    void OnPress(POINT point);
    void OnRelease(POINT point);
    void CancelPress();

    // Empty for a tab or a button that is not shown.
    RECT TabRect(QVDesignerViewMode mode) const;
    RECT ButtonRect(ViewTabButton button) const;
    // The part of the zoom button that opens its menu.
    RECT ZoomArrowRect() const;
    std::wstring ButtonText(ViewTabButton button) const;

private:
    struct Tab
    {
        QVDesignerViewMode Mode;
        UINT LabelId;
        RECT Rect{};
    };

    struct Press
    {
        ViewTabButton Button;
        bool OnArrow;
    };

    static std::array<Tab, 4> AllTabs();
    bool IsEnabled(ViewTabButton button) const;
    bool IsPushed(ViewTabButton button, bool arrow) const;
    void DrawTab(HDC dc, const Tab& tab) const;
    void DrawButton(HDC dc, ViewTabButton button) const;
    // Answers the room that is left for the text.
    RECT DrawZoomParts(HDC dc) const;
    void Click(ViewTabButton button, POINT point);

    CDesignerWnd& m_designer;
    RECT m_bar{};
    std::array<Tab, 4> m_tabs = AllTabs();
    std::array<RECT, 3> m_buttonRects{};
    QVDesignerViewMode m_selected = qvvmInNormalDesign;
    std::optional<Press> m_press;
    std::optional<ULONGLONG> m_lastZoomClick;
};
}
