// The views that the designer makes for the bands: each owns the band's window, which the band container creates.
#pragma once

#include <memory>

#include "model/core/BandView.h"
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

class BandWindowView final : public BandView
{
public:
    BandWindowView(CBandContainerWnd& container, const DesignerSettings& settings, std::unique_ptr<Window> window);

    Window& GetWindow() const { return *m_window; }
    // Moves and sizes the window in the band container's coordinates, and shows or hides it. In front of the other
    // bands' windows with `inFront`; otherwise its place among them stays.
    void Place(const RECT& bounds, bool shown, bool inFront);
    // While the view creates or places its window, whose change of size then finds the band laid out already.
    bool IsPlacing() const { return m_placing; }

    void Create() override;
    void Destroy() override;
    bool Exists() const override;
    // In the band container's coordinates, zoomed. Empty without a window.
    RECT Bounds() const;
    bool IsShown() const;
    void Invalidate() override;
    void Invalidate(const RECT& area) override;

private:
    CBandContainerWnd& m_container;
    const DesignerSettings& m_settings; // The zoom at which the window shows the band.
    std::unique_ptr<Window> m_window;
    bool m_placing = false;
};

// A section's own window, or the detail grid's column ruler.
std::unique_ptr<BandView> MakeBandView(CDesignerWnd& designer, CDSBandObject& band);

// The view of a band's window, and the window; null until the band container first lists the band.
BandWindowView* BandViewOf(const CDSSectionBase& band);
WindowRef BandWindowOf(const CDSSectionBase& band);
BandWindowView& ColumnRulerViewOf(const CDSDetailGrid& grid);
CDetailColumnRulerWnd& ColumnRulerOf(const CDSDetailGrid& grid);
}
