// The two splitters of the designer window.
#pragma once

#include "platform/window/Splitter.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
class CDesignerWnd;

// Between the explorer above and the inspector below.
class CqvSplitterWindow final : public Splitter
{
public:
    CqvSplitterWindow() : Splitter(L"QV_SplitterWindow", SplitterKind::Horizontal, ScaleToScreen(kDefaultBarWidth)) {}

private:
    void DrawBar(HDC dc, const RECT& bar) override;
};

// Between the layout and the side column, with a button that folds the column away.
class CDesignerWndSplitterWindow final : public Splitter
{
public:
    explicit CDesignerWndSplitterWindow(const CDesignerWnd& designer);

    bool IsColumnAtRight() const;

private:
    enum class ButtonState
    {
        Normal,
        Hot,
        Pressed,
    };

    MessageResult OnMessage(const Message& message) override;
    void DrawBar(HDC dc, const RECT& bar) override;

    RECT ButtonRect() const;
    bool IsOnButton(POINT point) const;
    void SetButtonState(ButtonState state);
    void TrackHover(POINT point);
    bool IsCollapsedAt(int position) const;
    void ToggleColumn();

    const CDesignerWnd& m_designer;
    ButtonState m_buttonState = ButtonState::Normal;
    int m_rememberedPosition = 0;
};
}
