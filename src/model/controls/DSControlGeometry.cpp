// The rectangles and handles of a control, and its answers to the mouse.
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"

namespace QVDesign
{
namespace
{
// Where a handle lies along one axis. Only one at an end moves an edge.
enum class Stop
{
    // The left or top end of the axis; Far is the right or bottom one.
    Near,
    Middle,
    Far,
};

// Position, drag and pointer of a handle are all read from one such entry, so they cannot
// disagree.
struct HandleEdgeMove
{
    Stop X;
    Stop Y;
    PointerShape Pointer;
};

// The entries stand in the order of SizingHandle, and the gap in the middle row is the centre,
// which has no handle. The index is not checked: it has to be from 0 to kHandleCount - 1.
const HandleEdgeMove& EdgeMoveOf(int handle)
{
    using enum Stop;
    using enum PointerShape;
    // clang-format off
    static const HandleEdgeMove kMoves[kHandleCount] = {
        {Near, Near, SizeNWSE}, {Middle, Near, SizeNS}, {Far, Near, SizeNESW},
        {Near, Middle, SizeWE},                         {Far, Middle, SizeWE},
        {Near, Far, SizeNESW},  {Middle, Far, SizeNS},  {Far, Far, SizeNWSE},
    };
    // clang-format on
    return kMoves[handle];
}

// The larger half of a handle lies outside the control.
int HandleStart(Stop stop, int from, int to)
{
    const int size = HandleSize();
    // With a size of 7 this is 3. For edges at 100 and 200 the near handle starts at 96 and the
    // far one at 197, so each has four pixels outside and three inside. The middle one starts at
    // 146.
    const int inside = size / 2;
    if (stop == Stop::Middle)
        return (from + to - size) / 2;
    return stop == Stop::Near ? from + inside - size : to - inside;
}

// An edge stops at the opposite one.
void MoveEdge(Stop stop, LONG& from, LONG& to, LONG offset)
{
    // With edges at 10 and 50, moving the near one by 60 gives 50 and not 70: the rectangle
    // becomes empty but does not turn over.
    if (stop == Stop::Near)
        from = std::min(to, from + offset);
    else if (stop == Stop::Far)
        to = std::max(from, to + offset);
}

void WidenToHandleSize(LONG& from, LONG& to)
{
    const int size = HandleSize();
    if (to - from >= size)
        return;
    // The near edge has to move first, as the sum still needs the old far edge. With a size of 7,
    // an extent from 10 to 12 becomes 8 to 15.
    from -= (size - (to - from)) / 2;
    to = from + size;
}

// Paddings and indents may be any number, but coordinates have to be added up.
int Plus(double a, double b, double c = 0)
{
    // The parameters are doubles so that the sum of extreme int values does not overflow before it
    // is cut to an int.
    return TruncateToInt(a + b + c);
}
}

RECT CDSControl::GetPixelRect() const
{
    // The width of this rectangle may differ from Width.Pixels by a pixel, so neither should be
    // used in place of the other.
    return {Left.Pixels, Top.Pixels, Scale().ToPixels(Left.Units + Width.Units, Axis::X),
            Scale().ToPixels(Top.Units + Height.Units, Axis::Y)};
}

RECT CDSControl::GetPaintExtent() const
{
    // The pen of a line or a shape runs along the rectangle's edge, or beside it.
    constexpr int kWidestPen = 20;
    // RelayoutMovedControl repaints no more than this extent where the control was drawn, so too
    // small a margin would leave traces of handles or pen behind.
    const int margin = HandleSize() + (IsGraphicControl() ? kWidestPen : 0);
    return Inflated(Normalized(GetPixelRect()), margin, margin);
}

RECT CDSControl::GetZoomedRect() const
{
    return Designer().Settings().Zoomed(GetBandRect());
}

RECT CDSControl::GetBandRect() const
{
    return Offset(GetPixelRect(), Cell().CellRect().left, Cell().CellRect().top);
}

RECT CDSControl::GetInnerRect() const
{
    const RECT rect = GetBandRect();
    const RECT insets = GetBorderInsets(Border);
    return {rect.left + insets.left, rect.top + insets.top, rect.right - insets.right, rect.bottom - insets.bottom};
}

RECT CDSControl::GetContentRect() const
{
    const RECT rect = GetInnerRect();
    // Multiplying by -1.0 negates in double, where even the lowest int has a counterpart. Nothing
    // is clamped: an inner width of 2 with paddings of 2 and 1 puts the right edge one pixel
    // before the left.
    return {Plus(rect.left, PaddingLeft), Plus(rect.top, PaddingTop), Plus(rect.right, -1.0 * PaddingRight),
            Plus(rect.bottom, -1.0 * PaddingBottom)};
}

int CDSControl::OuterWidthFromContent(int width) const
{
    const RECT insets = GetBorderInsets(Border);
    // The reverse of GetContentRect: a content width of 100 with border insets of 1 and 1 and
    // paddings of 2 and 1 gives 105.
    return Plus(width, insets.left + insets.right, Plus(PaddingLeft, PaddingRight));
}

int CDSControl::OuterHeightFromContent(int height) const
{
    const RECT insets = GetBorderInsets(Border);
    return Plus(height, insets.top + insets.bottom, Plus(PaddingTop, PaddingBottom));
}

RECT CDSControl::GetHandleRect(int handle) const
{
    const RECT rect = GetPixelRect();
    const HandleEdgeMove& move = EdgeMoveOf(handle);
    return RectAt(HandleStart(move.X, rect.left, rect.right), HandleStart(move.Y, rect.top, rect.bottom), HandleSize(),
                  HandleSize());
}

RECT CDSControl::GetSizingRect(int handle, POINT offset) const
{
    // Works on a copy, so the control stays as it is during the drag. A handle in the middle of an
    // edge ignores the movement along that edge.
    RECT rect = GetPixelRect();
    const HandleEdgeMove& move = EdgeMoveOf(handle);
    MoveEdge(move.X, rect.left, rect.right, offset.x);
    MoveEdge(move.Y, rect.top, rect.bottom, offset.y);
    return rect;
}

void CDSControl::DrawDragOutline(HDC dc, bool, int, POINT, const RECT& rect) const
{
    // The first corner is repeated at the end because Polyline does not close the figure.
    const POINT corners[] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom},
                             {rect.left, rect.top}};
    Polyline(dc, corners, std::size(corners));
}

PointerShape CDSControl::HandlePointer(int handle) const
{
    return EdgeMoveOf(handle).Pointer;
}

PointerShape CDSControl::PointerAt(POINT)
{
    return PointerShape::Move;
}

bool CDSControl::HitTestBody(POINT point) const
{
    // Only the tested copy is widened, so that a very thin control can still be hit.
    RECT rect = GetPixelRect();
    WidenToHandleSize(rect.left, rect.right);
    WidenToHandleSize(rect.top, rect.bottom);
    return Contains(rect, point);
}

bool CDSControl::HitTestBandPoint(POINT point) const
{
    // Undoes the shift of GetBandRect, so that overrides of HitTestBody get cell coordinates.
    return HitTestBody({point.x - Cell().CellRect().left, point.y - Cell().CellRect().top});
}

void CDSControl::SelectAtPoint(ClickKeys keys, POINT)
{
    Select(keys.Extends());
}
}
