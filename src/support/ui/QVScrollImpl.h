// Drives the scroll bars of a window from the mouse, the wheel and the keyboard.
#pragma once

#include "platform/window/Message.h"
#include "platform/window/WindowRef.h"

namespace ZERudov
{
// A mix-in for a window with standard scroll bars. The window sets their ranges and moves its own content.
class CQVScrollImpl
{
public:
    static constexpr int kScrollLine = 5;

    POINT ScrollPosition() const;
    int GetMaxScrollPosX() const { return GetMaxScrollPos(SB_HORZ); }
    int GetMaxScrollPosY() const { return GetMaxScrollPos(SB_VERT); }
    // Both stop at the ends of the range.
    void ScrollHorzBy(int delta) { ScrollBy(SB_HORZ, delta); }
    void ScrollVertBy(int delta) { ScrollBy(SB_VERT, delta); }
    // `flags` holds kModifier bits. Keys that do not scroll are ignored.
    void OnScrollKey(UINT flags, UINT key);

protected:
    explicit CQVScrollImpl(const WindowRef& window);
    ~CQVScrollImpl() = default;

    MessageResult OnScrollMessage(const Message& message);
    // The content is to move by so many pixels.
    virtual void ScrollContent(int dx, int dy) = 0;

private:
    SCROLLINFO Info(int bar) const;
    int GetMaxScrollPos(int bar) const;
    void Scroll(int bar, int code);
    void ScrollBy(int bar, int delta);
    void OnWheel(int delta);
    void ReadWheelLines();

    const WindowRef& m_window;
    UINT m_wheelLines = 0;
};
}
