// The two drags that run in the band container: of a band's edge, and of one of the page's margin lines.
#include "designer/layout/EdgeDrag.h"

#include "designer/bands/BandWindowView.h"
#include "designer/controller/DesignerController.h"
#include "designer/layout/LayoutPanelWnd.h"
#include "designer/window/DesignerWnd.h"
#include "model/report/DSReport.h"
#include "model/undo/ValueMementos.h"
#include "support/draw/FeedbackPen.h"
#include "support/draw/GrabReach.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// Runs a drag as a line drawn over the panel and changes the report only when the drag ends. Begin
// picks a band's edge or a margin line, takes the mouse capture and puts the line on it; mouse
// moves and the scroll timer then shift the line within its limits. End keeps the line's position,
// stops the drag and turns the position into a height or a margin, while Cancel just stops. The
// line's position is in the container's coordinates, but it is drawn in the panel's, so it must be
// erased before the panel scrolls.
constexpr int kLineWidth = 2;
constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr int kSlowestAutoScrollMilliseconds = 1000;

// The axis along which the line is dragged; that of a band's edge when there is no margin.
Axis DragAxis(MarginLinePart part)
{
    return part == MarginLinePart::Left || part == MarginLinePart::Right ? Axis::X : Axis::Y;
}

// The edge opposite to this one stays where it is during the drag.
int MovingEdge(const CDSSectionBase& band)
{
    const RECT bounds = BandWindowOf(band).Bounds();
    return band.ResizesFromTop() ? bounds.top : bounds.bottom;
}
}

int MarginLinePosition(const CDSReport& report, MarginLinePart part)
{
    const DesignSite& designer = report.Designer();
    const RECT paper = DesignerWindowOf(report).BandContainer().ClientRect();
    switch (part)
    {
    case MarginLinePart::Left: return designer.Settings().Zoomed(report.Page.LeftMargin.Pixels);
    // Right and bottom margins are measured back from the far edge: on paper 800 wide, a zoomed
    // margin of 80 puts the line at 720.
    case MarginLinePart::Right: return paper.right - designer.Settings().Zoomed(report.Page.RightMargin.Pixels);
    case MarginLinePart::Top: return designer.Settings().Zoomed(report.Page.TopMargin.Pixels);
    default: return paper.bottom - designer.Settings().Zoomed(report.Page.BottomMargin.Pixels);
    }
}

EdgeDrag::EdgeDrag(CDesignerWnd& designer, CLayoutPanelWnd& panel, CBandContainerWnd& container)
    : m_designer(designer), m_panel(panel), m_container(container)
{
}

CDSSectionBase* EdgeDrag::HitTestBandSplitter(POINT point) const
{
    if (!m_designer.Settings().HasOption(qvdoCanResizeSection) || m_designer.Settings().ViewFloatSection)
        return nullptr;
    // Where the edges of two bands are both within reach, the first in the list wins.
    for (CDSSectionBase* band : m_container.Sections())
    {
        if (band->IsContentVisible() && IsWithinGrabReach(point.y, MovingEdge(*band)))
            return band;
    }
    return nullptr;
}

MarginLinePart EdgeDrag::HitTestMarginLine(POINT point) const
{
    using enum MarginLinePart;
    if (!m_designer.Settings().HasOption(qvdoCanChangeMargin) || !m_designer.IsPageDesign() || !m_designer.Report())
        return None;
    // Where lines cross, the earlier part wins: near the upper left corner that is the left line,
    // not the top one.
    for (const MarginLinePart part : {Left, Right, Top, Bottom})
    {
        if (IsWithinGrabReach(DragAxis(part) == Axis::X ? point.x : point.y,
                              MarginLinePosition(*m_designer.Report(), part)))
            return part;
    }
    return None;
}

const wchar_t* EdgeDrag::CursorAt(POINT point) const
{
    // Bands are tested before margins, as in Begin, so the cursor announces the drag that a press
    // would start.
    if (HitTestBandSplitter(point))
        return IDC_SIZENS;
    const MarginLinePart part = HitTestMarginLine(point);
    if (part == MarginLinePart::None)
        return IDC_ARROW;
    return DragAxis(part) == Axis::X ? IDC_SIZEWE : IDC_SIZENS;
}

bool EdgeDrag::Begin(POINT point)
{
    if (CDSSectionBase* const band = HitTestBandSplitter(point))
        BeginBandResize(*band);
    else if (const MarginLinePart part = HitTestMarginLine(point); part != MarginLinePart::None)
        BeginMarginDrag(part);
    return IsRunning();
}

