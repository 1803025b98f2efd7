// What the three rulers share: they follow the designer's geometry and paint without flicker.
#pragma once

#include "model/core/Observer.h"
#include "model/report/RulerTickScale.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
class CDesignerWnd;

class CRulerBaseWnd : public CQVWindowBase, private CObserverBase
{
public:
    // Rebuilds the scales and repaints, if the window exists.
    void Refresh();

protected:
    explicit CRulerBaseWnd(CDesignerWnd& designer);
    ~CRulerBaseWnd() override;

    CDesignerWnd& Designer() const { return m_designer; }
    MessageResult OnMessage(const Message& message) override;
    // Both are called only while there is a design tree.
    virtual void RecalcScale() = 0;
    virtual void DrawScales(HDC dc) const = 0;
    // Inverts a red mark across the scale at two positions along the axis.
    void DrawMarks(Axis axis, int first, int second) const;

private:
    void OnCreate() final;
    void OnDestroy() final;
    void OnPaint(HDC dc) final;
    void OnGeometryChanged() final { Refresh(); }
    void OnReportReloaded() final { Refresh(); }

    CDesignerWnd& m_designer;
    bool m_scaleStale = false;
};
}
