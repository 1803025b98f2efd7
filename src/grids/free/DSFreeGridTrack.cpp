// How columns and rows size, name and save themselves.
#include "grids/free/DSFreeGridTrack.h"

#include <cmath>

#include "grids/free/FreeGridMementos.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/core/WholeStateScope.h"
#include "model/report/DSReport.h"
#include "resources/strings/Common.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/Geometry.h"
#include "support/util/QVException.h"

namespace QVDesign
{
CDSFreeGridTrack::CDSFreeGridTrack(CDSFreeGrid& grid, Axis direction)
    : CDSObject(grid, direction == Axis::X ? ExplorerImage::FreeGridColumn : ExplorerImage::FreeGridRow),
      Direction(direction)
{
    // DefaultSize depends on Direction, which the initializer list has already set by now.
    Size.SetUnits(DefaultSize(), Scale(), Direction);
}

double CDSFreeGridTrack::DefaultSize() const
{
    constexpr double kDefaultWidth = 3;
    constexpr float kDefaultHeight = 0.58F; // The engine holds it in single precision.
    // The float is widened without gaining digits: the height comes out as about 0.57999998, which
    // does not equal a double of 0.58.
    return IsColumn() ? kDefaultWidth : kDefaultHeight;
}

CDSFreeGrid& CDSFreeGridTrack::Grid() const
{
    // The cast rests on the constructor, which takes a free grid as the parent.
    return static_cast<CDSFreeGrid&>(*Parent());
}

RECT CDSFreeGridTrack::GetStripRect() const
{
    const RECT grid = Grid().GetBandRect();
    return IsColumn() ? RECT{Start, grid.top, End(), grid.bottom} : RECT{grid.left, Start, grid.right, End()};
}

void CDSFreeGridTrack::SetSize(const GeometryPair& size)
{
    // The new size is stored before the layout runs, since the layout reads it, and an equal size
    // costs no layout. In a grid docked to the top, the bottom or the whole cell, the layout may
    // then change the last column again to fill the width.
    if (std::exchange(Size, size) != size)
        Grid().RecalcLayout();
}

void CDSFreeGridTrack::SetSizePixels(int pixels)
{
    // The change is made on a copy, because SetSize compares against the stored size; changing
    // Size directly would leave no difference to find and the grid would not be laid out.
    GeometryPair size = Size;
    size.SetPixels(pixels, Scale(), Direction);
    SetSize(size);
}

void CDSFreeGridTrack::SetSizeUnits(double units)
{
    GeometryPair size = Size;
    size.SetUnits(units, Scale(), Direction);
    SetSize(size);
}

void CDSFreeGridTrack::ValidateSize(double units) const
{
    const int page = IsColumn() ? Report().Page.PageWidth().Pixels : Report().DividedPageLength();
    // The negated comparison also refuses NaN, which a plain test for less than zero would let
    // through. Fractions are dropped before the limit is applied: at 40 pixels per unit and a page
    // of 800 pixels, 40.9 units count as 1600 and pass, while 41 units give 1640 and are refused.
    if (!(units >= 0) || RoundToInt(std::trunc(units) * Scale().Of(Direction)) > 2 * page)
        throw CQVException(IDS_INVALID_VALUE);
}

bool CDSFreeGridTrack::IsDefault() const
{
    // Sizes are compared in pixels, so a difference in units too small to change the pixel count
    // still counts as the default.
    return Size.Pixels == Scale().ToPixels(DefaultSize(), Direction) && Visible && !Locked && Tag.empty();
}

std::wstring CDSFreeGridTrack::GetName() const
{
    return FormatText(L"%s[%d]", LoadResString(IsColumn() ? IDS_WORD_COLUMN : IDS_WORD_ROW), Index);
}

CDSObject* CDSFreeGridTrack::GetDeleteTarget()
{
    return Grid().Count(Direction) > 1 ? this : nullptr;
}

bool CDSFreeGridTrack::RecordOwnDeletion()
{
    History().Push<CFreeGridMemento>(Grid());
    // Removing a track affects the cells of the grid too, so the record holds the whole grid and
    // not just this track.
    return true;
}

void CDSFreeGridTrack::RemoveFromParent()
{
    Grid().DeleteTrack(Direction, Index);
}

void CDSFreeGridTrack::Select(bool extend)
{
    Selection().Add(*this, extend, IsColumn() ? qvdssFreeGridColumn : qvdssFreeGridRow);
}

EngineObject CDSFreeGridTrack::GetEngineObject() const
{
    return Scratch(IsColumn() ? ObjectKind::FreeGridColumn : ObjectKind::FreeGridRow);
}

ObjectPathElement CDSFreeGridTrack::GetPathElement() const
{
    return {IsColumn() ? ObjectPathKind::FreeGridColumn : ObjectPathKind::FreeGridRow, Index};
}

void CDSFreeGridTrack::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Length(IsColumn() ? L"Width" : L"Height", Size, Direction);
    engine.Value(L"Visible", Visible);
    engine.Value(L"Locked", Locked);
}