void EdgeDrag::BeginBandResize(CDSSectionBase& band)
{
    SetCapture(m_container);
    m_band = &band;
    // The line starts on the edge itself and not at the mouse, which may be a little beside it.
    MoveLine(MovingEdge(band));
}

void EdgeDrag::BeginMarginDrag(MarginLinePart part)
{
    SetCapture(m_container);
    m_margin = part;
    // A press without a move leaves the line at the margin's own position, by which EndMarginDrag
    // knows that nothing changed.
    MoveLine(MarginLinePosition(*m_designer.Report(), part));
}

void EdgeDrag::OnMouseMove(POINT point)
{
    if (m_band)
    {
        UpdateAutoScroll(point);
        TrackBandResize(point.y);
    }
    else if (m_margin != MarginLinePart::None)
    {
        TrackMarginDrag(point);
    }
}

void EdgeDrag::TrackBandResize(int y)
{
    const RECT bounds = BandWindowOf(*m_band).Bounds();
    // The line stops at the fixed edge, so the height cannot become negative: for a band from 100
    // to 180 resized at the bottom, a mouse at 60 gives a line at 100 and a height of 0.
    MoveLine(m_band->ResizesFromTop() ? std::min<int>(y, bounds.bottom) : std::max<int>(y, bounds.top));
}

// A line stays between the paper's edge and the opposite line.
void EdgeDrag::TrackMarginDrag(POINT point)
{
    using enum MarginLinePart;
    const auto line = [&](MarginLinePart part) -> LONG { return MarginLinePosition(*m_designer.Report(), part); };
    const RECT paper = m_container.ClientRect();
    switch (m_margin)
    {
    // With the right line at 720, a mouse at 750 gives 720 and one at -20 gives 0. The paper's
    // edge is applied last and so wins over the opposite line.
    case Left: return MoveLine(std::max(paper.left, std::min(point.x, line(Right))));
    case Right: return MoveLine(std::min(paper.right, std::max(point.x, line(Left))));
    case Top: return MoveLine(std::max(paper.top, std::min(point.y, line(Bottom))));
    default: return MoveLine(std::min(paper.bottom, std::max(point.y, line(Top))));
    }
}

