// A list of a collection's items beside an inspector for those that are selected.
#include "designer/inspector/property/CollectionDialog.h"

#include "designer/inspector/editors/ColorSwatch.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/properties/PropertyKinds.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "resources/dialogs/Inspector.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"

namespace QVProperty
{
namespace
{
// Added to the height of a text line for each row of the list: a line of 16 gives a row of 20.
constexpr int kItemPadding = 4;
// The dialog's own numbers lie below WM_APP.
constexpr UINT kMessageRefill = WM_APP + 1;

// Item i of the list box stands for m_items[i], and m_selected holds the indexes that the
// inspector shows. Changes by the buttons go through ChangeCollection: store the open edit,
// change, then FillList and SelectItems, which also brings the inspector into step. A reload from
// elsewhere posts a message that leads to the same two calls. FillList leaves m_selected as it
// was, so SelectItems has to follow it.
class CCollPropInspectorDlg final : public CQVDialog, public CObserverBase
{
public:
    // The owner's path and class are taken now, while it surely exists, because FollowOwner needs
    // them once it is gone.
    CCollPropInspectorDlg(const CCollectionProperty& collection, CDSObject& owner)
        : CQVDialog(IDD_COLLECTION),
          m_collection(collection),
          m_designer(DesignerWindowOf(owner)),
          m_owner(&owner),
          m_ownerPath(owner.GetPath()),
          m_ownerClass(owner.GetClassId()),
          m_inspector(m_designer)
    {
    }

private:
    ListBoxRef Items() const { return List(IDC_COLLECTION_ITEMS); }

    void OnInitDialog() override
    {
        SetText(m_collection.GetDisplayName() + L" - " + m_owner->GetFullName());
        SetLabels({{IDC_COLLECTION_ITEMS_LABEL, IDS_ITEMS_LABEL},
                   {IDC_COLLECTION_PROPERTIES_LABEL, IDS_PROPERTIES_LABEL},
                   {IDC_ITEM_UP, IDS_MOVE_UP},
                   {IDC_ITEM_DOWN, IDS_MOVE_DOWN},
                   {IDC_COLLECTION_ADD, IDS_ADD},
                   {IDC_COLLECTION_REMOVE, IDS_REMOVE},
                   {IDOK, IDS_CLOSE}});
        // Must come before Create, which builds the parts by these options. The dialog has its own
        // list, so the pane needs no picker.
        m_inspector.SetPaneOptions(false, false, true);
        m_inspector.Create(Handle(), true);
        LayOutItems();

        OnCommand(IDC_COLLECTION_ITEMS, LBN_SELCHANGE, [this] { OnItemsSelected(); });
        OnClick(IDC_COLLECTION_ADD, [this] { AddItem(); });
        OnClick(IDC_COLLECTION_REMOVE, [this] { RemoveItems(); });
        OnClick(IDC_ITEM_UP, [this] { MoveItem(-1); });
        OnClick(IDC_ITEM_DOWN, [this] { MoveItem(1); });

        // The list is filled and its first item selected before the dialog starts to observe, so
        // no broadcast meets it half made.
        FillList();
        SelectItems({0});
        m_designer.Design().AddObserver(*this, kEventObjectRenamed | kEventReportReloaded);
    }

    // The list takes the room of the buttons that the collection does not offer.
    void LayOutItems()
    {
        const RECT add = Item(IDC_COLLECTION_ADD).Bounds();
        RECT list = Items().Bounds();
        // Only when both buttons are missing is their row free; with one of them left the list
        // keeps its height.
        if (!m_collection.Add && !m_collection.Remove)
            list.bottom = add.bottom;
        if (!m_collection.Move)
            list.right = Item(IDC_ITEM_UP).Bounds().right;
        Items().SetBounds(list);
        Items().Send(LB_SETITEMHEIGHT, 0, MeasureLine(Font(), L"ABC").cy + kItemPadding);
        // A collection leaves a function null when it does not offer the change. The button is
        // then hidden, and its handler cannot be reached by a click.
        ShowItem(IDC_COLLECTION_ADD, m_collection.Add != nullptr);
        ShowItem(IDC_COLLECTION_REMOVE, m_collection.Remove != nullptr);
        ShowItem(IDC_ITEM_UP, m_collection.Move != nullptr);
        ShowItem(IDC_ITEM_DOWN, m_collection.Move != nullptr);

        AnchorItems({IDC_COLLECTION_ITEMS}, Anchors::Left);
        AnchorItems({IDC_COLLECTION_ADD, IDC_COLLECTION_REMOVE}, Anchors::BottomLeft);
        AnchorItems({IDC_COLLECTION_RULE}, Anchors::Bottom);
        AnchorItems({IDOK}, Anchors::BottomRight);
    }

    void OnSize(int, int) override
    {
        // The inspector is no item of the dialog template, so its bounds are taken from its
        // neighbours at each change of size. The Add button gives the lower edge even when it is
        // hidden.
        m_inspector.SetBounds({Item(IDC_COLLECTION_PROPERTIES_LABEL).Bounds().left, Items().Bounds().top,
                               Item(IDOK).Bounds().right, Item(IDC_COLLECTION_ADD).Bounds().bottom});
    }

