// The title band of the detail grid, whose cells form a tree: columns are its leaves, group cells span those below.
#pragma once

#include "grids/columns/DSColumnCell.h"
#include "grids/columns/DSColumnSection.h"

namespace QVDesign
{
// Cells owns every title cell, each group cell before its children; the tree only refers to them.
class CDSColumnTitle final : public CDSColumnSection
{
public:
    explicit CDSColumnTitle(CDSDetailGrid& grid);

    QVRepeatStyle RepeatStyle = QVRepeatStyle::None;
    int TitleDepth = 1; // The number of levels, as of the last SyncColumnsWithTitleTree.
    TitleCellList TopCells;

    // The children of a group cell, or the top level without one.
    TitleCellList& ChildrenOf(CDSColumnTitleCell* parent) { return parent ? parent->Children : TopCells; }
    // Every cell of the tree, depth first and from the left.
    TitleCellList CellsInTreeOrder() const;
    static int ComputeTitleDepth(const TitleCellList& cells);

    // These three change only the tree and Cells; the grid's SyncColumnsWithTitleTree does the rest. AddTitleCell
    // appends an empty cell for a column, or a group cell without one. See also MoveTitleCell.
    CDSColumnTitleCell& AddTitleCell(CDSColumnTitleCell* parent, CDSColumn* column);
    void MoveCell(CDSColumnTitleCell& cell, CDSColumnTitleCell* parent, CDSColumnTitleCell* after);
    // The cell's children take its place.
    void RemoveCell(CDSColumnTitleCell& cell);

    ObjectType GetType() const override;
    void UpdateCellRect(bool followSize) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;
    void LoadFromEngine(const EngineObject& engine, bool withChildren) override;

    // Lays the page out again where the change moves the title band past the group header. Records nothing.
    void SetRepeatStyle(QVRepeatStyle style);

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::ColumnTitle}; }
    void Exchange(EngineExchange& engine) override;
    // Every level gets the same number of pixels.
    int FitHeight(int pixels) const override { return pixels / TitleDepth * TitleDepth; }
    // Places a cell and those below it, and answers its width.
    int LayoutTitleCell(CDSColumnTitleCell& cell, POINT corner, bool followSize);
    void OnRepeatStyleChanged(QVRepeatStyle previous);
};
}