void EdgeDrag::MoveLine(int position)
{
    // An empty line differs from every position, so a drag that starts at 0 is drawn too.
    if (m_line == position)
        return;
    // Erased before the pending painting: painting over it first would make this call draw the
    // line again instead of removing it.
    InvertLine();
    // Whatever is still to be painted would wipe out a part of the line.
    RedrawWindow(m_panel, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_line = position;
    InvertLine();
}

// The line is drawn on the panel, since it can leave the container at the bottom.
void EdgeDrag::InvertLine() const
{
    if (!m_line)
        return;
    // The container's bounds move as the panel scrolls: with its top at -200, a line at 350 is
    // drawn at 150.
    const RECT paper = m_container.Bounds();
    const FeedbackPen pen(m_panel, ScaleToScreen(kLineWidth));
    if (DragAxis(m_margin) == Axis::X)
        pen.Line({paper.left + *m_line, paper.top}, {paper.left + *m_line, paper.bottom});
    else
        pen.Line({paper.left, paper.top + *m_line}, {paper.right, paper.top + *m_line});
}

void EdgeDrag::UpdateAutoScroll(POINT point)
{
    // Kept in the panel's coordinates, which stay valid for a resting mouse while the container
    // scrolls beneath it.
    m_mouse = m_panel.ToClient(m_container.ToScreen(point));
    const int bottom = m_panel.ClientRect().bottom;
    if (m_mouse.y < 0 && m_panel.ScrollPosition().y > 0)
        StartAutoScroll(m_mouse.y);
    else if (m_mouse.y >= bottom)
        StartAutoScroll(std::max<int>(m_mouse.y - bottom, 1));
    else
        StopAutoScroll();
}

// The further the mouse is from the panel, the faster it scrolls.
void EdgeDrag::StartAutoScroll(int distance)
{
    // 1 pixel outside scrolls once a second, 20 pixels every 50 milliseconds. An unchanged
    // distance leaves the timer alone, since setting it again would restart its interval.
    if (std::exchange(m_autoScrollDistance, distance) != distance)
        SetTimer(m_container, kAutoScrollTimer, kSlowestAutoScrollMilliseconds / std::abs(distance), nullptr);
}

void EdgeDrag::StopAutoScroll()
{
    if (std::exchange(m_autoScrollDistance, 0) != 0)
        KillTimer(m_container, kAutoScrollTimer);
}

void EdgeDrag::OnAutoScrollTimer()
{
    // A timer message already queued can still arrive after KillTimer, so the state is tested
    // again.
    if (!m_band || m_autoScrollDistance == 0 || (m_autoScrollDistance < 0 && m_panel.ScrollPosition().y == 0))
        return StopAutoScroll();

    // Erased while the container still stands where the line was drawn, and forgotten so that
    // TrackBandResize draws it anew even at an equal position.
    InvertLine();
    m_line.reset();
    if (m_autoScrollDistance < 0)
        m_panel.AutoScrollUp();
    else
        m_panel.AutoScrollDown();
    // The resting mouse now lies over another part of the container, so the line has to follow it.
    TrackBandResize(m_container.ToClient(m_panel.ToScreen(m_mouse)).y);
}

void EdgeDrag::OnCaptureChanged()
{
    // The message can also come while the container holds the capture, and then the drag goes on.
    if (GetCapture() != m_container.Handle())
        Cancel();
}

void EdgeDrag::Stop()
{
    StopAutoScroll();
    // Erased before the margin is cleared, which decides the line's direction.
    InvertLine();
    m_line.reset();
    m_band = nullptr;
    m_margin = MarginLinePart::None;
    // Released last: the release reports a change of capture at once, and by then there must be no
    // drag left to cancel.
    if (GetCapture() == m_container.Handle())
        ReleaseCapture();
}

void EdgeDrag::Cancel()
{
    if (!IsRunning())
        return;
    Stop();
    m_panel.ResetGrownRange();
}

void EdgeDrag::End()
{
    if (!IsRunning())
        return;
    // Copied first, because Stop clears all three.
    const int line = *m_line;
    CDSSectionBase* const band = m_band.Get();
    const MarginLinePart margin = m_margin;
    Stop();
    if (band)
        EndBandResize(*band, line);
    else if (margin != MarginLinePart::None)
        EndMarginDrag(margin, line);
    // Only now, so that the view stays where a band has grown into the range.
    m_panel.ResetGrownRange();
}

void EdgeDrag::EndBandResize(CDSSectionBase& band, int line)
{
    const RECT bounds = BandWindowOf(band).Bounds();
    // The window has kept its old bounds during the drag, so the fixed edge is still in them. For
    // bounds from 100 to 180 resized from the top, a line at 60 gives 120 screen pixels, which are
    // then unzoomed.
    const int height = m_designer.Settings().Unzoomed(band.ResizesFromTop() ? bounds.bottom - line : line - bounds.top);

    const UndoGroup step(band.History());
    // Pushed before the height changes, so that undo finds the old one.
    band.History().Push<CSectionHeightMemento>(band);
    band.SetHeightPixels(band.Report().SnapToGrid(height, Axis::Y));
    band.Design().NotifyObservers(kEventValuesChanged);
}

void EdgeDrag::EndMarginDrag(MarginLinePart part, int line)
{
    CDSReport& report = *m_designer.Report();
    // At a zoom, the way to the screen and back would round an untouched margin.
    if (line == MarginLinePosition(report, part))
        return;

    // Changed as a copy, so that it can be compared with the report's settings before anything is
    // recorded.
    PageSettings page = report.Page;
    const int position = m_designer.Settings().Unzoomed(line);
    const auto set = [&](GeometryPair& margin, int pixels) {
        margin.SetPixels(std::max(pixels, 0), report.Scale(), DragAxis(part));
    };
    switch (part)
    {
    case MarginLinePart::Left: set(page.LeftMargin, position); break;
    // On a page 800 wide shown at half size, a line at 360 unzooms to 720 and leaves a right
    // margin of 80.
    case MarginLinePart::Right: set(page.RightMargin, page.PageWidth().Pixels - position); break;
    case MarginLinePart::Top: set(page.TopMargin, position); break;
    default: set(page.BottomMargin, report.DividedPageLength() - position); break;
    }
    // Nearby lines can unzoom to the same margin, and that should leave no undo step.
    if (report.Page == page)
        return;
    // A step of its own, so that no other step of the report takes the margins back with it.
    const UndoGroup step(report.History());
    PushPropertyMementoFlags(report, kRefreshReloadReport);
    report.Page = page;
    m_designer.UpdateLayout();
}
}
