// The height, the cells and the placement of a band.
#include "model/bands/DSSectionBase.h"

#include <cmath>

#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/report/DSReport.h"
#include "resources/strings/Common.h"
#include "support/draw/Geometry.h"
#include "support/util/QVException.h"

namespace QVDesign
{
// Holds what the bands with a window share: a height kept in pixels and units, a list of cells,
// and the passing on of font, control and drawing requests to those cells. The height setters all
// end in SetHeight, which stores through the change journal and, on a real change, calls
// OnHeightChanged to place the cell and update the designer's layout. No cell is made here, so a
// derived class must add one before anything calls Cell(), which reads Cells[0].
CDSSectionBase::CDSSectionBase(CDSObject& parent, int imageIndex, bool nested)
    : CDSBandObject(parent, imageIndex, nested)
{
}

CDSSectionBase::~CDSSectionBase()
{
    // The derived part of the band is already gone here, but its height and other members still
    // exist while the cells are destroyed.
    Cells.Clear();
}

CDSCellRoot* CDSSectionBase::CellAt(POINT point) const
{
    const auto found =
        std::ranges::find_if(Cells, [&](CDSCellRoot* cell) { return Contains(cell->CellRect(), point); });
    return found == Cells.end() ? nullptr : *found;
}

bool CDSSectionBase::DropItem(CDSObject& item, POINT point, bool testOnly)
{
    // Outside page design a collapsed band refuses the item before a cell is looked up.
    if (!IsContentVisible())
        return false;
    CDSCellRoot* const cell = CellAt(point);
    return cell && cell->DropItem(item, point, testOnly);
}

void CDSSectionBase::SetHeight(const GeometryPair& height)
{
    // The comparison must come before the store, which makes the two heights equal.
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
    // The pixels that follow from the units go through FitHeight too, so a band that limits its
    // height does so for both setters.
    height.SetPixelsY(FitHeight(height.Pixels), Scale());
    SetHeight(height);
}

void CDSSectionBase::ValidateHeight(double units) const
{
    // The negated test also refuses NaN, which `units < 0` would let through. With 10 pixels to
    // the unit and a divided page of 1000 pixels, 200.9 counts as 200 units, or 2000 pixels, and
    // passes, while 201 gives 2010 and throws.
    if (!(units >= 0) || RoundToInt(std::trunc(units) * Scale().Y) > 2 * Report().DividedPageLength())
        throw CQVException(IDS_INVALID_VALUE);
}

bool CDSSectionBase::IsContentVisible() const
{
    return Expanded || Designer().IsPageDesign();
}

void CDSSectionBase::OnHeightChanged()
{
    // The cell gets its new rectangle first, so that the layout update finds it in place.
    UpdateCellRect(true);
    Designer().UpdateLayout();
}

void CDSSectionBase::UpdateCellRect(bool followSize)
{
    // A negative width means that the report has no layout yet, and the cell keeps its rectangle.
    // Only the first cell is placed, so a band with several must override this.
    if (const int width = Report().DesignWidth(); width >= 0)
        Cell().SetCellRect({0, 0, width, Height.Pixels}, followSize);
}

void CDSSectionBase::UpdateCellRectIfLaidOut(bool followSize)
{
    // The width is tested here as well, because an override of UpdateCellRect need not test it.
    if (Report().DesignWidth() >= 0)
        UpdateCellRect(followSize);
}

void CDSSectionBase::DrawBand(CDrawDevice& device) const
{
    for (CDSCellRoot* cell : Cells)
        cell->Draw(device);
    DrawBandOverlay(device);
}

int CDSSectionBase::GetWindowWidth() const
{
    return Report().DesignWidth();
}

// The cell of a band that has only one adds no step to the paths of its controls.
CDSObject* CDSSectionBase::FindChild(const ObjectPathElement& step)
{
    return IsControlPathKind(step.Kind) ? Cell().FindChild(step) : Cells.At(step.Index);
}

CDSObject* CDSSectionBase::CreateChild(const ObjectPathElement& step)
{
    // Only controls can be made from a path; a step to a cell gets null.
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
    Designer().Display().RepaintBand(*this);
}

void CDSSectionBase::Exchange(EngineExchange& engine)
{
    // The cells are not exchanged here; a derived band passes them on itself, as CDSSection does.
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
