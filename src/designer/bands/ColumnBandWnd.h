// The window of a column band, in which a column is also resized by dragging the right edge of a cell.
#pragma once

#include "designer/bands/BandWnd.h"
#include "model/core/DSObject.h"

namespace QVDesign
{
class CDSColumn;
class CDSColumnCell;
class CDSColumnSection;

class CColumnBandWnd final : public CBandWnd
{
public:
    explicit CColumnBandWnd(CDSColumnSection& band);

private:
    MessageResult OnMessage(const Message& message) override;
    void OnSetCursor(int x, int y) override;
    void OnMouseDown(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    void OnMouseUp(UINT flags, int x, int y) override;

    // Null while no drag runs.
    CDSColumn* DraggedColumn() const;
    // A second call takes the line away.
    void DrawDragFeedback() const;
    void StopDrag();

    CDSColumnSection& m_columnBand;
    ObjectRef<CDSColumnCell> m_dragCell;
    int m_dragX = 0;
};
}
