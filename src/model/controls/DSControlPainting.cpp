// What every control draws round its content, and the marks of a selected one.
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "resources/icons/Icons.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/ResourceImages.h"

namespace QVDesign
{
void DrawLockMarker(CDrawDevice& device, int x, int y)
{
    DrawResourceImage(device.Dc(), x, y, IDB_LOCK_MARKER);
}

// Nothing is repainted while m_layoutBusyCount is above zero, so a change made then shows only if
// the control is invalidated again after the count has returned to zero.
void CDSControl::Invalidate()
{
    if (m_layoutBusyCount == 0)
        Cell().InvalidateCellRect(GetPaintExtent());
}

void CDSControl::DrawWithHandles(CDrawDevice& device) const
{
    m_drawnExtent = GetPaintExtent();
    DrawControl(device);
    if (IsSelected())
        DrawSelectionHandles(device);
}

void CDSControl::DrawControl(CDrawDevice& device) const
{
    const RECT rect = GetBandRect();
    // Background, edge line, content and border are drawn in this order, so that the control's own
    // border lies over whatever reaches under it.
    if (BackStyle != QVBackStyle::Transparent)
        device.FillSolidRect(GetInnerRect(), BackColor);

    // Without a border all round, nothing else would show where the control ends.
    if (Cell().FreeCell && !(Border.Styles == kBorderAll && Border.Pen.Width > 0))
        device.DrawBorders(rect, kBorderAll, {.Color = Designer().Settings().EdgeColor()});
    {
        const TextColorScope color(device, ForeColor);
        DrawContent(device, GetContentRect());
    }
    device.DrawBorderEx(rect, Border);
}

void CDSControl::DrawSelectionHandles(CDrawDevice& device) const
{
    if (Locked)
    {
        const RECT rect = GetBandRect();
        // The marker's corner lies one handle size above and to the left of the band rectangle:
        // with a rectangle at 50, 30 and handles of 6, at 44, 24.
        DrawLockMarker(device, rect.left - HandleSize(), rect.top - HandleSize());
        return;
    }

    const bool primary = GetSelectState() == SelectState::Primary;
    // The primary control has filled handles; the others swap the two colours.
    const PenScope pen(device, {.Color = GetSysColor(primary ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT)});
    const BrushScope brush(device, GetSysColor(primary ? COLOR_HIGHLIGHT : COLOR_HIGHLIGHTTEXT));
    // Handle rectangles are relative to the cell, so its origin is added before drawing.
    for (int handle = 0; handle < GetHandleCount(); ++handle)
        device.DrawRect(Offset(GetHandleRect(handle), Cell().CellRect().left, Cell().CellRect().top));
}
}
