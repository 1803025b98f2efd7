// The window of a band: it paints the band at the designer's zoom and hands the mouse to the controller, and to the
// band container in the resize zones.
#pragma once

#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
class CBandContainerWnd;
class CDesignerWnd;
class CDSCellRoot;
class CDSSectionBase;

class CBandWnd : public CQVWindowBase
{
public:
    explicit CBandWnd(CDSSectionBase& band);

protected:
    MessageResult OnMessage(const Message& message) override;
    void OnSize(int width, int height) override;
    void OnPaint(HDC dc) override;
    void OnSetCursor(int x, int y) override;
    void OnMouseDown(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    void OnMouseUp(UINT flags, int x, int y) override;
    void OnMouseDblClk(UINT flags, int x, int y) override;

private:
    CDesignerWnd& Designer() const;
    CBandContainerWnd& Container() const;
    // In the container's coordinates.
    POINT ToContainer(POINT point) const;
    // Whether a point lies in the strips at the top and the bottom where the band's height is dragged.
    bool HitTestResizeZone(POINT point) const;
    CDSCellRoot* CellAt(POINT point) const;
    void PaintBackground(HDC dc, const RECT& area) const;
    void PaintZoomed(HDC dc) const;
    void DrawPrintableEdge(HDC dc) const;
    void TrackClippedText(CDSCellRoot& cell, POINT point) const;

    CDSSectionBase& m_band;
};
}
