// The rulers above and to the left of the layout panel.
#include "designer/rulers/FrameRulers.h"

#include "designer/bands/BandWindowView.h"
#include "designer/controller/DesignerController.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "designer/window/DesignerWnd.h"
#include "model/bands/DSSectionBase.h"
#include "model/report/DSReport.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// Builds the two scales beside the layout panel and marks drag positions on them. In page design
// both scales show the paper, shifted by the panel's scroll position; otherwise the horizontal one
// covers the width between the margins and the vertical one has a scale for each band whose
// content is visible. RecalcScale stores positions that already include the scroll offset, and
// DrawScales only reads them, so scrolling needs a new calculation before the next paint. Drag
// positions arrive in screen coordinates and are made relative to each ruler's window.
constexpr RECT kCornerBox{4, 4, 20, 20};

// The box at the horizontal ruler's start that selects the report, on this screen.
RECT CornerBox()
{
    return {ScaleToScreen(kCornerBox.left), ScaleToScreen(kCornerBox.top), ScaleToScreen(kCornerBox.right),
            ScaleToScreen(kCornerBox.bottom)};
}

// The part of the paper that starts `scrolled` zoomed pixels from its edge, with both of its margins.
RulerTickScale PageScale(const CDSReport& report, Axis axis, int scrolled)
{
    // Scrolling is in zoomed pixels but the scale starts in units, so the zoom is taken out before
    // dividing by pixels per unit. At zoom 2 and 50 pixels per unit, 200 scrolled pixels start the
    // scale at 100 / 50 = 2 units.
    const PageSettings& page = report.Page;
    const bool across = axis == Axis::X;
    const double zoom = report.Designer().Settings().Zoom;
    RulerTickScale scale;
    scale.Build(report.Designer().Settings().Unzoomed(scrolled) / report.Scale().Of(axis),
                across ? page.PageWidth().Units : page.PageLength().Units / report.PageDivideCount,
                (across ? page.LeftMargin : page.TopMargin).Pixels * zoom - scrolled,
                (across ? page.RightMargin : page.BottomMargin).Pixels * zoom, report);
    return scale;
}
}

void CHorzRulerWnd::RecalcScale()
{
    const CDSReport& report = *Designer().Report();
    const int scrolled = Designer().LayoutFrame().Panel().ScrollPosition().x;
    if (Designer().IsPageDesign())
    {
        m_scale = PageScale(report, Axis::X, scrolled);
        return;
    }
    const PageSettings& page = report.Page;
    // Outside page design the panel starts at the left margin, so that margin is added to the
    // start and no margin is drawn. A page 21 units wide with margins of 2 and 3 runs from 2 to 18
    // when unscrolled.
    m_scale.Build(Designer().Settings().Unzoomed(scrolled) / report.Scale().X + page.LeftMargin.Units,
                  page.PageWidth().Units - page.RightMargin.Units, 0, 0, report);
}

void CHorzRulerWnd::DrawScales(HDC dc) const
{
    RECT box = CornerBox();
    DrawEdge(dc, &box, EDGE_ETCHED, BF_RECT);
    m_scale.DrawHorizontal(dc, RulerThickness(), 0);
}

void CHorzRulerWnd::OnMouseDown(UINT, int x, int y)
{
    if (!Contains(CornerBox(), {x, y}) || !Designer().Report())
        return;
    const HostEventDeferral deferral(Designer().Controller());
    Designer().Design().Selection().SelectReport();
}

void CHorzRulerWnd::DrawTrackMarks(const RECT& screenRect) const
{
    const int origin = ScreenRect().left;
    DrawMarks(Axis::X, screenRect.left - origin, screenRect.right - origin);
}

void CVertRulerWnd::RecalcScale()
{
    // The bands are appended below, so without this each refresh would add a second set.
    m_scales.clear();
    const int scrolled = Designer().LayoutFrame().Panel().ScrollPosition().y;
    if (Designer().IsPageDesign())
    {
        m_scales.push_back({PageScale(*Designer().Report(), Axis::Y, scrolled)});
        return;
    }
    for (const CDSSectionBase* band : Designer().BandContainer().Sections())
    {
        if (!band->IsContentVisible())
            continue;
        const RECT bounds = Offset(BandWindowOf(*band).Bounds(), 0, -scrolled);
        m_scales.push_back({.Top = bounds.top, .Bottom = bounds.bottom});
        m_scales.back().Scale.Build(0, band->Height.Units, 0, 0, *band);
    }
}

void CVertRulerWnd::DrawScales(HDC dc) const
{
    int previousBottom = 0;
    for (const PlacedScale& placed : m_scales)
    {
        // The raised box fills the gap between one band's content and the next, including bands
        // that were skipped. The page's single scale has Top 0, so its box is empty and not drawn.
        if (RECT caption{RulerScaleStart(), previousBottom, RulerScaleEnd(), placed.Top}; !IsRectEmpty(&caption))
            DrawEdge(dc, &caption, BDR_RAISEDINNER, BF_RECT);
        placed.Scale.DrawVertical(dc, 0, placed.Top);
        previousBottom = placed.Bottom;
    }
}

void CVertRulerWnd::DrawTrackMarks(const RECT& screenRect) const
{
    const int origin = ScreenRect().top;
    DrawMarks(Axis::Y, screenRect.top - origin, screenRect.bottom - origin);
}

void ShowRectOnRulers(const CDSObject& object, const RECT& screenRect)
{
    CLayoutFrameWnd& frame = DesignerWindowOf(object).LayoutFrame();
    frame.HorzRuler().DrawTrackMarks(screenRect);
    frame.VertRuler().DrawTrackMarks(screenRect);
}

void ShowExtentOnRuler(const CDSCellRoot& cell, int x)
{
    if (x < 0)
        return;
    // The cell's left edge is unzoomed while `x` is already zoomed, so only the former is
    // converted. With the band at 200, a cell at 50 and zoom 2, the left mark is at screen
    // position 300.
    const int origin = BandWindowOf(cell.GetOwnerSection()).ScreenRect().left;
    const int left = cell.Designer().Settings().Zoomed(cell.CellRect().left);
    DesignerWindowOf(cell).LayoutFrame().HorzRuler().DrawTrackMarks({origin + left, 0, origin + x, 0});
}
}
