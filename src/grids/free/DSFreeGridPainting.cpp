// Drawing a free grid, and the marks that show what is selected or locked in it.
#include "grids/free/DSFreeGrid.h"
#include "model/core/SelectionList.h"
#include "platform/Handles.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/ResourceImages.h"

namespace QVDesign
{
RECT CDSFreeGrid::GetPaintExtent() const
{
    const RECT& cell = Cell().CellRect();
    const RECT control = CDSFontControl::GetPaintExtent();
    // The handle is computed in the same coordinates as the cell rectangle, while the extent is
    // relative to the cell's corner, so it is shifted before the two are joined. It is included
    // even when it is not drawn, which keeps the extent independent of the editing state.
    const RECT handle = Offset(GetMoveHandleRect(), -cell.left, -cell.top);
    RECT extent{};
    UnionRect(&extent, &control, &handle);
    return extent;
}

void CDSFreeGrid::DrawControl(CDrawDevice& device) const
{
    constexpr int kFrameOutside = 4;
    // The control is drawn first, because the strips invert the pixels that are already there, and
    // the frame and markers go on top.
    CDSFontControl::DrawControl(device);
    DrawSelectedStrips(device.Dc());

    const RECT rect = GetBandRect();
    if (!IsEditedInFreeGridState())
    {
        if (IsSelected())
            DrawThickFocusFrame(device.Dc(), Inflated(rect, kFrameOutside, kFrameOutside));
    }
    else if (!Locked)
    {
        DrawTrackLocks(device);
        DrawResourceImage(device.Dc(), GetMoveHandleRect(), IDB_MOVE_HANDLE);
    }
    else if (!IsSelected())
    {
        DrawLockMarker(device, rect.left - HandleSize(), rect.top - HandleSize());
    }
}

void CDSFreeGrid::DrawContent(CDrawDevice& device, const RECT&) const
{
    RECT update{};
    GetClipBox(device.Dc(), &update);
    for (const auto& [key, cell] : m_cells)
    {
        // Covered cells and those beyond the counts stay in the map but have no place of their
        // own.
        if (!IsInside(key) || cell->CoveringCell)
            continue;
        // The map runs row by row and row starts do not decrease, so once a row starts below the
        // update area, all later cells do too.
        if (Row(key.Row).Start > update.bottom)
            break;
        // The extra pixel catches cells that only touch the update area: one whose right edge is
        // 100 is still drawn when the update starts at 100.
        const RECT shown = Intersection(Inflated(cell->GetBorderRect(), 1, 1), update);
        if (!IsRectEmpty(&shown))
            cell->Draw(device);
    }
}

void CDSFreeGrid::DrawSelectedStrips(HDC dc) const
{
    constexpr COLORREF kStripTint = 0x202040;
    const CDSObject* const first = Selection().First();
    // Only the first selected object is checked; the loop below relies on the other selected
    // tracks belonging to the same grid.
    if (!dynamic_cast<const CDSFreeGridTrack*>(first) || first->Parent() != this)
        return;

    const UniqueBrush brush(CreateSolidBrush(kStripTint));
    const SelectScope selection(dc, brush.get());
    for (const CDSFreeGridTrack* track : Selection().As<CDSFreeGridTrack>())
    {
        const RECT strip = track->GetStripRect();
        // PATINVERT combines the brush with the existing pixels by exclusive or, so the content
        // stays readable. White turns into red 0xBF, green 0xDF and blue 0xDF. Painting a strip
        // twice would make the tint vanish.
        PatBlt(dc, strip.left, strip.top, RectWidth(strip), RectHeight(strip), PATINVERT);
    }
}

void CDSFreeGrid::DrawTrackLocks(CDrawDevice& device) const
{
    constexpr int kBeforeEnd = 10;
    const RECT rect = GetBandRect();
    // CountShown stops at the edge of the containing cell, so tracks that start beyond it get no
    // marker.
    for (int index = 1, shown = CountShown(Axis::X); index <= shown; ++index)
    {
        if (Column(index).Locked)
            DrawLockMarker(device, Column(index).End() - kBeforeEnd, rect.top - HandleSize());
    }
    for (int index = 1, shown = CountShown(Axis::Y); index <= shown; ++index)
    {
        if (Row(index).Locked)
            DrawLockMarker(device, rect.left - HandleSize(), Row(index).End() - kBeforeEnd);
    }
}
}
