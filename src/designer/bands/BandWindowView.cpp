// The views of the band windows, which the band container keeps by band.
#include "designer/bands/BandWindowView.h"

#include "designer/layout/BandContainerWnd.h"
#include "designer/window/DesignerWnd.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/bands/DSSectionBase.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
// Holds the window of one band for the band container, and creates, places, repaints and destroys
// it. The view owns the window object from the start, but Exists depends on Create. While Create
// or Place runs, m_placing is set, and CBandWnd::OnSize then leaves the layout of the cells alone.
// The functions at the end lead from a band or grid, through its designer window, to the view kept
// in the container.
BandWindowView::BandWindowView(CBandContainerWnd& container, const DesignerSettings& settings,
                               std::unique_ptr<Window> window)
    : m_container(container), m_settings(settings), m_window(std::move(window))
{
}

void BandWindowView::Create()
{
    const ScopedValue placing(m_placing, true);
    m_window->Create(m_container);
}

void BandWindowView::Destroy()
{
    m_window->Destroy();
}

bool BandWindowView::Exists() const
{
    return m_window->Exists();
}

void BandWindowView::Place(const RECT& bounds, bool shown, bool inFront)
{
    const ScopedValue placing(m_placing, true);
    // HWND_TOP is itself a null handle, so without SWP_NOZORDER the nullptr below would bring the
    // window to the front. SWP_NOACTIVATE keeps the activation where it is.
    const UINT flags = SWP_NOACTIVATE | (inFront ? 0 : SWP_NOZORDER) | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    SetWindowPos(*m_window, inFront ? HWND_TOP : nullptr, bounds.left, bounds.top, RectWidth(bounds),
                 RectHeight(bounds), flags);
}

RECT BandWindowView::Bounds() const
{
    return m_window->Bounds();
}

bool BandWindowView::IsShown() const
{
    return m_window->IsShown();
}

void BandWindowView::Invalidate()
{
    m_window->Invalidate(false);
}

void BandWindowView::Invalidate(const RECT& area)
{
    // At a zoom, a line on the edge may have been rounded outwards.
    m_window->Invalidate(Inflated(m_settings.Zoomed(area), 1, 1), false);
}

BandWindowView* BandViewOf(const CDSSectionBase& band)
{
    return DesignerWindowOf(band).BandContainer().FindView(band);
}

WindowRef BandWindowOf(const CDSSectionBase& band)
{
    // A band that has no view yet gives an empty reference, so callers must test it.
    const BandWindowView* const view = BandViewOf(band);
    return view ? WindowRef(view->GetWindow()) : WindowRef();
}

BandWindowView* ColumnRulerViewOf(const CDSDetailGrid& grid)
{
    return DesignerWindowOf(grid).BandContainer().FindView(grid);
}

CDetailColumnRulerWnd& ColumnRulerOf(const CDSDetailGrid& grid)
{
    CDetailColumnRulerWnd* const ruler = DesignerWindowOf(grid).BandContainer().FindColumnRuler(grid);
    if (!ruler)
        throw std::logic_error("the detail grid has not been listed");
    return *ruler;
}
}