    void OnOk() override { Close(IDOK); }
    void OnCancel() override { Close(IDCANCEL); }

    void Close(int result)
    {
        // Closing and cancelling both store the open edit, and a refused value keeps the dialog
        // open.
        if (m_inspector.CommitPendingEdit())
            End(result);
    }

    void OnDestroy() override { m_designer.Design().RemoveObserver(*this); }

    // An edit is stored when the user turns to another window. The system would also give the focus back to an
    // editor that is gone by then.
    MessageResult OnMessage(const Message& message) override
    {
        if (message.Id == kMessageRefill)
        {
            Refill();
            return TRUE;
        }
        // Moves the focus from the editor to the pane itself while the dialog loses activation.
        // When the focus is elsewhere in the dialog nothing needs to be moved.
        if (message.Id == WM_ACTIVATE && LOWORD(message.WParam) == WA_INACTIVE && m_inspector.ContainsFocus())
            m_inspector.Focus();
        if (message.Id != WM_DRAWITEM || message.WParam != IDC_COLLECTION_ITEMS)
            return {};
        DrawItem(message.As<DRAWITEMSTRUCT>());
        return TRUE;
    }

    void DrawItem(const DRAWITEMSTRUCT& item) const
    {
        const auto index = static_cast<int>(item.itemID);
        // An empty list box asks for item -1 when it only wants its focus drawn.
        if (index < 0)
            return;
        // Puts back the text colour and background mode that are changed below.
        const SaveDCScope state(item.hDC);
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        const RECT& area = item.rcItem;
        FillRect(item.hDC, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

        const std::wstring number = std::to_wstring(index + 1);
        // The number stands in a raised square as wide as the row is high, and the name takes the
        // rest of the row.
        RECT square = RectAt(area.left, area.top, RectHeight(area), RectHeight(area));
        DrawEdge(item.hDC, &square, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(item.hDC, number.c_str(), -1, &square, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

        const std::wstring name = Items().ItemText(index);
        // An item without a name shows its number here too, so the third one reads 3 in both
        // places.
        DrawCellText(item.hDC, {square.right, area.top, area.right, area.bottom}, name.empty() ? number : name,
                     selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }

    // The owner in a tree that was rebuilt is the object at its place, if that is of its class.
    void FollowOwner()
    {
        // A living owner is kept, and without a report there is nowhere to look.
        if (m_owner || !m_designer.Report())
            return;
        CDSObject* const successor = m_designer.Report()->ResolveObjectPath(m_ownerPath);
        if (successor && successor->GetClassId() == m_ownerClass)
            m_owner = successor;
    }

    // The list changes only once its new items are ready, so that memory that runs out leaves it as it was.
    void FillList()
    {
        FollowOwner();
        const ObjectList objects = m_owner ? m_collection.Items(*m_owner) : ObjectList();
        ObjectRefs items(objects.begin(), objects.end());
        std::vector<std::wstring> names;
        names.reserve(objects.size());
        for (const CDSObject* object : objects)
            names.push_back(object->GetName());
        // The swap cannot fail, and the names are already built. From here on the list box is
        // brought into step with m_items.
        m_items.swap(items);
        const LRESULT topItem = Items().Send(LB_GETTOPINDEX);
        Items().Clear();
        for (const std::wstring& name : names)
            Items().Send(LB_ADDSTRING, 0, name.c_str());
        // Clearing the list scrolled it to the top, so the old position is put back.
        Items().Send(LB_SETTOPINDEX, topItem);
    }

    // An index past the end stands for the last item.
    void SelectItems(const std::vector<int>& indexes)
    {
        Items().SetSelected(ListBoxRef::kNone, false);
        // INT_MAX in a list of three selects index 2. An empty list must be left out, since the
        // bound would be -1, which a list box takes to mean all items.
        for (const int index : m_items.empty() ? std::vector<int>() : indexes)
            Items().SetSelected(std::min(index, Items().Count() - 1), true);
        // A list box sends no LBN_SELCHANGE for a selection made by program, so the inspector has
        // to be told here.
        SyncInspector();
    }

    ObjectRefs SelectedObjects() const
    {
        ObjectRefs objects;
        // The indexes must fit the present m_items. An object may be gone by now, and its
        // reference is then null.
        for (const int index : m_selected)
            objects.push_back(m_items[index]);
        return objects;
    }

    void SyncInspector()
    {
        m_selected = Items().SelectedItems();
        // Moving needs exactly one selected item as well as a collection that offers it.
        EnableItems({IDC_ITEM_UP, IDC_ITEM_DOWN}, m_selected.size() == 1 && m_collection.Move);
        m_inspector.SetObjects(LiveObjects(SelectedObjects()));
    }

    void OnItemsSelected()
    {
        const std::vector<int> previous = m_selected;
        // Both selections are copied before the commit, which may change the list. If the edit is
        // refused, the previous items are selected again and the inspector stays with the value to
        // correct.
        const std::vector<int> wanted = Items().SelectedItems();
        SelectItems(m_inspector.CommitPendingEdit() ? wanted : previous);
    }

    // `change` answers the item to select. The list is read back afterwards, since a change may have been refused.
    void ChangeCollection(const std::function<int()>& change)
    {
        // The owner is looked at after the commit, because storing a value can destroy it.
        if (!m_inspector.CommitPendingEdit() || !m_owner)
            return;
        // This item stays selected if the change throws, since the refill below runs then as well.
        int index = m_selected.empty() ? 0 : m_selected.front();
        // Declared first and therefore run last: the undo step is closed and m_changing is
        // restored before the list is read back.
        const ScopeExit refill([&] {
            FillList();
            SelectItems({index});
        });
        // Keeps a reload caused by the change from posting a refill, which the end of this method
        // does anyway.
        const ScopedValue changing(m_changing, true);
        // What the change does, such as removing several items, becomes a single step to undo.
        const UndoGroup step(m_designer.Design().History());
        index = change();
    }

    void AddItem()
    {
        ChangeCollection([this] {
            const int current = m_selected.empty() ? 0 : m_selected.front();
            // After an addition the last item is selected, by an index past the end. If nothing
            // was added the current one stays.
            return m_collection.Add(*m_owner) ? INT_MAX : current;
        });
    }

    void RemoveItems()
    {
        if (m_selected.empty())
            return;
        ChangeCollection([this] {
            // The item after the last selected one moves here. With 2, 3 and 5 removed out of 0 to
            // 6, the place is 5 - 3 + 1 = 3, where the old item 6 now stands.
            const int place = m_selected.back() - static_cast<int>(m_selected.size()) + 1;
            // The inspector lets go of the items before they are removed.
            m_inspector.SetObjects({});
            for (const ObjectRef<CDSObject>& item : SelectedObjects())
            {
                // Checked anew for each item, since removing one may destroy another or the owner.
                if (item && m_owner)
                    m_collection.Remove(*m_owner, *item);
            }
            return place;
        });
    }

    void MoveItem(int step)
    {
        if (m_selected.size() != 1)
            return;
        const int from = m_selected.front();
        const int to = from + step;
        // The first item cannot go up nor the last one down. Without this check an index outside
        // the list would reach the collection.
        if (to < 0 || to >= Items().Count())
            return;
        ChangeCollection([&] {
            // The commit in ChangeCollection comes first and may have destroyed the item.
            if (CDSObject* const item = m_items[from].Get())
                m_collection.Move(*item, to);
            return to;
        });
    }

    void OnObjectRenamed() override
    {
        const CDSObject* const subject = m_designer.Design().EventSubject();
        const auto found = std::ranges::find(m_items, subject, &ObjectRef<CDSObject>::Get);
        // A null subject has to be ruled out as well, because the search would match it with the
        // reference of a destroyed object.
        if (!subject || found == m_items.end())
            return;
        const auto index = static_cast<int>(found - m_items.begin());
        const bool selected = Items().Send(LB_GETSEL, index) > 0;
        // A list box cannot change the text of an item, so it is removed and inserted at the same
        // index. m_items keeps its order, and the selection is carried over by hand.
        Items().Remove(index);
        Items().SetSelected(Items().Insert(index, subject->GetName()), selected);
    }

    // A property of an item can have the whole tree rebuilt. The list is filled again once the broadcast is over, as
    // the panes do, so that telling the dialog takes no memory that could run out while the others are told.
    void OnReportReloaded() override
    {
        // One refill is enough for several reloads. The flag is set only if the message was really
        // posted.
        if (!m_changing && !m_refillScheduled)
            m_refillScheduled = PostMessageW(Handle(), kMessageRefill, 0, 0);
    }

    void Refill()
    {
        m_refillScheduled = false;
        // A change can begin between the post and this message. It fills the list itself when it
        // ends.
        if (m_changing)
            return;
        FillList();
        // Passed as a copy because SelectItems rewrites m_selected. Indexes that the new list no
        // longer has fall on its last item.
        SelectItems(std::vector(m_selected));
    }

    // Only a reference, so the collection has to outlive the dialog.
    const CCollectionProperty& m_collection;
    CDesignerWnd& m_designer;
    ObjectRef<CDSObject> m_owner;
    const ObjectPath m_ownerPath;
    const DSClassId m_ownerClass;
    CPropertyInspector m_inspector;
    ObjectRefs m_items;
    std::vector<int> m_selected; // The items that the inspector shows.
    bool m_changing = false;
    bool m_refillScheduled = false;
};
}

void EditCollectionInDialog(const CCollectionProperty& collection, CDSObject& owner)
{
    // Declared ahead of the dialog, so it ends only after the dialog has closed and been
    // destroyed.
    const HostEventDeferral deferral(owner.Interaction());
    CCollPropInspectorDlg(collection, owner).DoModal();
}
}
