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

    void Create() override;
    void Destroy() override;
    bool Exists() const override;
    void Place(const RECT& bounds, bool shown, bool inFront) override;
    RECT Bounds() const override;
    bool IsShown() const override;
    void Invalidate() override;
    void Invalidate(const RECT& area) override;

private:
    CBandContainerWnd& m_container;
    const DesignerSettings& m_settings; // The zoom at which the window shows the band.
    std::unique_ptr<Window> m_window;
};

// A section's own window, or the detail grid's column ruler.
std::unique_ptr<BandView> MakeBandView(CDesignerWnd& designer, CDSBandObject& band);

// The window of a band; null until the band container first lists the band.
WindowRef BandWindowOf(const CDSSectionBase& band);
CDetailColumnRulerWnd& ColumnRulerOf(const CDSDetailGrid& grid);
}
