// Filling the tree of title cells, and following a dragged node.
#include "designer/dialogs/TitleTreeView.h"

#include <set>

#include "grids/columns/DSColumnTitle.h"
#include "platform/ScopeExit.h"
#include "support/draw/ResourceImages.h"

namespace QVDesign
{
namespace
{
// Mirrors a tree of title cells in a tree view and turns a drag within it into a TitlePlace. Fill
// rebuilds the control and m_nodes together, and m_nodes is what leads from an item to its cell
// and back. BeginDrag captures the mouse and sets m_dragged; until that is cleared, OnMessage
// passes mouse moves to TrackDrag and a button release to Drop, which both ask PlaceAt about the
// spot. The tree is not changed by a drop: that is left to the handler given to Attach.
constexpr int kNodeImages[] = {IDB_TITLE_GROUP, IDB_TITLE_COLUMN};

CDSColumnTitleCell* LastOf(const TitleCellList& cells)
{
    return cells.empty() ? nullptr : cells.back();
}
}

void TitleTreeView::Attach(HWND tree, DropHandler onDrop)
{
    Subclass::Attach(tree);
    m_onDrop = std::move(onDrop);
    m_images = LoadImageList(kNodeImages);
    TreeView_SetImageList(tree, m_images.get(), TVSIL_NORMAL);
}

void TitleTreeView::Fill(const TitleCellList& topCells)
{
    // Collapsed groups are remembered by cell, because the items are deleted below. A node without
    // children is not counted: it is never expanded, and would otherwise stay closed once it got
    // some.
    std::set<const CDSColumnTitleCell*> collapsed;
    for (const Node& node : m_nodes)
    {
        if (TreeView_GetChild(Handle(), node.Item) &&
            !(TreeView_GetItemState(Handle(), node.Item, TVIS_EXPANDED) & TVIS_EXPANDED))
            collapsed.insert(node.Cell.Get());
    }

    // Deleting and inserting items can send selection notifications; IsFilling lets their receiver
    // tell these from the user's own clicks.
    const ScopedValue filling(m_filling, true);
    Send(WM_SETREDRAW, FALSE);
    TreeView_DeleteAllItems(Handle());
    m_nodes.clear();
    InsertNodes(TVI_ROOT, topCells);
    // Expanding waits until the whole tree is in place, since an item without children cannot be
    // expanded.
    for (const Node& node : m_nodes)
    {
        if (!collapsed.contains(node.Cell.Get()))
            TreeView_Expand(Handle(), node.Item, TVE_EXPAND);
    }
    Send(WM_SETREDRAW, TRUE);
    Invalidate();
}

void TitleTreeView::InsertNodes(HTREEITEM parent, const TitleCellList& cells)
{
    for (CDSColumnTitleCell* cell : cells)
    {
        std::wstring label = cell->GetDisplayName();
        TVINSERTSTRUCTW insert{.hParent = parent, .hInsertAfter = TVI_LAST};
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.pszText = label.data();
        // The index follows the order of kNodeImages: 0 for a group, 1 for a column.
        insert.item.iImage = insert.item.iSelectedImage = cell->IsGroupCell() ? 0 : 1;
        const HTREEITEM item = TreeView_InsertItem(Handle(), &insert);
        m_nodes.push_back({cell, item});
        InsertNodes(item, cell->Children);
    }
}

void TitleTreeView::RefreshLabels() const
{
    for (const Node& node : m_nodes)
    {
        if (!node.Cell)
            continue;
        std::wstring label = node.Cell->GetDisplayName();
        TVITEMW item{.mask = TVIF_TEXT, .hItem = node.Item, .pszText = label.data()};
        TreeView_SetItem(Handle(), &item);
    }
}

CDSColumnTitleCell* TitleTreeView::CellOf(HTREEITEM item) const
{
    const auto node = std::ranges::find(m_nodes, item, &Node::Item);
    return node == m_nodes.end() ? nullptr : node->Cell.Get();
}

void TitleTreeView::SelectCell(const CDSColumnTitleCell& cell) const
{
    const auto node = std::ranges::find(m_nodes, &cell, [](const Node& candidate) { return candidate.Cell.Get(); });
    if (node == m_nodes.end())
        return;
    const HTREEITEM item = node->Item;
    TreeView_EnsureVisible(Handle(), item);
    TreeView_SelectItem(Handle(), item);
}

MessageResult TitleTreeView::OnMessage(const Message& message)
{
    if (!m_dragged)
        return {};
    const POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    switch (message.Id)
    {
    case WM_MOUSEMOVE: TrackDrag(point); return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: Drop(point); return {};
    case WM_CAPTURECHANGED: StopDrag(); return {};
    default: return {};
    }
}

void TitleTreeView::BeginDrag(HTREEITEM item, POINT point)
{
    SetCapture(Handle());
    m_dragged = item;
    m_dragImage.reset(TreeView_CreateDragImage(Handle(), item));
    ImageList_BeginDrag(m_dragImage.get(), 0, 0, 0);
    const POINT start = ToWindow(point);
    ImageList_DragEnter(Handle(), start.x, start.y);
}

// A drag image is placed from the corner of the window, not of its client area.
POINT TitleTreeView::ToWindow(POINT point) const
{
    const POINT onScreen = ToScreen(point);
    const RECT window = ScreenRect();
    return {onScreen.x - window.left, onScreen.y - window.top};
}

TVHITTESTINFO TitleTreeView::HitTest(POINT point) const
{
    TVHITTESTINFO hit{.pt = point};
    Send(TVM_HITTEST, 0, &hit);
    return hit;
}

// Above the items means first at the top level, below them last there. The indent or button of a
// node means behind it, under the same parent; the label of a group means last within it. With
// group G holding A and B, the label of G gives {G, B}, and its button gives {parent of G, G}. The
// label of a column gives no place.
std::optional<TitlePlace> TitleTreeView::PlaceAt(const TVHITTESTINFO& hit) const
{
    const CDSColumnTitleCell* const dragged = CellOf(m_dragged);
    if (!dragged)
        return std::nullopt;
    if (hit.flags & TVHT_ABOVE)
        return TitlePlace{};
    if (hit.flags & (TVHT_NOWHERE | TVHT_BELOW))
        return TitlePlace{.After = LastOf(dragged->Title().TopCells)};

    CDSColumnTitleCell* const target = CellOf(hit.hItem);
    // A cell dropped into its own subtree would become its own ancestor.
    if (!target || target->IsWithin(*dragged))
        return std::nullopt;
    if (hit.flags & (TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON))
        return TitlePlace{target->ParentCell, target};
    if (hit.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT) && target->IsGroupCell())
        return TitlePlace{target, LastOf(target->Children)};
    return std::nullopt;
}

