// The two drags that run in the band container: of a band's edge, and of one of the page's margin lines.
#pragma once

#include <optional>

#include "model/core/DSObject.h"
#include "platform/window/WindowRef.h"

namespace QVDesign
{
class CDesignerWnd;
class CBandContainerWnd;
class CDSSectionBase;
class CLayoutPanelWnd;

enum class MarginLinePart
{
    None,
    Left,
    Right,
    Top,
    Bottom,
};

// The x or y of the line in the band container of page design.
int MarginLinePosition(const CDSReport& report, MarginLinePart part);

// Points are in the container's coordinates. While a drag runs, only a line moves; End stores the new value.
class EdgeDrag
{
public:
    EdgeDrag(CDesignerWnd& designer, CLayoutPanelWnd& panel, CBandContainerWnd& container);

    CDSSectionBase* HitTestBandSplitter(POINT point) const;
    MarginLinePart HitTestMarginLine(POINT point) const;
    // One of the system's cursors.
    const wchar_t* CursorAt(POINT point) const;

    bool IsRunning() const { return m_line.has_value(); }
    // False when there is nothing to drag at the point.
    bool Begin(POINT point);
    // These do nothing outside a drag.
    void OnMouseMove(POINT point);
    void OnAutoScrollTimer();
    void OnCaptureChanged();
    void End();
    void Cancel();

private:
    void BeginBandResize(CDSSectionBase& band);
    void BeginMarginDrag(MarginLinePart part);
    void TrackBandResize(int y);
    void TrackMarginDrag(POINT point);
    void EndBandResize(CDSSectionBase& band, int line);
    void EndMarginDrag(MarginLinePart part, int line);
    void MoveLine(int position);
    void InvertLine() const;
    void UpdateAutoScroll(POINT point);
    void StartAutoScroll(int distance);
    void StopAutoScroll();
    void Stop();

    CDesignerWnd& m_designer;
    CLayoutPanelWnd& m_panel;
    CBandContainerWnd& m_container;
    ObjectRef<CDSSectionBase> m_band;
    MarginLinePart m_margin = MarginLinePart::None;
    std::optional<int> m_line;
    int m_autoScrollDistance = 0; // Of the mouse from the panel, negative above it; 0 while no timer runs.
    POINT m_mouse{};              // In the panel's coordinates.
};
}
