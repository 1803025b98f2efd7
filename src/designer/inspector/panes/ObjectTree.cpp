// The items of the explorer's tree and their pictures.
#include "designer/inspector/panes/ObjectTree.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "model/core/ExplorerImages.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "support/draw/ResourceImages.h"
#include "support/draw/UiGlobals.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// In the order of the objects' image indexes: those before the control types', a picture for each control type from
// its row, and those after.
// clang-format off
constexpr int kImagesBeforeControls[] = {
    IDB_NODE_REPORT, IDB_NODE_REPORT_HEADER, IDB_NODE_REPORT_FOOTER, IDB_NODE_PAGE_HEADER, IDB_NODE_PAGE_FOOTER,
    IDB_NODE_FLOAT_CONTROLS,
    IDB_NODE_DETAIL_GRID, IDB_NODE_COLUMN_TITLE, IDB_NODE_COLUMN_CONTENT, IDB_NODE_TITLE_CELL, IDB_NODE_CONTENT_CELL,
    IDB_NODE_RECORDSET, IDB_NODE_COLUMN, IDB_NODE_GROUP, IDB_NODE_GROUP_HEADER, IDB_NODE_GROUP_FOOTER,
    IDB_NODE_CROSS_TAB,
};
// These follow the picture of the last control type without a gap, so their order here is their
// order as image indexes. The folder stands three times because three indexes share one picture.
constexpr int kImagesAfterControls[] = {
    IDB_NODE_STRING, IDB_NODE_INTEGER, IDB_NODE_FLOAT, IDB_NODE_CURRENCY, IDB_NODE_BOOLEAN, IDB_NODE_DATE_TIME,
    IDB_NODE_BINARY,
    IDB_NODE_FREE_GRID_COLUMN, IDB_NODE_FREE_GRID_ROW, IDB_NODE_FREE_GRID_CELL,
    IDB_NODE_CHART_AXIS, IDB_NODE_CHART_SERIES,
    IDB_NODE_FOLDER, IDB_NODE_FOLDER, IDB_NODE_FOLDER,
};
// clang-format on

constexpr auto kImages = [] {
    std::array<int, std::size(kImagesBeforeControls) + std::size(kControlKinds) + std::size(kImagesAfterControls)>
        images{};
    std::ranges::copy(kImagesBeforeControls, images.begin());
    // Each picture goes to the index of its own type, so the rows of kControlKinds may stand in
    // another order than the types.
    for (const ControlKind& kind : kControlKinds)
        images[ExplorerImage::OfControl(kind.Type)] = kind.ExplorerPicture;
    std::ranges::copy(kImagesAfterControls, images.begin() + ExplorerImage::OfControl(kLastControlType) + 1);
    return images;
}();
// Adding a picture or a control type without the matching index stops the build here. Only the
// start of the controls and the total are compared, so two pictures swapped within a table go
// unnoticed.
static_assert(std::size(kImagesBeforeControls) == ExplorerImage::OfControl(kFirstControlType) &&
                  std::size(kImages) == ExplorerImage::Groups + 1,
              "the pictures stand at the indexes of ExplorerImages.h");

// The result has to be kept in a named variable: drawing resumes as soon as it is destroyed. The
// capture is a copy of the window reference, not of the tree's maps.
auto SuspendRedraw(WindowRef tree)
{
    tree.Send(WM_SETREDRAW, FALSE);
    return ScopeExit([tree] {
        tree.Send(WM_SETREDRAW, TRUE);
        tree.Invalidate();
    });
}
}

// The list is built in the order of kImages, so an object's GetImageIndex can be given to the tree
// view as it is.
ObjectTree::ObjectTree() : m_images(LoadImageList(kImages)) {}

void ObjectTree::Create(HWND parent)
{
    // Registers the tree view's window class, without which the creation below fails.
    InitCommonControls();
    SetHandle(CreateWindowExW(0, WC_TREEVIEWW, nullptr, WS_CHILD | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0,
                              0, 0, 0, parent, nullptr, ThisModule(), nullptr));
    SetFont(GetInterfaceFont());
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, m_images.get());
}

void ObjectTree::Fill(CDSReport* report)
{
    const auto redraw = SuspendRedraw(*this);
    // With a selection left in place, the tree view would hand it on from item to item during the
    // deletion and report each step.
    SelectItem(nullptr);
    // The maps are not cleared here. They empty as the tree view reports each deleted item and
    // OnItemDeleted takes it out.
    Send(TVM_DELETEITEM, 0, TVI_ROOT);
    if (report)
        AddObjectItem(*report, TVI_ROOT);
}

