// A tree view whose items stand for objects of the design.
#pragma once

#include <unordered_map>

#include "model/core/DSObject.h"
#include "platform/Handles.h"
#include "platform/window/WindowRef.h"

namespace QVDesign
{
// An item may outlive its object, and then stands for none.
class ObjectTree : public WindowRef
{
public:
    ObjectTree();

    // Creates it hidden. The window goes with its parent, before this object does.
    void Create(HWND parent);

    // Replaces all items.
    void Fill(CDSReport* report);
    // Replaces the items below that of the object.
    void RefillChildren(CDSObject& owner);
    // Shows the present name and picture of the object.
    void RefreshItem(const CDSObject& object);
    // For TVN_DELETEITEM.
    void OnItemDeleted(HTREEITEM item);

    // Each of these answers null when there is none.
    HTREEITEM FindItem(const CDSObject* object) const;
    CDSObject* ObjectOf(HTREEITEM item) const;
    HTREEITEM SelectedItem() const { return Related(TVGN_CARET); }
    HTREEITEM ItemAt(POINT point) const;

    void SelectItem(HTREEITEM item) const { Send(TVM_SELECTITEM, TVGN_CARET, item); }
    void Expand(HTREEITEM item) const { Send(TVM_EXPAND, TVE_EXPAND, item); }

private:
    struct Node
    {
        ObjectRef<CDSObject> Object;
        const CDSObject* Key; // In m_items. It is never followed.
        std::wstring Text;
        int Image;
    };

    HTREEITEM Related(UINT relation, HTREEITEM item = nullptr) const;
    void AddObjectItem(CDSObject& object, HTREEITEM parent);
    void AddChildItems(CDSObject& object, HTREEITEM item);

    UniqueImageList m_images;
    std::unordered_map<HTREEITEM, Node> m_nodes;
    std::unordered_map<const CDSObject*, HTREEITEM> m_items;
};
}
