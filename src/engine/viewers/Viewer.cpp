// The window of a viewer: scrolling and flicker-free painting.
#include "engine/viewers/Viewer.h"

#include <algorithm>

#include "platform/Boundary.h"
#include "platform/Handles.h"

namespace QVEngine
{
namespace
{
// Runs the window that the viewers share: it scrolls, paints through a bitmap in memory and draws
// the border. Present has the derived class lay a report out and sets the scroll bars from the
// size it answers. The scroll position lives in the scroll bars alone; keys, wheel and bars change
// it through ScrollBy, and OnDraw reads it back to place the content.
constexpr int kScrollLine = 32;
constexpr int kLinesPerWheelStep = 3;

struct ScrollKey
{
    UINT Key;
    int Bar;
    int Code;
};

constexpr ScrollKey kScrollKeys[] = {
    {VK_UP, SB_VERT, SB_LINEUP},     {VK_DOWN, SB_VERT, SB_LINEDOWN},   {VK_PRIOR, SB_VERT, SB_PAGEUP},
    {VK_NEXT, SB_VERT, SB_PAGEDOWN}, {VK_HOME, SB_VERT, SB_TOP},        {VK_END, SB_VERT, SB_BOTTOM},
    {VK_LEFT, SB_HORZ, SB_LINELEFT}, {VK_RIGHT, SB_HORZ, SB_LINERIGHT},
};

// Answers a pointer into the constant table, or null for a key that doesn't scroll.
const ScrollKey* FindScrollKey(UINT key)
{
    const auto found = std::ranges::find(kScrollKeys, key, &ScrollKey::Key);
    return found == std::end(kScrollKeys) ? nullptr : found;
}

int ScrollDistance(const SCROLLINFO& bar, int code)
{
    const int page = static_cast<int>(bar.nPage);
    switch (code)
    {
    case SB_LINEUP: return -kScrollLine;
    case SB_LINEDOWN: return kScrollLine;
    case SB_PAGEUP: return -page;
    case SB_PAGEDOWN: return page;
    // Going to either end asks for more than is needed, and the scroll bar cuts it to its range.
    case SB_TOP: return -bar.nMax;
    case SB_BOTTOM: return bar.nMax;
    // The tracked position comes from SCROLLINFO with its full 32 bits; the scroll message itself
    // carries just 16.
    case SB_THUMBTRACK: return bar.nTrackPos - bar.nPos;
    default: return 0;
    }
}
}

Viewer::Viewer() : Window({.Name = L"QVViewer", .Background = std::nullopt}) {}

STDMETHODIMP Viewer::SetReport(IQVReport* report)
{
    return ComBoundary([&] {
        // The report is kept but not shown: the view is emptied until Refresh lays it out.
        m_report = EngineReport(report);
        Present({});
    });
}

STDMETHODIMP Viewer::Refresh()
{
    return ComBoundary([&] { Present(m_report); });
}

STDMETHODIMP Viewer::Reset()
{
    // Empties the view but keeps m_report, so a later Refresh brings the report back.
    return ComBoundary([&] { Present({}); });
}

// The texts are looked up at each paint.
STDMETHODIMP Viewer::UpdateLanguage()
{
    Invalidate();
    return S_OK;
}

STDMETHODIMP Viewer::SetBorder(ViewerBorder border)
{
    m_border = border;
    Invalidate();
    return S_OK;
}

void Viewer::Present(const EngineReport& report)
{
    // The layout comes first because the scroll bars need its size. With margins of 16, content of
    // 800 by 600 counts as 832 by 632.
    const SIZE size = LayOut(report);
    m_contentSize = {size.cx + 2 * kMargin, size.cy + 2 * kMargin};
    UpdateScrollBars();
    Invalidate();
    SendViewChange();
}

void Viewer::UpdateScrollBars() const
{
    if (!Exists())
        return;
    for (const int bar : {SB_VERT, SB_HORZ})
    {
        // Showing one bar takes room from the other, so the client area is measured for each.
        const RECT client = ClientRect();
        // Windows includes nMax in the range, hence the 1 taken off. Content of 632 in a client
        // height of 632 then needs no bar, and in a height of 400 the last position is 631 - 399 =
        // 232.
        const SCROLLINFO range{.cbSize = sizeof range,
                               .fMask = SIF_RANGE | SIF_PAGE,
                               .nMax = (bar == SB_VERT ? m_contentSize.cy : m_contentSize.cx) - 1,
                               .nPage = static_cast<UINT>(bar == SB_VERT ? client.bottom : client.right)};
        SetScrollInfo(Handle(), bar, &range, TRUE);
    }
}

int Viewer::ScrollPosition(int bar) const
{
    return Exists() ? GetScrollPos(Handle(), bar) : 0;
}

void Viewer::ScrollBy(int bar, int distance)
{
    // The scroll bar keeps the position within its range.
    const SCROLLINFO position{.cbSize = sizeof position, .fMask = SIF_POS, .nPos = ScrollPosition(bar) + distance};
    SetScrollInfo(Handle(), bar, &position, TRUE);
    Invalidate();
}

void Viewer::OnScroll(int bar, int code)
{
    SCROLLINFO state{.cbSize = sizeof state, .fMask = SIF_ALL};
    if (GetScrollInfo(Handle(), bar, &state))
        ScrollBy(bar, ScrollDistance(state, code));
}

bool Viewer::KeepsKey(UINT key) const
{
    // Uses the same table as OnKeyDown, so a key added there is both claimed and acted on.
    return FindScrollKey(key) != nullptr;
}

void Viewer::OnKeyDown(UINT key)
{
    if (const ScrollKey* scroll = FindScrollKey(key))
        OnScroll(scroll->Bar, scroll->Code);
}

MessageResult Viewer::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: OnScroll(message.Id == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(message.WParam)); return 0;
    case WM_MOUSEWHEEL:
        // A positive delta means a turn away from the user, which must lower the position. One
        // full step of 120 scrolls by -96 pixels, and a fine wheel's 30 by -24.
        ScrollBy(SB_VERT,
                 -MulDiv(GET_WHEEL_DELTA_WPARAM(message.WParam), kLinesPerWheelStep * kScrollLine, WHEEL_DELTA));
        return 0;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(message.WParam)); return 0;
    // Without the focus the window would get no key messages.
    case WM_LBUTTONDOWN: Focus(); return 0;
    // In a dialog the arrow keys would otherwise move between the controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return OnControlMessage(message);
    }
}

