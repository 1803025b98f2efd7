// The two bands that hold one cell for each column: the base of both, and the content band.
#pragma once

#include "grids/detail/DSDetailChildSection.h"
#include "model/core/ChangeJournal.h"

namespace QVDesign
{
class CDSColumnCell;

class CDSColumnSection : public CDSDetailChildSectionBase
{
public:
    COLORREF BackColor;
    QVCursor Cursor = QVCursor::Default;
    ComPtr<IFont> Font; // Null while the font is the grid's.

    // The cells that had the band's colour follow it. Records nothing.
    void SetBackColor(COLORREF color);
    // The cell with a column under it at whose right edge a point of the band's window lies, at the zoom; null when
    // there is none. The edge reaches as many pixels of the screen to either side as a band's edge, at every zoom.
    CDSColumnCell* HitTestColumnEdge(POINT windowPoint) const;

    CDSObject* GetChild(const ObjectPathElement& step) override { return Cells.AtOrLast(step.Index); }
    IFont* GetFont() const override;
    IFont* GetOwnFont() const override { return Font.Get(); }
    void SetFont(IFont* font) override { ChangeJournal::Store(Font, ComPtr<IFont>(font)); }

protected:
    CDSColumnSection(CDSDetailGrid& grid, int imageIndex);

    // Without the cells, which the engine keeps with the columns and the grid therefore loads and saves.
    void Exchange(EngineExchange& engine) override;
};

// Its cells are in the order of the columns.
class CDSColumnContent final : public CDSColumnSection
{
public:
    explicit CDSColumnContent(CDSDetailGrid& grid);

    bool AdjustRowHeight = true;
    bool RowsIncludeGroup = false;
    bool GrowToNextRow = false;
    COLORREF AlternatingBackColor;
    int RowsPerPage = 0;

    ObjectType GetType() const override;
    void UpdateCellRect(bool followSize) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::ColumnContent}; }
    void Exchange(EngineExchange& engine) override;
};
}
