// The height, the cells and the placement of a band.
#include "model/bands/DSSectionBase.h"

#include <cmath>

#include "model/bands/BandWnd.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Common.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/QVWindowBase.h"
#include "support/util/QVException.h"

namespace QVDesign
{
CDSSectionBase::CDSSectionBase(CDSObject& parent, int imageIndex, bool nested)
    : CDSBandObject(parent, imageIndex, nested)
{
}

CDSSectionBase::~CDSSectionBase()
{
    Cells.Clear();
}

CDSCellRoot* CDSSectionBase::CellFromPoint(POINT point) const
{
    const POINT unzoomed = Designer().Unzoomed(point);
    const auto found =
        std::ranges::find_if(Cells, [&](CDSCellRoot* cell) { return Contains(cell->CellRect(), unzoomed); });
    return found == Cells.end() ? nullptr : *found;
}

WindowRef CDSSectionBase::BandWindow() const
{
    return m_window ? m_window->Handle() : nullptr;
}

std::unique_ptr<CQVWindowBase> CDSSectionBase::MakeBandWindow()
{
    return std::make_unique<CBandWnd>(*this);
}

void CDSSectionBase::CreateBandWindow()
{
    if (!m_window)
        m_window = MakeBandWindow();
    // A band that was set aside with its window and is listed again keeps it.
    if (m_window->Exists())
        return;
    {
        const ScopedValue placing(m_placingWindow, true);
        m_window->Create(Designer().BandContainer().ContainerWindow());
    }
    // What the new window's WM_SIZE would do, here where a failure reaches the caller.
    UpdateCellRectIfLaidOut(true);
}

void CDSSectionBase::DestroyBandWindow()
{
    if (m_window)
        m_window->Destroy();
}

POINT CDSSectionBase::MapPointToLayoutWindow(POINT point) const
{
    return Designer().BandContainer().ContainerWindow().ToClient(BandWindow().ToScreen(point));
}

bool CDSSectionBase::HitTestResizeZone(POINT point) const
{
    constexpr int kZoneHeight = 3;
    const int zone = ScaleToScreen(kZoneHeight);
    const RECT client = BandWindow().ClientRect();
    return Contains(client, point) && (point.y < zone || point.y >= client.bottom - zone);
}

bool CDSSectionBase::DropItem(CDSObject& item, POINT point, bool testOnly)
{
    if (!IsContentVisible() || !BandWindow().Exists())
        return false;
    const POINT local = BandWindow().ToClient(Designer().BandContainer().ContainerWindow().ToScreen(point));
    CDSCellRoot* const cell = Contains(BandWindow().ClientRect(), local) ? CellFromPoint(local) : nullptr;
    return cell && cell->DropItem(item, Designer().Unzoomed(local), testOnly);
}

void CDSSectionBase::SetHeight(const GeometryPair& height)
{
    const bool changed = Height != height;
    ChangeJournal::Store(Height, height);
    if (changed)
        OnHeightChanged();
}

void CDSSectionBase::SetHeightPixels(int pixels)
{
    GeometryPair height = Height;
    height.SetPixelsY(FitHeight(pixels), Scale());
    SetHeight(height);
}

void CDSSectionBase::SetHeightUnits(double units)
{
    GeometryPair height = Height;
    height.SetUnitsY(units, Scale());
    height.SetPixelsY(FitHeight(height.Pixels), Scale());
    SetHeight(height);
}

void CDSSectionBase::ValidateHeight(double units) const
{
    if (!(units >= 0) || RoundToInt(std::trunc(units) * Scale().Y) > 2 * Report().DividedPageLength())
        throw CQVException(IDS_INVALID_VALUE);
}

bool CDSSectionBase::IsContentVisible() const
{
    return Expanded || Designer().IsPageDesign();
}

void CDSSectionBase::OnHeightChanged()
{
    UpdateCellRect(true);
    Designer().UpdateLayout();
}

void CDSSectionBase::UpdateCellRect(bool followSize)
{
    if (const int width = Report().DesignWidth(); width >= 0)
        Cell().SetCellRect({0, 0, width, Height.Pixels}, followSize);
}

void CDSSectionBase::UpdateCellRectIfLaidOut(bool followSize)
{
    if (Report().DesignWidth() >= 0)
        UpdateCellRect(followSize);
}

void CDSSectionBase::DrawBand(CDrawDevice& device) const
{
    for (CDSCellRoot* cell : Cells)
        cell->Draw(device);
    DrawBandOverlay(device);
}

int CDSSectionBase::GetBandTop() const
{
    return BandWindow().Bounds().top - GetCaptionHeight();
}

int CDSSectionBase::GetBandHeight() const
{
    return GetCaptionHeight() + (IsContentVisible() ? Designer().Zoomed(Height.Pixels) : 0);
}

int CDSSectionBase::GetWindowWidth() const
{
    return Report().DesignWidth();
}

void CDSSectionBase::PlaceBandWindow(int top)
{
    const DesignSite& designer = Designer();
    const int left = designer.IsPageDesign() ? designer.Zoomed(Report().Page.LeftMargin.Pixels) : 0;
    const bool shown = IsContentVisible() && !designer.ViewFloatSection();
    UpdateCellRectIfLaidOut(true);
    MoveBandWindow(
        nullptr,
        RectAt(left, top + GetCaptionHeight(), designer.Zoomed(GetWindowWidth()), designer.Zoomed(Height.Pixels)),
        SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CDSSectionBase::MoveBandWindow(HWND insertAfter, const RECT& bounds, UINT flags)
{
    const ScopedValue placing(m_placingWindow, true);
    SetWindowPos(BandWindow(), insertAfter, bounds.left, bounds.top, RectWidth(bounds), RectHeight(bounds), flags);
}

void CDSSectionBase::OnBandWindowSized()
{
    if (!m_placingWindow)
        UpdateCellRectIfLaidOut(true);
}

// The cell of a band that has only one adds no step to the paths of its controls.
CDSObject* CDSSectionBase::FindChild(const ObjectPathElement& step)
{
    return IsControlPathKind(step.Kind) ? Cell().FindChild(step) : Cells.At(step.Index);
}

CDSObject* CDSSectionBase::CreateChild(const ObjectPathElement& step)
{
    return IsControlPathKind(step.Kind) ? Cell().CreateChild(step) : nullptr;
}

void CDSSectionBase::ForEachChild(const ObjectVisitor& visit)
{
    for (CDSCellRoot* cell : Cells)
        visit(*cell);
}

void CDSSectionBase::ForEachObject(const ObjectVisitor& visit)
{
    visit(*this);
    for (CDSCellRoot* cell : Cells)
        cell->ForEachObject(visit);
}

IFont* CDSSectionBase::GetFont() const
{
    return Cell().GetFont();
}

IFont* CDSSectionBase::GetOwnFont() const
{
    return Cell().GetOwnFont();
}

void CDSSectionBase::SetFont(IFont* font)
{
    Cell().SetFont(font);
}

void CDSSectionBase::Invalidate()
{
    BandWindow().Invalidate();
}

void CDSSectionBase::Exchange(EngineExchange& engine)
{
    CDSBandObject::Exchange(engine);
    engine.Value(L"CanGrow", CanGrow);
    engine.Value(L"CanShrink", CanShrink);
    engine.Length(L"Height", Height, Axis::Y);
    engine.Value(L"Visible", Visible);
    engine.Value(L"KeepTogether", KeepTogether);
    engine.Value(L"BookmarkText", BookmarkText);
    engine.Value(L"FormatScript", FormatScript);
}
}