void Viewer::PaintBorder(HDC dc, RECT area) const
{
    if (m_border == ViewerBorder::Flat)
        FrameRect(dc, &area, GetSysColorBrush(COLOR_WINDOWFRAME));
    else if (m_border != ViewerBorder::None)
        DrawEdge(dc, &area, m_border == ViewerBorder::Raised ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT);
}

void Viewer::OnDraw(HDC dc, const RECT& bounds)
{
    const RECT area{0, 0, RectWidth(bounds), RectHeight(bounds)};
    const ClientDC screen(nullptr);
    // Made from the screen's DC, since a new memory DC holds a monochrome bitmap and one
    // compatible with it would have no colours.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen, area.right, area.bottom));
    const UniqueDC buffer(CreateCompatibleDC(screen));
    // Declared last, so it is destroyed first, while the bitmap and its DC still exist.
    const SelectScope selected(buffer.get(), bitmap.get());

    // A window 1000 wide with content of 832 has 168 to spare, and the content starts at 16 + 84 =
    // 100. Wider content has nothing to spare and scrolls instead.
    const int spare = IsCentered() ? std::max<int>(0, area.right - m_contentSize.cx) : 0;
    Paint(buffer.get(), area, {kMargin + spare / 2 - ScrollPosition(SB_HORZ), kMargin - ScrollPosition(SB_VERT)});
    // Comes after the content, so the border lies on top and doesn't scroll.
    PaintBorder(buffer.get(), area);
    BitBlt(dc, bounds.left, bounds.top, area.right, area.bottom, buffer.get(), 0, 0, SRCCOPY);
}
}
