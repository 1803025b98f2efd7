// A window that shares its area between two panes, with a bar between them that the user drags.
#pragma once

#include "platform/window/Window.h"

namespace QVPlatform
{
enum class SplitterKind
{
    // An upright bar, with the first pane on the left.
    Vertical,
    // A level bar, with the first pane on top.
    Horizontal
};

// When the splitter changes size, the panes keep their proportion. A double click centres the bar.
class Splitter : public Window
{
public:
    static constexpr int kDefaultBarWidth = 4;

    Splitter(const wchar_t* className, SplitterKind kind, int barWidth = kDefaultBarWidth);

    // The panes are children of the splitter; either may be null.
    void SetPanes(HWND first, HWND second);

    // The size of the first pane. It is kept between 0 and MaxPosition.
    int Position() const;
    void SetPosition(int position);
    int MaxPosition() const;

    int BarWidth() const { return m_barWidth; }
    RECT BarRect() const { return BarAt(Position()); }
    bool IsDragging() const { return m_drag.has_value(); }

protected:
    MessageResult OnMessage(const Message& message) override;
    virtual void DrawBar(HDC dc, const RECT& bar);

private:
    struct Drag
    {
        // Where in the bar it was grasped.
        int Offset;
        // Where its outline is, when the system is set not to show contents while dragging.
        std::optional<int> Outline;
    };

    int Along(POINT point) const { return m_kind == SplitterKind::Vertical ? point.x : point.y; }
    RECT Span(int from, int to) const;
    RECT BarAt(int position) const { return Span(position, position + m_barWidth); }
    bool IsOnBar(POINT point) const;
    void PlacePanes() const;
    void Paint();
    void BeginDrag(POINT point);
    void ContinueDrag(POINT point);
    void EndDrag();
    void InvertOutline(int position) const;

    SplitterKind m_kind;
    int m_barWidth;
    WindowRef m_first;
    WindowRef m_second;
    // The first pane's part of the room for both.
    double m_share = 0.5;
    std::optional<Drag> m_drag;
};
}
