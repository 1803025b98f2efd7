// Placing a control: by its bounds, by its cell (docking, anchors, centring) or by columns of the detail grid.
#include "model/bands/DetailGridBase.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/ControlMementos.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectMementos.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
namespace
{
const CDSColumnBase* ColumnOf(const AlignColumnLink& link, const CDSDetailGridBase& grid)
{
    if (link.Edge() == GridEdge::None)
        return link.Column();
    return &grid.GetColumn(link.Edge() == GridEdge::Left ? 0 : grid.GetColumnCount() - 1);
}
}

void CDSControl::RecordBounds()
{
    PushPropertyMementoFlags(*this, kRefreshRepaint);
}

void CDSControl::SetPixelBounds(int left, int top, int width, int height)
{
    Left.SetPixelsX(left, Scale());
    Top.SetPixelsY(top, Scale());
    Width.SetPixelsX(width, Scale());
    Height.SetPixelsY(height, Scale());
    RelayoutMovedControl();
}

void CDSControl::BringToFront()
{
    MoveToIndex(Cell().Controls.Count() - 1);
    RelayoutControl();
}

bool CDSControl::IsPlacedByCell() const
{
    return (Anchor != 0 && Anchor != kDefaultAnchor) || Center != QVCenterStyle::None || Dock != QVDockStyle::None;
}

void CDSControl::RelayoutControl()
{
    if (m_layoutBusyCount > 0)
        return;
    if (IsColumnAligned())
    {
        ApplyAlignDetailColumn();
    }
    else if (!IsPlacedByCell())
    {
        OnPlaced();
        Cell().InvalidateCell();
    }
    else
    {
        const RECT wanted = GetPixelRect();
        Cell().RelayoutControls(0, 0);
        if (GetPixelRect() != wanted)
            Design().NotifyObservers(kEventValuesChanged);
    }
}

void CDSControl::RelayoutMovedControl()
{
    if (m_layoutBusyCount > 0 || IsColumnAligned() || IsPlacedByCell())
        return RelayoutControl();
    OnPlaced();
    if (!IsRectEmpty(&m_drawnExtent))
        Cell().InvalidateCellRect(m_drawnExtent);
    Invalidate();
}

void CDSControl::OnContainerResized(RECT& freeArea, int dx, int dy)
{
    if (IsColumnAligned() && !(Anchor & kAnchorBottom))
        return;

    const RECT previous = GetPixelRect();
    RECT rect = previous;
    ApplyDockToRect(rect, Dock, freeArea);
    if (Dock != QVDockStyle::Fill)
    {
        const SIZE cell = RectSize(Cell().CellRect());
        // A control that follows columns stays with them, whatever its anchor says.
        ApplyAnchorToRect(rect, Anchor, Dock, IsColumnAligned() ? 0 : dx, dy);
        ApplyCenterToRect(rect, Center, Dock, RectAt(0, 0, cell.cx, cell.cy));
    }

    // The rectangle can be a pixel wider than the width. Storing that where nothing has moved would change the
    // lengths of a template merely by showing it.
    const bool sameColumns = rect.left == previous.left && rect.right == previous.right;
    const bool sameRows = rect.top == previous.top && rect.bottom == previous.bottom;
    SetPixelBounds(rect.left, rect.top, sameColumns ? Width.Pixels : RectWidth(rect),
                   sameRows ? Height.Pixels : RectHeight(rect));
}

void CDSControl::ApplyAlignDetailColumn()
{
    const auto place = [](CDSObject& control) {
        // One that a record has set aside, with the grid that it lay in, is shown no more.
        if (control.Report().ResolveObjectPath(control.GetPath()) == &control)
            static_cast<CDSControl&>(control).ApplyAlignDetailColumn();
    };
    if (!IsColumnAligned() || History().HoldPlacing(*this, place))
        return;
    const CDSDetailGridBase* const grid = Report().DetailGrid();
    if (!grid || grid->GetColumnCount() == 0)
    {
        AlignColumn.Clear();
        AlignColumnEx.Clear();
        Design().NotifyObservers(kEventObjectsModified);
        return;
    }

    const CDSColumnBase* first = ColumnOf(AlignColumn ? AlignColumn : AlignColumnEx, *grid);
    const CDSColumnBase* last = ColumnOf(AlignColumnEx ? AlignColumnEx : AlignColumn, *grid);
    if (first->GetLeftOffset() > last->GetLeftOffset())
        std::swap(first, last);

    // The control's border takes the place of the lines between the columns.
    const LONG line = grid->GetColumnLineWidth();
    const RECT insets = GetBorderInsets(Border);
    const int left = first->GetLeftOffset() - std::min(line, insets.left);
    const int right = last->GetLeftOffset() + last->GetPixelWidth() + std::max(line - insets.right, 0L);

    // Inside an undo step the place goes through the journal, so that a step that fails puts the control back beside
    // the grid that it puts back, without laying anything out.
    GeometryPair width = Width;
    GeometryPair placed = Left;
    if (AlignColumnSide == QVAlignColumnSide::Both)
        width.SetPixelsX(right - left, Scale());
    placed.SetPixelsX(AlignColumnSide == QVAlignColumnSide::Right ? right - width.Pixels : left, Scale());
    // The step that moves the columns keeps where the control was, lengths between two pixels and all.
    if ((placed != Left || width != Width) && History().IsGroupOpen())
        History().Push<CColumnPlaceMemento>(*this);
    {
        const ChangeJournal::ObjectScope journal(*this);
        ChangeJournal::Store(Width, width);
        ChangeJournal::Store(Left, placed);
    }
    OnPlaced();
    Cell().InvalidateCell();
}
}