// The children are deleted and, if the item was open, made again at once; otherwise only the mark
// that they wait is set. Expansion and selection are noted first, because both are lost with the
// items.
void ObjectTree::RefillChildren(CDSObject& owner)
{
    const HTREEITEM item = FindItem(&owner);
    // An owner without an item needs nothing: its children are read when its own item is made and
    // expanded.
    if (!item)
        return;
    const bool expanded = (Send(TVM_GETITEMSTATE, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    // Kept as the object and not as the item, whose handle may be gone after the refill. The
    // reference turns null if the object itself is destroyed.
    const ObjectRef<CDSObject> selected = ObjectOf(SelectedItem());
    {
        const auto redraw = SuspendRedraw(*this);
        // Otherwise the selection would pass through all the items that are deleted.
        if (!selected || selected->IsDescendantOf(owner))
            SelectItem(nullptr);
        // The first child is asked for afresh each time, since a deleted item cannot lead to its
        // sibling.
        while (const HTREEITEM child = Related(TVGN_CHILD, item))
            Send(TVM_DELETEITEM, 0, child);
        ObjectList children;
        owner.AddChildrenToExplorer(children);
        m_nodes.at(item).ChildrenWait = !children.empty();
        ShowWhetherItHasChildren(item, !children.empty());
        // The next expansion asks for the children again.
        const TVITEMW once{.mask = TVIF_HANDLE | TVIF_STATE, .hItem = item, .state = 0, .stateMask = TVIS_EXPANDEDONCE};
        Send(TVM_SETITEMW, 0, &once);
        // Expand goes through FillChildren, which finds the mark set above and makes the new
        // items.
        if (expanded)
            Expand(item);
    }
    // ItemOf may have to make items on the way down again. A selected object that the explorer no
    // longer lists has no successor, and the selection stays empty.
    if (const HTREEITEM successor = selected ? ItemOf(*selected) : nullptr; successor && successor != SelectedItem())
        SelectItem(successor);
}

void ObjectTree::FillChildren(HTREEITEM item)
{
    const auto node = m_nodes.find(item);
    // The mark is cleared in the same step that reads it, so a second request for the same item
    // adds nothing. This matters when Expand has filled the item and the tree view then asks as
    // well.
    if (node == m_nodes.end() || !std::exchange(node->second.ChildrenWait, false) || !node->second.Object)
        return;
    const auto redraw = SuspendRedraw(*this);
    // The object is taken from the node before the call begins. The items added there can rehash
    // m_nodes, after which `node` must not be used.
    AddChildItems(*node->second.Object, item);
}

void ObjectTree::Expand(HTREEITEM item)
{
    // A tree view asks for an item's children only the first time that a program expands it.
    FillChildren(item);
    Send(TVM_EXPAND, TVE_EXPAND, item);
}

// Inserts in front of its siblings, so a caller with children A, B, C has to add C, B, A. The
// report and a detail grid get their children at once and open; for other objects only the button
// is shown and the children wait.
void ObjectTree::AddObjectItem(CDSObject& object, HTREEITEM parent)
{
    ObjectList children;
    object.AddChildrenToExplorer(children);
    const bool expands = object.GetClassId() == ClassId::Report || object.GetClassId() == ClassId::DetailGrid;
    // The node owns the text that the insertion points to, so it must live until the item is
    // inserted. The object is noted twice: as a reference that can turn null, and as a plain
    // address to find the entry in m_items later.
    Node node{&object, &object, object.GetDisplayName(), object.GetImageIndex(), !children.empty() && !expands};
    TVINSERTSTRUCTW insertion{.hParent = parent, .hInsertAfter = TVI_FIRST};
    insertion.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN,
                      .pszText = node.Text.data(),
                      .iImage = node.Image,
                      .iSelectedImage = node.Image,
                      .cChildren = children.empty() ? 0 : 1};
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
    // A failed insertion leaves no trace in the maps, and the children are skipped with their
    // parent.
    if (!item)
        return;
    m_nodes[item] = std::move(node);
    // Replaces an entry that a destroyed object left at the same address. OnItemDeleted takes care
    // not to remove the new one when the old item goes.
    m_items[&object] = item;

    if (!expands)
        return;
    for (CDSObject* child : children | std::views::reverse)
        AddObjectItem(*child, item);
    // Comes after the children, because a tree view does not open an item that has none.
    // ChildrenWait is false here, so nothing is filled twice.
    Expand(item);
}

// From the last to the first, because a tree view walks all the siblings to append an item.
void ObjectTree::AddChildItems(CDSObject& object, HTREEITEM item)
{
    ObjectList children;
    object.AddChildrenToExplorer(children);
    // The children were last asked for when the item was made and may have changed since, so the
    // button is set again from the present list.
    ShowWhetherItHasChildren(item, !children.empty());
    for (CDSObject* child : children | std::views::reverse)
        AddObjectItem(*child, item);
}

void ObjectTree::ShowWhetherItHasChildren(HTREEITEM item, bool hasChildren) const
{
    // The count is given outright since the child items may not exist yet, and the tree view draws
    // the button from it.
    const TVITEMW change{.mask = TVIF_HANDLE | TVIF_CHILDREN, .hItem = item, .cChildren = hasChildren ? 1 : 0};
    Send(TVM_SETITEMW, 0, &change);
}

// Say a group's item waits, and the target is a label in the group's header. FindWay gives
// {header, label}; filling the group makes the header's item, and filling the header makes the
// label's. Other branches stay unmade.
HTREEITEM ObjectTree::ItemOf(const CDSObject& object)
{
    if (const HTREEITEM item = FindItem(&object))
        return item;
    // Below an item whose children wait: the way down is looked for among the objects, and only its items are made.
    ObjectList way;
    HTREEITEM from = nullptr;
    for (const auto& [item, node] : m_nodes)
    {
        if (node.ChildrenWait && node.Object && FindWay(*node.Object, object, way))
        {
            from = item;
            // The search ends before anything is filled, because FillChildren inserts into
            // m_nodes, which this loop walks.
            break;
        }
    }
    // With no way found the list is empty and `from` is still null, which is then the answer.
    for (const CDSObject* step : way)
    {
        FillChildren(from);
        from = FindItem(step);
        if (!from)
            return nullptr;
    }
    return from;
}

// Searches depth first. `way` serves as the stack: a child is pushed before its branch is searched
// and popped when that fails, so a false answer leaves the list as it came. `from` itself is not
// compared with the target.
bool ObjectTree::FindWay(CDSObject& from, const CDSObject& target, ObjectList& way)
{
    ObjectList children;
    from.AddChildrenToExplorer(children);
    for (CDSObject* child : children)
    {
        way.push_back(child);
        if (child == &target || FindWay(*child, target, way))
            return true;
        way.pop_back();
    }
    return false;
}

void ObjectTree::RefreshItem(const CDSObject& object)
{
    const HTREEITEM item = FindItem(&object);
    if (!item)
        return;
    Node& node = m_nodes.at(item);
    std::wstring text = object.GetDisplayName();
    // Compared with what the node remembers, so a refresh that changes nothing sends nothing to
    // the tree view. An object without an item is skipped above, since its name is read when the
    // item is made.
    if (text == node.Text && object.GetImageIndex() == node.Image)
        return;
    node.Text = std::move(text);
    node.Image = object.GetImageIndex();
    const TVITEMW change{.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                         .hItem = item,
                         .pszText = node.Text.data(),
                         .iImage = node.Image,
                         .iSelectedImage = node.Image};
    Send(TVM_SETITEMW, 0, &change);
}

void ObjectTree::OnItemDeleted(HTREEITEM item)
{
    // Takes the node out of the map but keeps it in hand, so its key can still be looked up in
    // m_items.
    const auto node = m_nodes.extract(item);
    if (!node)
        return;
    // A new object at the same address may have an item already.
    if (const auto entry = m_items.find(node.mapped().Key); entry != m_items.end() && entry->second == item)
        m_items.erase(entry);
}

HTREEITEM ObjectTree::FindItem(const CDSObject* object) const
{
    const auto entry = m_items.find(object);
    // The address may belong to a destroyed object whose item still stands. Such an entry counts
    // as none, even if a new object now lives there.
    return entry != m_items.end() && ObjectOf(entry->second) ? entry->second : nullptr;
}

CDSObject* ObjectTree::ObjectOf(HTREEITEM item) const
{
    const auto node = m_nodes.find(item);
    // A null or unknown item ends here as well, so callers may pass on the result of SelectedItem
    // or ItemAt unchecked.
    return node == m_nodes.end() ? nullptr : node->second.Object.Get();
}

HTREEITEM ObjectTree::ItemAt(POINT point) const
{
    TVHITTESTINFO hit{.pt = point};
    // The point is in client coordinates. The flags of the hit are not looked at, so a point
    // beside the label on an item's row finds the item too.
    return reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, &hit));
}

HTREEITEM ObjectTree::Related(UINT relation, HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}
}
