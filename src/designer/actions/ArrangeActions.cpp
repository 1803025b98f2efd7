// The actions that align, size, space and order the selected controls.
#include "designer/actions/Action.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSTextBox.h"
#include "model/controls/EditOperations.h"
#include "model/undo/ObjectEdits.h"

namespace QVDesign
{
namespace
{
// Two is the least for commands that measure against another control. Equal spacing asks for
// three, because two controls have a single gap and nothing to share out.
template <int Least>
bool Controls(const ActionContext& context)
{
    return Selected<qvdssControl>(context) && context.Selection.Count() >= Least;
}

// One selected control is enough here, provided its cell holds another. The kind is tested first
// because First casts without a check.
bool HasSiblings(const ActionContext& context)
{
    return Selected<qvdssControl>(context) && context.First<CDSControl>().Cell().Controls.Count() > 1;
}

// The class test comes before the cast to CDSControl, and it also lets AutoSize treat the object
// as a CDSTextBox.
bool CanAutoSize(const ActionContext& context)
{
    const CDSObject& first = *context.Selection.First();
    return (first.IsKindOf(ClassId::StaticBox) || first.IsKindOf(ClassId::MemoBox)) &&
           !context.First<CDSControl>().Locked;
}

void AutoSize(const ActionContext& context)
{
    auto& box = context.First<CDSTextBox>();
    const UndoGroup step(box.History());
    // The bounds have to be recorded while they are still the old ones, so that undo can bring
    // them back.
    box.RecordBounds();
    box.AutoSize();
    context.Controller.Design().NotifyObservers(kEventValuesChanged);
}

// Where a rectangle lies along one axis.
struct Span
{
    int Start;
    int End;

    Span(const RECT& rect, Axis axis)
        : Start(axis == Axis::X ? rect.left : rect.top), End(axis == Axis::X ? rect.right : rect.bottom)
    {
    }

