// How a column names, sizes, selects and saves itself.
#include "grids/columns/DSColumn.h"

#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DetailGridMementos.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
// Ties a column's width, name and visibility to what depends on them. A new width rebuilds the
// ruler scale and then refreshes the grid's layout, while loading and unit conversion rebuild only
// the scale. Visibility is held both here and in the title cell, so SetVisible writes the two
// together. Deletion has two steps: one pushes a memento of the grid, the other has the grid take
// the column out.
CDSColumn::CDSColumn(CDSDetailGrid& grid) : CDSColumnBase(grid, ExplorerImage::Column)
{
    Width.SetPixelsX(kDefaultWidth, Scale());
}

ObjectType CDSColumn::GetType() const
{
    return {ClassId::Column, L"Column", IDS_TYPE_COLUMN};
}

CDSDetailGrid& CDSColumn::Grid() const
{
    return static_cast<CDSDetailGrid&>(*Parent());
}

int CDSColumn::GetLeftOffset() const
{
    return Grid().GetColumnsWidth(Grid().Columns.IndexOf(*this));
}

void CDSColumn::SetWidth(const GeometryPair& width)
{
    // The exchange returns the old width, so setting an equal width causes no layout.
    if (std::exchange(Width, width) != width)
        Relayout(nullptr);
}

void CDSColumn::SetVisible(bool visible)
{
    Visible = visible;
    if (TitleCell)
        TitleCell->Visible = visible;
}

// With 63 pixels at a scale of 2, the limit is 64 / 2 = 32 units, so a stored width of 100 gives a
// scale of 32.
void CDSColumn::UpdateRulerScale()
{
    // A template can hold any width, of which the pixels keep what can be shown.
    RulerScale.Build(0, std::min(Width.Units, (Width.Pixels + 1) / Scale().X), 0, 0, *this);
}

bool CDSColumn::IsNameUnique(std::wstring_view name) const
{
    return Report().IsColumnNameUnique(name);
}

void CDSColumn::Rename(const std::wstring& name)
{
    CDSObject::Rename(name);
    // Both cells answer with the column's name, so a rename of the column is a rename of each of
    // them too.
    Design().NotifyObservers(kEventObjectRenamed, ContentCell);
    Design().NotifyObservers(kEventObjectRenamed, TitleCell);
}

bool CDSColumn::RecordOwnDeletion()
{
    History().Push<CDetailGridMemento>(Grid());
    return true;
}

void CDSColumn::RemoveFromParent()
{
    Grid().RemoveColumn(*this, true);
}

void CDSColumn::Select(bool extend)
{
    if (extend && IsSelected())
        Selection().Remove(*this);
    else
        Selection().Add(*this, extend, qvdssColumn);
}

void CDSColumn::OnSelectStateChanged()
{
    Designer().InvalidateColumnRuler(*this);
}

void CDSColumn::Relayout(const CPropertyBase*)
{
    UpdateRulerScale();
    Grid().RefreshLayout();
}

void CDSColumn::ConvertLengths(const UnitChange& change)
{
    // The pixels stay as they are, so the grid needs no new layout, but the ruler scale is built
    // from the units.
    change.Convert(Width.Units);
    UpdateRulerScale();
}

ObjectPathElement CDSColumn::GetPathElement() const
{
    return {ObjectPathKind::Column, Grid().Columns.IndexOf(*this)};
}

EngineObject CDSColumn::GetEngineObject() const
{
    return Scratch(ObjectKind::Column);
}

void CDSColumn::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"Name", Name);
    engine.Value(L"Visible", Visible);
    engine.Length(L"Width", Width, Axis::X);
    engine.Value(L"FixedWidth", FixedWidth);
}

void CDSColumn::AfterLoad()
{
    // Exchange writes Visible directly; this carries it over to the title cell, if there is one.
    SetVisible(Visible);
    UpdateRulerScale();
}
}
