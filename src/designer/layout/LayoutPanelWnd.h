// The viewport of the layout. It scrolls by moving the band container about.
#pragma once

#include "designer/layout/BandContainerWnd.h"
#include "support/ui/QVScrollImpl.h"

namespace QVDesign
{
class CDesignerWnd;
class CLayoutPanelWnd final : public CQVWindowBase, public CQVScrollImpl
{
public:
    explicit CLayoutPanelWnd(CDesignerWnd& designer);

    CBandContainerWnd& Container() { return m_container; }

    // Fits the scroll bars to the container, puts the container where they say and broadcasts the new geometry.
    void RecalcScrollBars();

    // One step each. Downwards the range grows past the end of the report, until ResetGrownRange.
    void AutoScrollUp();
    void AutoScrollDown();
    void ResetGrownRange();

private:
    MessageResult OnMessage(const Message& message) override;
    void OnCreate() override;
    void OnSize(int, int) override { RecalcScrollBars(); }
    void OnPaint(HDC dc) override;
    void ScrollContent(int dx, int dy) override;

    void SetScrollRanges();
    void MoveContainer();

    CDesignerWnd& m_designer;
    CBandContainerWnd m_container;
    int m_grownHeight = 0;
    bool m_settingRanges = false;
};
}
