// The tree view that shows the title cells of a detail grid, and in which they are dragged to new places.
#pragma once

#include <optional>

#include "grids/columns/DSColumnCell.h"
#include "platform/Handles.h"
#include "platform/window/Subclass.h"

namespace QVDesign
{
// A place in the title tree, as MoveTitleCell takes it.
struct TitlePlace
{
    CDSColumnTitleCell* Parent = nullptr;
    CDSColumnTitleCell* After = nullptr;
};

// It only shows the tree: whoever changes that calls Fill again.
class TitleTreeView final : public Subclass
{
public:
    using DropHandler = std::function<void(CDSColumnTitleCell& cell, const TitlePlace& place)>;

    void Attach(HWND tree, DropHandler onDrop);

    // Groups that the user has collapsed stay so. No node is selected afterwards.
    void Fill(const TitleCellList& topCells);
    bool IsFilling() const { return m_filling; }
    void RefreshLabels() const;

    // Null without a selected node, or when its cell is gone.
    CDSColumnTitleCell* SelectedCell() const { return CellOf(TreeView_GetSelection(Handle())); }
    // Also brings the node into view.
    void SelectCell(const CDSColumnTitleCell& cell) const;

    // For the tree's notifications; `point` is in its client coordinates.
    void BeginDrag(HTREEITEM item, POINT point);

private:
    struct Node
    {
        ObjectRef<CDSColumnTitleCell> Cell;
        HTREEITEM Item;
    };

    MessageResult OnMessage(const Message& message) override;
    void InsertNodes(HTREEITEM parent, const TitleCellList& cells);
    CDSColumnTitleCell* CellOf(HTREEITEM item) const;

    TVHITTESTINFO HitTest(POINT point) const;
    // None where the dragged cell cannot be dropped.
    std::optional<TitlePlace> PlaceAt(const TVHITTESTINFO& hit) const;
    POINT ToWindow(POINT point) const;
    void TrackDrag(POINT point) const;
    void Drop(POINT point);
    void StopDrag();

    DropHandler m_onDrop;
    UniqueImageList m_images;
    std::vector<Node> m_nodes;
    bool m_filling = false;
    HTREEITEM m_dragged = nullptr;
    UniqueImageList m_dragImage;
};
}
