// The tooltip that lies over a cell and shows the text that does not fit into it.
#pragma once

#include <optional>

#include "platform/window/WindowRef.h"

namespace QVProperty
{
class CutTextTip
{
public:
    // The tooltip's window is destroyed by Destroy, or with the top-level window.
    void Create(HWND owner);
    void Destroy();

    // Asks for WM_MOUSEHOVER, on which the owner calls Show, and for WM_MOUSELEAVE. `corner` is in its client area.
    void Prepare(POINT corner, std::wstring text);
    void Show();
    void Hide();

    WindowRef TipWindow() const { return m_tip; }

private:
    TOOLINFOW Tool();

    WindowRef m_owner;
    WindowRef m_tip;
    std::optional<POINT> m_corner;
    std::wstring m_text;
};
}