// The attachee base needs a reference to this object as a CDSObject. The track base is listed
// first and is therefore already constructed when that reference is handed over.
CDSFreeGridColumn::CDSFreeGridColumn(CDSFreeGrid& grid)
    : CDSFreeGridTrack(grid, Axis::X), CObjectAttachee(static_cast<CDSObject&>(*this))
{
}

ObjectType CDSFreeGridColumn::GetType() const
{
    return {ClassId::FreeGridColumn, L"FreeGridColumn", IDS_TYPE_FREE_GRID_COLUMN};
}

bool CDSFreeGridColumn::IsDefault() const
{
    // Fields that are saved must be tested here too, or a column that differs only in one of them
    // would be left out of the template.
    return CDSFreeGridTrack::IsDefault() && !FixedWidth && AlignColumnSide == QVAlignColumnSide::Both && !AlignColumn &&
           !AlignColumnEx;
}

void CDSFreeGridColumn::Exchange(EngineExchange& engine)
{
    CDSFreeGridTrack::Exchange(engine);
    engine.Value(L"FixedWidth", FixedWidth);
    engine.Value(L"AlignColumnSide", AlignColumnSide);
    ExchangeLink(engine, L"AlignColumn", AlignColumn);
    // On saving, the second link is written only if it leads somewhere other than the first.
    // Loading always looks for it, and a capture of the whole state always includes it.
    if (engine.IsLoading() || WholeStateScope::IsActive() || !AlignColumnEx.HasSameTarget(AlignColumn))
        ExchangeLink(engine, L"AlignColumnEx", AlignColumnEx);
}

ObjectType CDSFreeGridRow::GetType() const
{
    return {ClassId::FreeGridRow, L"FreeGridRow", IDS_TYPE_FREE_GRID_ROW};
}

void CDSFreeGridRow::AddChildrenToExplorer(ObjectList& children)
{
    constexpr int kMostListedCells = 10000;
    // The product is the number of cells from the top down to the end of this row. With 100
    // columns, row 100 gives exactly 10000 and is still listed, while row 101 lists nothing at
    // all.
    if (Grid().ColumnCount * Index > kMostListedCells)
        return;
    for (int column = 1; column <= Grid().ColumnCount; ++column)
    {
        // Missing cells are created on the way. Covered ones are skipped, so a cell that spans
        // several rows appears only under its first row.
        if (CDSFreeGridCell& cell = Grid().GetOrCreateCellAt(Index, column); !cell.CoveringCell)
            children.push_back(&cell);
    }
}

void CDSFreeGridRow::AddChildrenToInspectorList(ObjectList& list)
{
    ObjectList cells;
    // Going through the explorer's list applies the same limit and the same skipping of covered
    // cells.
    AddChildrenToExplorer(cells);
    for (CDSObject* cell : cells)
        cell->AddToInspectorList(list);
}

void CDSFreeGridRow::Exchange(EngineExchange& engine)
{
    CDSFreeGridTrack::Exchange(engine);
    engine.Value(L"KeepTogether", KeepTogether);
}
}
