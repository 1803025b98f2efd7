// A tree view whose items stand for objects of the design.
#pragma once

#include <unordered_map>

#include "model/core/DSObject.h"
#include "platform/Handles.h"
#include "platform/window/WindowRef.h"

namespace QVDesign
{
// An item may outlive its object, and then stands for none. The items below one that is collapsed are made when it is
// first expanded, so that an object of many children costs nothing until they are shown.
class ObjectTree : public WindowRef
{
public:
    ObjectTree();

    // Creates it hidden. The window goes with its parent, before this object does.
    void Create(HWND parent);

    // Replaces all items.
    void Fill(CDSReport* report);
    // Replaces the items below that of the object; below one that is collapsed, they wait until it is expanded.
    void RefillChildren(CDSObject& owner);
    // For TVN_ITEMEXPANDING: makes the items below the item, unless they are there.
    void FillChildren(HTREEITEM item);
    // Shows the present name and picture of the object.
    void RefreshItem(const CDSObject& object);
    // For TVN_DELETEITEM.
    void OnItemDeleted(HTREEITEM item);

    // Each of these answers null when there is none. FindItem answers only an item that has been made; ItemOf makes
    // the items on the way to the object's.
    HTREEITEM FindItem(const CDSObject* object) const;
    HTREEITEM ItemOf(const CDSObject& object);
    CDSObject* ObjectOf(HTREEITEM item) const;
    HTREEITEM SelectedItem() const { return Related(TVGN_CARET); }
    HTREEITEM ItemAt(POINT point) const;

    void SelectItem(HTREEITEM item) const { Send(TVM_SELECTITEM, TVGN_CARET, item); }
    void Expand(HTREEITEM item);

private:
    struct Node
    {
        ObjectRef<CDSObject> Object;
        const CDSObject* Key; // In m_items. It is never followed.
        std::wstring Text;
        int Image;
        bool ChildrenWait = false; // the object has children whose items are not made yet
    };

    HTREEITEM Related(UINT relation, HTREEITEM item = nullptr) const;
    void AddObjectItem(CDSObject& object, HTREEITEM parent);
    void AddChildItems(CDSObject& object, HTREEITEM item);
    void ShowWhetherItHasChildren(HTREEITEM item, bool hasChildren) const;
    // The objects from one below `from` down to `target`, through the children that the explorer lists.
    static bool FindWay(CDSObject& from, const CDSObject& target, ObjectList& way);

    UniqueImageList m_images;
    std::unordered_map<HTREEITEM, Node> m_nodes;
    std::unordered_map<const CDSObject*, HTREEITEM> m_items;
};
}
