// The splitters' bars, and the collapse button.
#include "designer/window/DesignerSplitters.h"

#include "designer/window/DesignerWnd.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/ResourceImages.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
constexpr int kSideBarWidth = 6;
constexpr int kButtonHeight = 50;
constexpr int kArrowIndent = 2;
constexpr int kArrowHeight = 8;
// A narrower side column counts as collapsed.
constexpr int kMinColumnWidth = 40;
}

void CqvSplitterWindow::DrawBar(HDC dc, const RECT& bar)
{
    FillBarBackground(dc, bar);
    // DrawEdge takes a rectangle it may write to, hence the copy of the bar.
    if (RECT edge = bar; ExStyle() & WS_EX_CLIENTEDGE)
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_TOP | BF_BOTTOM);
}

CDesignerWndSplitterWindow::CDesignerWndSplitterWindow(const CDesignerWnd& designer)
    : Splitter(L"QVDesSplitter", SplitterKind::Vertical, ScaleToScreen(kSideBarWidth)), m_designer(designer)
{
}

bool CDesignerWndSplitterWindow::IsColumnAtRight() const
{
    // Read from the settings on each call, so a changed layout takes effect without telling the
    // splitter.
    return m_designer.Settings().WindowLayout == qvdwlLayoutAtLeft;
}

RECT CDesignerWndSplitterWindow::ButtonRect() const
{
    const RECT bar = BarRect();
    const int height = ScaleToScreen(kButtonHeight);
    // Centres the button along the bar: a bar from 0 to 600 with a height of 50 gives 275 to 325.
    const int top = (bar.top + bar.bottom - height) / 2;
    return {bar.left, top, bar.right, top + height};
}

bool CDesignerWndSplitterWindow::IsOnButton(POINT point) const
{
    // During a drag the button does not count, so it neither lights up nor takes the release that
    // ends the drag.
    return !IsDragging() && Contains(ButtonRect(), point);
}

bool CDesignerWndSplitterWindow::IsCollapsedAt(int position) const
{
    // The column's width is the position itself at the left, or what lies beyond it at the right.
    // At the right of 1000 pixels, position 970 leaves 30, which is below an unscaled 40.
    return (IsColumnAtRight() ? ClientRect().right - position : position) < ScaleToScreen(kMinColumnWidth);
}

void CDesignerWndSplitterWindow::ToggleColumn()
{
    if (!IsCollapsedAt(Position()))
    {
        m_rememberedPosition = Position();
        SetPosition(IsColumnAtRight() ? MaxPosition() : 0);
        return;
    }
    // A remembered position may be unset, or too narrow after the window has shrunk. Then the
    // column gets a third: in a width of 720, the bar goes to 480 for a column at the right and
    // 240 at the left.
    if (m_rememberedPosition == 0 || IsCollapsedAt(m_rememberedPosition))
        m_rememberedPosition = ClientRect().right * (IsColumnAtRight() ? 2 : 1) / 3;
    SetPosition(m_rememberedPosition);
}

void CDesignerWndSplitterWindow::SetButtonState(ButtonState state)
{
    // Repaints only on a real change, so repeated calls cost nothing.
    if (std::exchange(m_buttonState, state) != state)
        Invalidate(ButtonRect());
}

// The capture is held for as long as the button is lit, to see the mouse leave it.
void CDesignerWndSplitterWindow::TrackHover(POINT point)
{
    const bool lit = m_buttonState != ButtonState::Normal;
    if (lit && !IsOnButton(point))
    {
        // The state is reset before the capture is released, because ReleaseCapture sends
        // WM_CAPTURECHANGED, which then finds nothing left to change.
        SetButtonState(ButtonState::Normal);
        if (GetCapture() == Handle())
            ReleaseCapture();
    }
    else if (!lit && IsOnButton(point) && !GetCapture())
    {
        SetCapture(Handle());
        // Windows sends no WM_SETCURSOR while the mouse is captured, so the arrow is set by hand.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SetButtonState(ButtonState::Hot);
    }
}

MessageResult CDesignerWndSplitterWindow::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_MOUSEMOVE: TrackHover(message.Point()); break;
    case WM_SETCURSOR:
        // Child windows pass this message up to their parent, so the first test leaves the cursor
        // over the panes to them.
        if (reinterpret_cast<HWND>(message.WParam) != Handle() || !IsOnButton(CursorPosition()))
            break;
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Lights the button and takes the capture even if no mouse move came before the click.
        // Returning 0 below keeps the press from the base class, which handles the rest of the
        // bar.
        TrackHover(message.Point());
        if (!IsOnButton(message.Point()))
            break;
        SetButtonState(ButtonState::Pressed);
        return 0;
    case WM_LBUTTONUP:
        if (!IsOnButton(message.Point()))
            break;
        ToggleColumn();
        // The toggle has moved the bar, so the same point is tested again: if it is now off the
        // button, the light goes out and the capture ends.
        TrackHover(message.Point());
        return 0;
    case WM_CAPTURECHANGED: SetButtonState(ButtonState::Normal); break;
    }
    return Splitter::OnMessage(message);
}

void CDesignerWndSplitterWindow::DrawBar(HDC dc, const RECT& bar)
{
    FillBarBackground(dc, bar);
    const RECT button = ButtonRect();
    FillRectWithColor(dc, button, m_buttonState == ButtonState::Hot ? GetLightFaceColor() : GetDarkFaceColor());

    // The arrow points the way that a click moves the bar.
    const bool lit = m_buttonState != ButtonState::Normal;
    // A column at the right shows the right arrow while open and the left one while collapsed; a
    // column at the left does the reverse.
    const int arrowId = IsColumnAtRight() != IsCollapsedAt(Position())
                            ? (lit ? IDB_SPLITTER_RIGHT_HOT : IDB_SPLITTER_RIGHT)
                            : (lit ? IDB_SPLITTER_LEFT_HOT : IDB_SPLITTER_LEFT);
    DrawResourceImage(dc, button.left + ScaleToScreen(kArrowIndent), (button.top + button.bottom - kArrowHeight) / 2,
                      arrowId);
}
}