void TitleTreeView::TrackDrag(POINT point) const
{
    const POINT position = ToWindow(point);
    ImageList_DragMove(position.x, position.y);

    const TVHITTESTINFO hit = HitTest(point);
    SetCursor(LoadCursorW(nullptr, PlaceAt(hit) ? IDC_ARROW : IDC_NO));
    if (hit.hItem != TreeView_GetDropHilight(Handle()))
    {
        // The drag image is hidden while the tree repaints, and UpdateWindow forces that paint at
        // once; otherwise the image would leave traces on the nodes.
        ImageList_DragShowNolock(FALSE);
        TreeView_SelectDropTarget(Handle(), hit.hItem);
        UpdateWindow(Handle());
        ImageList_DragShowNolock(TRUE);
    }
}

void TitleTreeView::Drop(POINT point)
{
    // The place and the cell are read first, because StopDrag clears m_dragged. StopDrag comes
    // before ReleaseCapture, which sends WM_CAPTURECHANGED: with m_dragged already null, OnMessage
    // ignores it and the drag is not ended twice. A place is only found when the dragged cell
    // still exists, so the cell is not null where the handler is called.
    const std::optional<TitlePlace> place = PlaceAt(HitTest(point));
    CDSColumnTitleCell* const cell = CellOf(m_dragged);
    StopDrag();
    ReleaseCapture();
    if (place)
        m_onDrop(*cell, *place);
    else
        MessageBeep(MB_OK);
}

// Also runs when another window takes the capture, which ends the drag without a drop. The image
// list is freed only after ImageList_EndDrag.
void TitleTreeView::StopDrag()
{
    m_dragged = nullptr;
    ImageList_DragLeave(Handle());
    ImageList_EndDrag();
    m_dragImage.reset();
    TreeView_SelectDropTarget(Handle(), nullptr);
}
}
