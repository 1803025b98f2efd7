// The view of a band's window, which the band container keeps for each band that it shows: it owns the window and
// creates it in the container.
#pragma once

#include <memory>

#include "platform/window/Window.h"

namespace QVDesign
{
class CBandContainerWnd;
class CDesignerWnd;
class CDetailColumnRulerWnd;
class CDSBandObject;
class CDSDetailGrid;
class CDSSectionBase;
struct DesignerSettings;

class BandWindowView final
{
public:
    BandWindowView(CBandContainerWnd& container, const DesignerSettings& settings, std::unique_ptr<Window> window);

    Window& GetWindow() const { return *m_window; }
    // Moves and sizes the window in the band container's coordinates, and shows or hides it. In front of the other
    // bands' windows with `inFront`; otherwise its place among them stays.
    void Place(const RECT& bounds, bool shown, bool inFront);
    // While the view creates or places its window, whose change of size then finds the band laid out already.
    bool IsPlacing() const { return m_placing; }

    // In the band container, whose coordinates carry the scroll position. Creating it again after Destroy is allowed.
    void Create();
    void Destroy();
    bool Exists() const;
    // In the band container's coordinates, zoomed. Empty without a window.
    RECT Bounds() const;
    bool IsShown() const;
    // Repaints the whole, or only an area of the band in pixels at 100 %.
    void Invalidate();
    void Invalidate(const RECT& area);

private:
    CBandContainerWnd& m_container;
    const DesignerSettings& m_settings; // The zoom at which the window shows the band.
    std::unique_ptr<Window> m_window;
    bool m_placing = false;
};

// The view of a band's window, and the window; null until the band container first lists the band.
BandWindowView* BandViewOf(const CDSSectionBase& band);
WindowRef BandWindowOf(const CDSSectionBase& band);
BandWindowView* ColumnRulerViewOf(const CDSDetailGrid& grid);
// The grid has been listed. Throws std::logic_error otherwise.
CDetailColumnRulerWnd& ColumnRulerOf(const CDSDetailGrid& grid);
}