    int Length() const { return End - Start; }
};

// Gives every selected control the rectangle that `place` makes of its own and the first one's.
void PlaceByFirst(const ActionContext& context, auto place)
{
    // Taken by value before the loop, since the first control is among those that get a new
    // rectangle and the others must still be measured against the same one.
    const RECT anchor = context.First<CDSControl>().GetPixelRect();
    ChangeSelected<CDSControl>(context.Controller, [&](CDSControl& control) {
        SetControlRectWithUndo(control, place(control.GetPixelRect(), anchor));
    });
}

using AlignRule = int (*)(const Span& anchor, int length);

// An AlignRule answers the new start, along one axis, of something `length` long.
int AtStart(const Span& anchor, int)
{
    return anchor.Start;
}

// With an anchor from 10 to 50 and a length of 20 this gives (10 + 50 - 20) / 2 = 20, so the
// control lies from 20 to 40.
int AtCenter(const Span& anchor, int length)
{
    return (anchor.Start + anchor.End - length) / 2;
}

int AtEnd(const Span& anchor, int length)
{
    return anchor.End - length;
}

// Moves a control along one axis and keeps its size. With AtEnd, an anchor from 10 to 110 and a
// control from 30 to 60, the rule gives 110 - 30 = 80, the shift is 50 and the control ends at
// 110. For the anchor itself the shift is 0 under each of the three rules.
template <Axis Along, AlignRule Rule>
void Align(const ActionContext& context)
{
    PlaceByFirst(context, [](const RECT& rect, const RECT& anchor) {
        const Span span(rect, Along);
        const int shift = Rule(Span(anchor, Along), span.Length()) - span.Start;
        return Along == Axis::X ? Offset(rect, shift, 0) : Offset(rect, 0, shift);
    });
}

// Axis X takes over the anchor's width and Axis Y its height; a dimension not listed stays the
// control's own. The top left corner does not move.
template <Axis... Axes>
void SameSize(const ActionContext& context)
{
    PlaceByFirst(context, [](const RECT& rect, const RECT& anchor) {
        return RectAt(rect.left, rect.top, RectWidth(((Axes == Axis::X) || ...) ? anchor : rect),
                      RectHeight(((Axes == Axis::Y) || ...) ? anchor : rect));
    });
}

template <void (CDSCellRoot::*Snap)(CDSControl&) const>
void SnapToGrid(const ActionContext& context)
{
    // Each control is snapped by its own cell, so a selection may span several cells.
    ChangeSelected<CDSControl>(context.Controller, [](CDSControl& control) {
        control.RecordBounds();
        (control.Cell().*Snap)(control);
    });
}

enum class Spacing
{
    Equal,
    Increase,
    Decrease,
    Remove,
};

// Answers a reference, because ChangeSpacing both reads the position and sets it through this.
GeometryPair& StartOf(CDSControl& control, Axis axis)
{
    return axis == Axis::X ? control.Left : control.Top;
}

int EndOf(const CDSControl& control, Axis axis)
{
    return axis == Axis::X ? control.Left.Pixels + control.Width.Pixels : control.Top.Pixels + control.Height.Pixels;
}

// The first control stays where it is, and locked ones move like the rest.
void ChangeSpacing(const ActionContext& context, Axis axis, Spacing spacing)
{
    std::vector<CDSControl*> controls = context.Selection.As<CDSControl>();
    // "First" means leftmost or topmost from here on, not first selected as in PlaceByFirst.
    // Controls that start at the same pixel keep their order in the selection.
    std::ranges::stable_sort(controls, {}, [&](CDSControl* control) { return StartOf(*control, axis).Pixels; });
    const int gaps = static_cast<int>(controls.size()) - 1;
    // Overlaps count as negative gaps. The sum is 64 bits wide because it is multiplied by the
    // index below.
    std::int64_t totalGap = 0;
    for (int i = 1; i <= gaps; ++i)
        totalGap += StartOf(*controls[i], axis).Pixels - EndOf(*controls[i - 1], axis);
    const UnitScale& scale = context.Report.PixelsPerUnit();
    // The distance between two grid dots in pixels: 96 pixels to the unit and 8 dots give 12.
    const int gridStep = RoundToInt(scale.Of(axis) / context.Report.GridDotsPerUnit(axis));

    const UndoGroup step(context.Controller.Design().History());
    // Goes in ascending order, since EndOf must see the previous control where it has just been
    // put.
    for (int i = 1; i <= gaps; ++i)
    {
        CDSControl& control = *controls[i];
        GeometryPair& start = StartOf(control, axis);
        // This alone is the answer for Remove: the control begins where the previous one ends.
        int position = EndOf(*controls[i - 1], axis);
        // Subtracting two rounded running totals spreads the remainder. A total of 10 over 3 gaps
        // gives 3, 3 and 4, which add up to 10 again, whereas 10 / 3 for each would lose a pixel.
        if (spacing == Spacing::Equal)
            position += static_cast<int>(i * totalGap / gaps - (i - 1) * totalGap / gaps);
        else if (spacing != Spacing::Remove)
            position = start.Pixels + i * (spacing == Spacing::Increase ? gridStep : -gridStep);

        // Has to come before SetPixels, which overwrites the position that undo needs.
        control.RecordBounds();
        if (position != start.Pixels)
        {
            start.SetPixels(position, scale, axis);
            control.RelayoutControl();
        }
    }
    // Observers hear of the change once, after all the controls have their new places.
    context.Controller.Design().NotifyObservers(kEventValuesChanged);
}

template <Axis Along, Spacing How>
void Space(const ActionContext& context)
{
    ChangeSpacing(context, Along, How);
}

void BringToFront(const ActionContext& context)
{
    // The last index is worked out anew for each control, as the selected ones may lie in
    // different cells. Of several in one cell, the one handled last ends up in front.
    ChangeSelected<CDSControl>(context.Controller, [](CDSControl& control) {
        MoveObjectToIndex(control, control.Cell().Controls.Count() - 1);
    });
}

void SendToBack(const ActionContext& context)
{
    ChangeSelected<CDSControl>(context.Controller, [](CDSControl& control) { MoveObjectToIndex(control, 0); });
}

// clang-format off
constexpr Action kActions[] = {
    {qvdaAutoSizeControl,               CanAutoSize, AutoSize},
    {qvdaFormatAlignLeft,               Controls<2>, Align<Axis::X, AtStart>},
    {qvdaFormatAlignRight,              Controls<2>, Align<Axis::X, AtEnd>},
    {qvdaFormatAlignCenter,             Controls<2>, Align<Axis::X, AtCenter>},
    {qvdaFormatAlignTop,                Controls<2>, Align<Axis::Y, AtStart>},
    {qvdaFormatAlignMiddle,             Controls<2>, Align<Axis::Y, AtCenter>},
    {qvdaFormatAlignBottom,             Controls<2>, Align<Axis::Y, AtEnd>},
    {qvdaFormatAlignToGrid,             HasSiblings, SnapToGrid<&CDSCellRoot::AlignControlToGrid>},
    {qvdaFormatSizeSameWidth,           Controls<2>, SameSize<Axis::X>},
    {qvdaFormatSizeSameHeight,          Controls<2>, SameSize<Axis::Y>},
    {qvdaFormatSizeSameBoth,            Controls<2>, SameSize<Axis::X, Axis::Y>},
    {qvdaFormatSizeToGrid,              HasSiblings, SnapToGrid<&CDSCellRoot::SizeControlToGrid>},
    {qvdaFormatSpaceEquallyVertical,    Controls<3>, Space<Axis::Y, Spacing::Equal>},
    {qvdaFormatSpaceIncreaseVertical,   Controls<2>, Space<Axis::Y, Spacing::Increase>},
    {qvdaFormatSpaceDecreaseVertical,   Controls<2>, Space<Axis::Y, Spacing::Decrease>},
    {qvdaFormatSpaceRemoveVertical,     Controls<2>, Space<Axis::Y, Spacing::Remove>},
    {qvdaFormatSpaceEquallyHorizontal,  Controls<3>, Space<Axis::X, Spacing::Equal>},
    {qvdaFormatSpaceIncreaseHorizontal, Controls<2>, Space<Axis::X, Spacing::Increase>},
    {qvdaFormatSpaceDecreaseHorizontal, Controls<2>, Space<Axis::X, Spacing::Decrease>},
    {qvdaFormatSpaceRemoveHorizontal,   Controls<2>, Space<Axis::X, Spacing::Remove>},
    {qvdaFormatOrderBringToFront,       HasSiblings, BringToFront},
    {qvdaFormatOrderSendToBack,         HasSiblings, SendToBack},
};
// clang-format on
}

// The table is a constant with static lifetime, so the span stays valid after the call.
std::span<const Action> GetArrangeActions()
{
    return kActions;
}
}
