// The report's unit, its design width and its design grid.
#include "model/report/DSReport.h"

#include "model/bands/DetailGridBase.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/util/Conversions.h"
#include "support/util/Keyboard.h"

namespace QVDesign
{
namespace
{
// Converts the report between units and derives the scale, design width and grid positions that
// the designer draws with. SetUnit leads: it fixes the conversion, stores the unit, refreshes
// m_scale, then sends the change through the report and its descendants. The grid functions read
// m_scale, so UpdateUnitScale must run whenever the unit changes.
void ConvertTree(CDSObject& object, const UnitChange& change)
{
    object.ConvertLengths(change);
    object.ForEachChild([&](CDSObject& child) { ConvertTree(child, change); });
}
}

void CDSReport::UpdateUnitScale()
{
    const double unitsPerInch = Unit == QVUnit::Inch ? 1 : ConvertUnitLength(1, QVUnit::Inch, QVUnit::Centimeter);
    // Pixels per report unit: at 96 dpi this is 96 for an inch report and about 37.8 for a
    // centimetre one.
    m_scale = {GetScreenDpiX() / unitsPerInch, GetScreenDpiY() / unitsPerInch};
}

void CDSReport::SetUnit(QVUnit unit)
{
    // A unit that the designer does not know has been measured as centimetres.
    const UnitChange change{Unit == QVUnit::Inch ? Unit : QVUnit::Centimeter, unit};
    // The change above holds the old unit, so Unit may be overwritten only after it is built.
    Unit = unit;
    UpdateUnitScale();
    ConvertTree(*this, change);
    // A free grid's size follows from its tracks, and must have the digits that the next load will give it.
    ForEachObject([](CDSObject& object) {
        if (object.IsKindOf(ClassId::FreeGrid))
            object.RecalcLayout();
    });
    Invalidate();
    Design().NotifyObservers(kEventGeometryChanged);
    Design().NotifyObservers(kEventObjectsModified);
}

void CDSReport::ConvertLengths(const UnitChange& change)
{
    Page.ConvertLengths(change);
    change.Convert(ShowMoneyWidth);
    change.Convert(PageDivideSpacing);
}

void CDSReport::UpdateDesignWidth()
{
    // Margins wider than the paper give a width of 0, not a negative one.
    const int printable = std::max(Page.PrintableWidth(), 0);
    m_widenedByDetailGrid = m_detailGrid && m_owner.Settings().AsDetailGridWidth && !m_owner.IsPageDesign() &&
                            m_detailGrid->GetPageColumnCount() == 1 && m_detailGrid->GetTotalWidth() >= printable;
    m_designWidth = m_widenedByDetailGrid ? m_detailGrid->GetTotalWidth() : printable;
}

bool CDSReport::IsDesignGridVisible() const
{
    return ShowGrid && !m_owner.IsPageDesign();
}

double CDSReport::GetGridSpacing(Axis axis) const
{
    return AlignToGrid ? m_scale.Of(axis) / GridDotsPerUnit(axis) : 1.0;
}

int CDSReport::NearestGridLine(int position, Axis axis) const
{
    const double line = RoundToInt(position / m_scale.Of(axis) * GridDotsPerUnit(axis));
    return RoundToInt(line / GridDotsPerUnit(axis) * m_scale.Of(axis));
}

int CDSReport::SnapToGrid(int position, Axis axis) const
{
    return AlignToGrid && !IsShiftKeyDown() ? NearestGridLine(position, axis) : position;
}

RECT CDSReport::SnapMovedRect(const RECT& rect) const
{
    // Each edge snaps by itself, so the size can change: on a 12 pixel grid, 5 to 31 becomes 0 to
    // 36.
    return {SnapToGrid(rect.left, Axis::X), SnapToGrid(rect.top, Axis::Y), SnapToGrid(rect.right, Axis::X),
            SnapToGrid(rect.bottom, Axis::Y)};
}

RECT CDSReport::SnapResizedRect(const RECT& rect, const RECT& previous) const
{
    if (!Selection().IsSingle())
        return rect;
    RECT snapped = SnapMovedRect(rect);
    for (const auto edge : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom})
    {
        // An edge that did not move keeps its place even off the grid, so dragging one side never
        // shifts the opposite one.
        if (rect.*edge == previous.*edge)
            snapped.*edge = rect.*edge;
    }
    return snapped;
}
}
