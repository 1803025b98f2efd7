// The ruler over the detail grid, with a scale for each column. Columns are selected, resized and moved on it.
#pragma once

#include <optional>

#include "designer/rulers/RulerBaseWnd.h"
#include "model/core/DSObject.h"

namespace QVDesign
{
class CDesignerWnd;
class CDSColumn;
class CDSDetailGrid;

// The grid owns and places it; the band container creates and destroys its window.
class CDetailColumnRulerWnd final : public CRulerBaseWnd
{
public:
    CDetailColumnRulerWnd(CDesignerWnd& designer, CDSDetailGrid& grid);

    void InvalidateColumn(const CDSColumn& column) const;

private:
    enum class ColumnRulerDragMode
    {
        Width,
        Move,
    };

    struct ColumnHit
    {
        ObjectRef<CDSColumn> Column;
        ColumnRulerDragMode Mode;
        POINT Grab; // Where the mouse is within the column's scale.
    };

    MessageResult OnMessage(const Message& message) override;
    void RecalcScale() override;
    void DrawScales(HDC dc) const override;
    void OnSetCursor(int x, int y) override;
    void OnMouseDown(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    void OnMouseUp(UINT flags, int x, int y) override;

    std::vector<CDSColumn*> ShownColumns() const;
    RECT ColumnFrame(const CDSColumn& column) const;
    CDSColumn* ColumnAtPoint(POINT point) const;
    std::optional<ColumnHit> HitTestColumn(POINT point) const;
    void TrackDrag(POINT point);
    void DrawDragFeedback() const;
    void EndDrag();
    void CancelDrag();

    CDSDetailGrid& m_grid;
    std::optional<ColumnHit> m_drag;
    POINT m_pressPoint{};
    std::optional<POINT> m_feedback; // None until it has been drawn.
};
}
