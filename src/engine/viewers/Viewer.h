// What the two viewer controls share: the report, the window with its scroll bars, and its border.
#pragma once

#include "engine/contract/EngineReport.h"
#include "platform/ole/OleControl.h"

namespace QVEngine
{
ComPtr<IUnknown> CreatePrintViewer();
ComPtr<IUnknown> CreateDisplayViewer();

class Viewer : public Implements<IQVViewer, OleControl>, public Window
{
public:
    STDMETHODIMP SetReport(IQVReport* report) override;
    STDMETHODIMP Refresh() override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP UpdateLanguage() override;
    STDMETHODIMP SetBorder(ViewerBorder border) override;

protected:
    // The room round the content.
    static constexpr int kMargin = 16;

    Viewer();

    // Lays the report out and answers the size of the content. A null report means that nothing is shown.
    virtual SIZE LayOut(const EngineReport& report) = 0;
    // Fills the area, with the content's top left corner at the origin.
    virtual void Paint(HDC dc, const RECT& area, POINT origin) const = 0;
    // Whether content that is narrower than the window lies in its middle.
    virtual bool IsCentered() const = 0;

private:
    Window& ControlWindow() override { return *this; }
    bool KeepsKey(UINT key) const override;
    void OnDraw(HDC dc, const RECT& bounds) override;
    MessageResult OnMessage(const Message& message) override;

    void Present(const EngineReport& report);
    void UpdateScrollBars() const;
    void OnScroll(int bar, int code);
    void OnKeyDown(UINT key);
    void ScrollBy(int bar, int distance);
    int ScrollPosition(int bar) const;
    void PaintBorder(HDC dc, RECT area) const;

    EngineReport m_report;
    // With the margins.
    SIZE m_contentSize{};
    ViewerBorder m_border = ViewerBorder::None;
};
}
