// Drawing and erasing the feedback of a drag.
#include "designer/states/DragFeedback.h"

#include "designer/rulers/FrameRulers.h"
#include "support/draw/FeedbackPen.h"
#include "support/draw/Geometry.h"
#include "support/draw/PenRecord.h"

namespace QVDesign
{
// Draws drag feedback by running each inverting drawing once and keeping it, so that running the
// kept list again restores the pixels. The closures outlive the calls that make them, which is why
// they hold copies of rectangles and checked references to objects.
void DragFeedback::Add(std::function<void()> invert)
{
    invert();
    m_drawn.push_back(std::move(invert));
}

void DragFeedback::Draw(HWND window, std::function<void(HDC)> invert)
{
    Add([window, invert = std::move(invert)] {
        // The window may be gone by the time the drawing is run again to erase it.
        if (IsWindow(window))
            invert(FeedbackPen(window, 1, kBlack).Dc());
    });
}

void DragFeedback::DrawOutline(HWND window, const RECT& rect)
{
    Draw(window, [rect](HDC dc) { Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom); });
}

void DragFeedback::MarkOnRulers(CDSObject& object, HWND window, const RECT& rect)
{
    const POINT origin = WindowRef(window).ToScreen({0, 0});
    Add([marked = ObjectRef(&object), onScreen = Offset(rect, origin.x, origin.y)] {
        if (marked)
            ShowRectOnRulers(*marked, onScreen);
    });
}

void DragFeedback::Erase()
{
    // The list is emptied first, so a second Erase with nothing drawn in between does not invert
    // the shapes back onto the screen.
    for (const auto& invert : std::exchange(m_drawn, {}))
        invert();
}
}
