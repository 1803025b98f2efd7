// The rulers above and to the left of the layout panel.
#pragma once

#include "designer/rulers/RulerBaseWnd.h"
#include "model/core/DSObject.h"

namespace QVDesign
{
class CDesignerWnd;
class CDSCellRoot;
class CDSSectionBase;

class CHorzRulerWnd final : public CRulerBaseWnd
{
public:
    explicit CHorzRulerWnd(CDesignerWnd& designer) : CRulerBaseWnd(designer) {}

    // Marks the left and right edges. A second call takes the marks away.
    void DrawTrackMarks(const RECT& screenRect) const;

private:
    void RecalcScale() override;
    void DrawScales(HDC dc) const override;
    void OnMouseDown(UINT flags, int x, int y) override;

    RulerTickScale m_scale;
};

class CVertRulerWnd final : public CRulerBaseWnd
{
public:
    explicit CVertRulerWnd(CDesignerWnd& designer) : CRulerBaseWnd(designer) {}

    // Marks the top and bottom edges. A second call takes the marks away.
    void DrawTrackMarks(const RECT& screenRect) const;

private:
    struct PlacedScale
    {
        RulerTickScale Scale;
        int Top = 0;
        int Bottom = 0;
    };

    void RecalcScale() override;
    void DrawScales(HDC dc) const override;

    std::vector<PlacedScale> m_scales; // One for each open band, or one for the page.
};

// The feedback of drags on the rulers. A second call with the same arguments takes it away.
void ShowRectOnRulers(const CDSObject& object, const RECT& screenRect);
// Marks the span from the cell's left edge to `x` of its zoomed band window; nothing for a negative `x`.
void ShowExtentOnRuler(const CDSCellRoot& cell, int x);
}
