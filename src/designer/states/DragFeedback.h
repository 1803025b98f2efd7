// What a drag shows on the screen. It is drawn by inverting, so drawing the very same again takes it away.
#pragma once

#include <functional>
#include <vector>

#include "model/core/DSObject.h"

namespace QVDesign
{
// Remembers what it has drawn, because snapping, and so the shape, can change with the Shift key in mid-drag.
class DragFeedback
{
public:
    // Runs `invert` on the window's device context, which is set up to invert what is drawn.
    void Draw(HWND window, std::function<void(HDC)> invert);
    // `rect` is in the window's client coordinates, here and below.
    void DrawOutline(HWND window, const RECT& rect);
    void MarkOnRulers(CDSObject& object, HWND window, const RECT& rect);
    void Erase();

private:
    void Add(std::function<void()> invert);

    std::vector<std::function<void()>> m_drawn;
};
}
