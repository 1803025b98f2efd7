// The cells, the lines and the stored values of the group bands.
#include "grids/groups/DSGroupSection.h"

#include "grids/columns/DSColumn.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "model/bands/DSSectionCell.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/DrawDevice.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
namespace
{
class CDSGroupSectionCell : public CDSSectionCell
{
public:
    CDSGroupSectionCell(CDSGroupSection& band, ObjectPathKind controlKind)
        : CDSSectionCell(band, CellKind::Group, controlKind)
    {
        BackColor = Grid().BackColor;
    }

    IFont* GetInheritedFont() const override { return Grid().GetFont(); }
    bool CanHoldControlType(QVControlType) const override { return !Grid().Columns.IsEmpty(); }

protected:
    CDSDetailGrid& Grid() const { return static_cast<CDSGroupSection&>(*Parent()).Grid(); }
};

class CDSGroupHeaderCell final : public CDSGroupSectionCell
{
public:
    explicit CDSGroupHeaderCell(CDSGroupHeader& header)
        : CDSGroupSectionCell(header, ObjectPathKind::GroupHeaderControl), m_header(header)
    {
    }

    bool CanHoldControlType(QVControlType type) const override
    {
        return !(m_header.OccupiesColumns() && m_header.SameAsColumn) && CDSGroupSectionCell::CanHoldControlType(type);
    }

private:
    // What an occupying header does not print is grey.
    void DrawBackground(CDrawDevice& device, const RECT& visible) const override
    {
        if (!m_header.OccupiesColumns())
        {
            CDSGroupSectionCell::DrawBackground(device, visible);
            return;
        }
        device.FillSolidRect(CellRect(), GetSysColor(COLOR_GRAYTEXT));
        if (m_header.SameAsColumn)
            return;
        for (const CDSColumnBase* column : m_header.OccupiedColumns.Columns())
        {
            const int left = CellRect().left + column->GetLeftOffset();
            const RECT strip = RectAt(left, CellRect().top, column->GetPixelWidth(), RectHeight(CellRect()));
            device.FillSolidRect(Intersection(strip, CellRect()), BackColor);
        }
        DrawGridDots(device.Dc(), visible);
    }

    const CDSGroupHeader& m_header;
};

// The gaps of a dashed line show white.
void ClearBehindLine(CDrawDevice& device, const RECT& line, const PenRecord& pen)
{
    if (pen.Style != QVPenStyle::Solid)
        device.FillSolidRect(line, kWhite);
}
}

CDSGroupSection::CDSGroupSection(CDSGroup& group, int imageIndex)
    : CDSDetailChildSectionBase(group, group.Grid(), imageIndex)
{
}

CDSGroup& CDSGroupSection::Group() const
{
    return static_cast<CDSGroup&>(*Parent());
}

bool CDSGroupSection::SpansPageColumns() const
{
    return Grid().PageColumnGroupNA && Grid().PageColumnCount > 1;
}

int CDSGroupSection::GetPageColumnWidth() const
{
    return SpansPageColumns() ? Report().DesignWidth() : CDSDetailChildSectionBase::GetPageColumnWidth();
}

int CDSGroupSection::GetGridContentWidth() const
{
    return SpansPageColumns() ? GetPageColumnWidth() - Grid().GetScrolledWidth()
                              : CDSDetailChildSectionBase::GetGridContentWidth();
}

void CDSGroupSection::UpdateCellRect(bool followSize)
{
    const CDSDetailGrid& grid = Grid();
    const int left = grid.GetGridLeft();
    int right = Report().DesignWidth();
    if (!grid.Columns.IsEmpty())
    {
        right = SpansPageColumns() ? left + GetPageColumnWidth() - GetBorderInsets(grid.Border).right
                                   : GetGridContentWidth() - grid.GetColumnLineWidth();
    }
    Cell().SetCellRect({left, 0, right, Height.Pixels - grid.GetRowLineWidth()}, followSize);
}

void CDSGroupSection::DrawBandOverlay(CDrawDevice& device) const
{
    const RECT& cell = Cell().CellRect();
    const int right = cell.right + Grid().GetColumnLineWidth();
    const int bottom = cell.bottom + Grid().GetRowLineWidth();
    if (const PenRecord* const pen = Grid().ColumnLinePen())
    {
        ClearBehindLine(device, {cell.right, cell.top, right, bottom}, *pen);
        device.DrawVBorderLine(cell.right, cell.top, bottom, *pen);
    }
    if (const PenRecord* const pen = Grid().RowLinePen())
    {
        ClearBehindLine(device, {cell.left, cell.bottom, right, bottom}, *pen);
        device.DrawHBorderLine(cell.bottom, cell.left, right, *pen);
    }
    CDSDetailChildSectionBase::DrawBandOverlay(device);
}

void CDSGroupSection::Exchange(EngineExchange& engine)
{
    CDSDetailChildSectionBase::Exchange(engine);
    if (!engine.IsLoading())
        engine.Value(L"Name", Group().Name);
    engine.Value(L"NewPage", NewPage);
    engine.Value(L"NewPageColumn", NewPageColumn);
    engine.Value(L"PrintGridBorder", PrintGridBorder);
    engine.Value(L"HNewPageFixed", HNewPageFixed);
    engine.Value(L"RepeatOnPage", RepeatOnPage);
    engine.Transfer(Cell());
}

CDSGroupHeader::CDSGroupHeader(CDSGroup& group)
    : CDSGroupSection(group, ExplorerImage::GroupHeader), CObjectAttachee(static_cast<CDSObject&>(*this))
{
    Cells.Add(std::make_unique<CDSGroupHeaderCell>(*this));
}

ObjectType CDSGroupHeader::GetType() const
{
    return {ClassId::GroupHeader, L"GroupHeader", IDS_TYPE_GROUP_HEADER};
}

bool CDSGroupHeader::OccupiesColumns() const
{
    return OccupyColumn && !Group().PageGroup;
}

void CDSGroupHeader::Select(bool)
{
    Selection().Add(*this, false, qvdssGroupHeader);
}

EngineObject CDSGroupHeader::GetEngineObject() const
{
    return Scratch(ObjectKind::GroupHeader);
}

void CDSGroupHeader::Exchange(EngineExchange& engine)
{
    CDSGroupSection::Exchange(engine);
    engine.Value(L"VAlign", VAlign);
    engine.Value(L"GroupKeepTogether", GroupKeepTogether);
    engine.Value(L"IncludeFooter", IncludeFooter);
    engine.Value(L"OccupyColumn", OccupyColumn);
    engine.Value(L"SameAsColumn", SameAsColumn);
    ExchangeLink(engine, L"OccupiedColumns", OccupiedColumns);
}

CDSGroupFooter::CDSGroupFooter(CDSGroup& group) : CDSGroupSection(group, ExplorerImage::GroupFooter)
{
    Cells.Add(std::make_unique<CDSGroupSectionCell>(*this, ObjectPathKind::GroupFooterControl));
}

ObjectType CDSGroupFooter::GetType() const
{
    return {ClassId::GroupFooter, L"GroupFooter", IDS_TYPE_GROUP_FOOTER};
}

void CDSGroupFooter::Select(bool)
{
    Selection().Add(*this, false, qvdssGroupFooter);
}

EngineObject CDSGroupFooter::GetEngineObject() const
{
    return Scratch(ObjectKind::GroupFooter);
}

void CDSGroupFooter::Exchange(EngineExchange& engine)
{
    CDSGroupSection::Exchange(engine);
    engine.Value(L"PrintAtBottom", PrintAtBottom);
    engine.Value(L"AppendBlankRowExclude", AppendBlankRowExclude);
}
}
