// The splitter's layout, painting and dragging.
#include "platform/window/Splitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Handles.h"

namespace QVPlatform
{
Splitter::Splitter(const wchar_t* className, SplitterKind kind, int barWidth)
    : Window({.Name = className, .Style = CS_DBLCLKS}), m_kind(kind), m_barWidth(barWidth)
{
}

void Splitter::SetPanes(HWND first, HWND second)
{
    m_first = first;
    m_second = second;
    PlacePanes();
}

int Splitter::Position() const
{
    return static_cast<int>(std::lround(m_share * MaxPosition()));
}

void Splitter::SetPosition(int position)
{
    if (const int limit = MaxPosition(); limit > 0)
        m_share = static_cast<double>(std::clamp(position, 0, limit)) / limit;
    PlacePanes();
}

int Splitter::MaxPosition() const
{
    const RECT area = ClientRect();
    return std::max(Along({area.right, area.bottom}) - m_barWidth, 0);
}

RECT Splitter::Span(int from, int to) const
{
    const RECT area = ClientRect();
    return m_kind == SplitterKind::Vertical ? RECT{from, 0, to, area.bottom} : RECT{0, from, area.right, to};
}

bool Splitter::IsOnBar(POINT point) const
{
    const RECT bar = BarRect();
    return PtInRect(&bar, point);
}

void Splitter::PlacePanes() const
{
    if (m_first)
        m_first.SetBounds(Span(0, Position()));
    if (m_second)
        m_second.SetBounds(Span(Position() + m_barWidth, MaxPosition() + m_barWidth));
    Invalidate();
}

void Splitter::DrawBar(HDC dc, const RECT& bar)
{
    FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
}

void Splitter::Paint()
{
    // The panes are clipped out, so this fills only the bar and the place of a missing pane.
    const PaintScope paint(Handle());
    const RECT bar = BarRect();
    {
        const SaveDCScope state(paint.Dc());
        ExcludeClipRect(paint.Dc(), bar.left, bar.top, bar.right, bar.bottom);
        FillRect(paint.Dc(), &paint.Area(), GetSysColorBrush(COLOR_BTNFACE));
    }
    DrawBar(paint.Dc(), bar);
}

void Splitter::BeginDrag(POINT point)
{
    BOOL showContents = TRUE;
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &showContents, 0);
    SetCapture(Handle());
    m_drag = Drag{Along(point) - Position(), showContents ? std::nullopt : std::optional(Position())};
    if (m_drag->Outline)
        InvertOutline(*m_drag->Outline);
}

void Splitter::ContinueDrag(POINT point)
{
    const int position = std::clamp(Along(point) - m_drag->Offset, 0, MaxPosition());
    if (m_drag->Outline)
    {
        InvertOutline(*std::exchange(m_drag->Outline, position));
        InvertOutline(position);
    }
    else if (position != Position())
    {
        SetPosition(position);
        RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void Splitter::EndDrag()
{
    if (const std::optional<int> outline = std::exchange(m_drag, std::nullopt)->Outline)
    {
        InvertOutline(*outline);
        SetPosition(*outline);
    }
}

void Splitter::InvertOutline(int position) const
{
    // Unlike the usual context, this one draws over the panes too.
    const HDC dc = GetDCEx(Handle(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    const RECT bar = BarAt(position);
    InvertRect(dc, &bar);
    ReleaseDC(Handle(), dc);
}

MessageResult Splitter::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_SIZE: PlacePanes(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: Paint(); return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(message.WParam) != Handle() || !IsOnBar(CursorPosition()))
            return {};
        SetCursor(LoadCursorW(nullptr, m_kind == SplitterKind::Vertical ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    case WM_LBUTTONDOWN:
        if (!m_drag && IsOnBar(message.Point()))
            BeginDrag(message.Point());
        return 0;
    case WM_MOUSEMOVE:
        if (m_drag)
            ContinueDrag(message.Point());
        return 0;
    case WM_LBUTTONUP:
        if (m_drag)
            ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        if (m_drag)
            EndDrag();
        return 0;
    case WM_LBUTTONDBLCLK:
        if (IsOnBar(message.Point()))
            SetPosition(MaxPosition() / 2);
        return 0;
    case WM_SETFOCUS:
        if (m_first)
            m_first.Focus();
        return 0;
    case WM_DESTROY: m_first = m_second = nullptr; return {};
    default: return {};
    }
}
}
