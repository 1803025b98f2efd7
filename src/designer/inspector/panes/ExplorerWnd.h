// The object explorer: the design as a tree, in which objects are selected and from which data is dragged.
#pragma once

#include <memory>
#include <unordered_map>

#include "model/core/DSObject.h"
#include "model/core/Observer.h"
#include "platform/Handles.h"
#include "platform/window/Subclass.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
class CDesignerWnd;
class ObjectTree;

// A change to a list of objects is noted, and the tree is refilled once when the operation is over.
// Giving this window the focus gives it to the tree.
class CExplorerWnd final : public CQVWindowBase, public CObserverBase
{
public:
    explicit CExplorerWnd(CDesignerWnd& designer);
    ~CExplorerWnd() override;

    void Create(HWND parent);

    // Moves the tree's selection to the first selected object.
    void FollowSelection();
    // The object of the tree's selected item, which may be a folder; null when there is none.
    CDSObject* GetSelectedObject();
    // The tree, brought up to date.
    ObjectTree& Tree();

private:
    MessageResult OnMessage(const Message& message) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;

    void OnSelectionChanged() override;
    void OnObjectsModified() override;
    void OnReportReloaded() override;
    void OnObjectListChanged() override;
    void OnObjectRenamed() override;
    void ScheduleUpdate();
    void Update();
    void SelectItemOf(const CDSObject* object) const;

    MessageResult OnTreeNotification(NMHDR& header);
    MessageResult OnTreeMessage(const Message& message);
    MessageResult OnTreeInput(const Message& message);
    void OnRightClick(POINT point);
    void ShowHoverCursor(POINT point) const;
    void SelectObjectOfSelectedItem();

    void BeginDrag(HTREEITEM item);
    void ContinueDrag(POINT screenPoint);
    void Drop(POINT screenPoint);
    void EndDrag();

    CDesignerWnd& m_designer;
    std::unique_ptr<ObjectTree> m_tree;
    Subclass m_treeInput;

    bool m_updateScheduled = false;
    bool m_updating = false;
    bool m_holdsItems = false;
    bool m_treeStale = true;
    bool m_selectionStale = false;
    std::unordered_map<const CDSObject*, ObjectRef<CDSObject>> m_staleLists; // The owners of changed lists.
    bool m_selectingFromTree = false;

    bool m_dragging = false;
    bool m_dropPossible = false;
    ObjectRef<CDSObject> m_dragged;
    UniqueImageList m_dragImage;
};
}
