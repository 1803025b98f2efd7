// The pen of a drag's feedback. It inverts, so what is drawn twice is gone again.
#pragma once

#include "Namespaces.h"
#include "platform/Handles.h"

namespace QVDesign
{
// Draws in the window's client coordinates, also across its child windows.
class [[nodiscard]] FeedbackPen
{
public:
    static constexpr COLORREF kGrey = RGB(64, 64, 64);

    FeedbackPen(HWND window, int width, COLORREF color = kGrey)
        : m_window(window),
          m_dc(GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS)),
          m_pen(CreatePen(PS_SOLID, width, color)),
          m_state(SaveDC(m_dc))
    {
        SelectObject(m_dc, m_pen.get());
        SelectObject(m_dc, GetStockObject(NULL_BRUSH));
        SetROP2(m_dc, R2_NOTXORPEN);
    }

    ~FeedbackPen()
    {
        RestoreDC(m_dc, m_state);
        ReleaseDC(m_window, m_dc);
    }

    HDC Dc() const { return m_dc; }

    void Line(POINT from, POINT to) const
    {
        MoveToEx(m_dc, from.x, from.y, nullptr);
        LineTo(m_dc, to.x, to.y);
    }

    void Frame(const RECT& rect) const { Rectangle(m_dc, rect.left, rect.top, rect.right, rect.bottom); }

private:
    HWND m_window;
    HDC m_dc;
    UniquePen m_pen;
    int m_state;
};
}
