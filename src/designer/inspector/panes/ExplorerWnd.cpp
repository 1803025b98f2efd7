// Keeps the explorer's tree in step with the design, and turns clicks, keys and drags into the designer's operations.
#include "designer/inspector/panes/ExplorerWnd.h"

#include "designer/inspector/panes/ObjectTree.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "platform/ScopeExit.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
namespace
{
// Mirrors the design in a tree and turns input on the tree into selections, menus and drags.
// Observer calls mostly just mark what is stale and post a single message; Update then refills the
// marked parts and moves the selection. Input passes through OnTreeMessage before the tree sees
// it, and a running drag takes precedence there. Selections travel both ways, from the tree
// through SelectObjectOfSelectedItem and to it through SelectItemOf, and m_selectingFromTree keeps
// the first from setting off the second.
constexpr UINT kMessageUpdate = WM_USER + 1;

bool CanBeDragged(const CDSObject* object)
{
    return object && object->GetDataKind() != DataKind::None;
}

// A drag image is placed relative to the window's frame, not to its client area.
POINT ToFrame(const WindowRef& window, POINT screenPoint)
{
    // With the frame at (100, 50), the screen point (130, 90) becomes (30, 40).
    const RECT frame = window.ScreenRect();
    return {screenPoint.x - frame.left, screenPoint.y - frame.top};
}
}

CExplorerWnd::CExplorerWnd(CDesignerWnd& designer)
    : CQVWindowBase({.Name = L"QVExplorer", .Background = std::nullopt}),
      m_designer(designer),
      m_tree(std::make_unique<ObjectTree>())
{
}

CExplorerWnd::~CExplorerWnd()
{
    // Done here, while m_tree still exists and OnDestroy still resolves to this class's override.
    Destroy();
}

void CExplorerWnd::Create(HWND parent)
{
    Window::Create(parent, {}, nullptr, kChildWindowStyle, WS_EX_CLIENTEDGE);
}

void CExplorerWnd::OnCreate()
{
    m_tree->Create(Handle());
    m_treeInput.Attach(*m_tree, [this](const Message& message) { return OnTreeMessage(message); });
    m_designer.Design().AddObserver(*this);
}

void CExplorerWnd::OnDestroy()
{
    m_designer.Design().RemoveObserver(*this);
    EndDrag();
    m_treeInput.Detach();
    // The posted message is lost with the window. If the flag stayed set, ScheduleUpdate would
    // never post to a window created later.
    m_updateScheduled = false;
}

void CExplorerWnd::OnSize(int width, int height)
{
    m_tree->SetBounds({0, 0, width, height});
    m_tree->Show();
}

MessageResult CExplorerWnd::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case kMessageUpdate:
        // Cleared before the update, so that a change made during it can post the next one.
        m_updateScheduled = false;
        Update();
        return 0;
    case WM_SETFOCUS: m_tree->Focus(); return 0;
    case WM_SETCURSOR: return {};
    case WM_CONTEXTMENU: return 0;
    case WM_NOTIFY: return OnTreeNotification(message.As<NMHDR>());
    default: return CQVWindowBase::OnMessage(message);
    }
}

void CExplorerWnd::OnSelectionChanged()
{
    // Assigned rather than added to: a selection that comes from the tree also drops an older
    // mark, because the tree is already where it should be.
    m_selectionStale = m_designer.Settings().HasOption(qvdoAutoExpandReportTree) && !m_selectingFromTree;
    if (m_selectionStale)
        ScheduleUpdate();
}

void CExplorerWnd::OnObjectsModified()
{
    if (const CDSObject* const subject = m_designer.Design().EventSubject())
        m_tree->RefreshItem(*subject);
}

void CExplorerWnd::OnObjectRenamed()
{
    OnObjectsModified();
}

void CExplorerWnd::OnReportReloaded()
{
    m_treeStale = true;
    EndDrag();
    OnSelectionChanged();
    // Needed even when the selection is not followed, since the tree must be refilled anyway. If
    // OnSelectionChanged has already posted, this does nothing.
    ScheduleUpdate();
}

void CExplorerWnd::OnObjectListChanged()
{
    CDSObject* const subject = m_designer.Design().EventSubject();
    // There is nothing to note when the whole tree will be refilled, when the change arises during
    // an update, or when the owner has no item whose children could be out of date.
    if (m_treeStale || m_updating || !m_tree->FindItem(subject))
        return;
    EndDrag();
    // Repeated changes to one owner make one entry. The raw pointer serves only as the key; Update
    // tests and uses the reference.
    m_staleLists.insert_or_assign(subject, subject);
    ScheduleUpdate();
}

void CExplorerWnd::ScheduleUpdate()
{
    // A failed post leaves the flag false, so the next change tries again.
    if (!m_updateScheduled)
        m_updateScheduled = PostMessageW(Handle(), kMessageUpdate, 0, 0);
}

void CExplorerWnd::Update()
{
    // While items are held the marks stay as they are, and OnTreeInput schedules another update
    // afterwards.
    if (m_updating || m_holdsItems || !Handle())
        return;
    const ScopedValue updating(m_updating, true);
    const auto staleLists = std::exchange(m_staleLists, {});
    if (std::exchange(m_treeStale, false))
    {
        m_tree->Fill(m_designer.Report());
    }
    else
    {
        for (const auto& [key, owner] : staleLists)
        {
            if (owner)
                m_tree->RefillChildren(*owner);
        }
    }
    // Comes after the refill, which may first have to create the item or may replace it.
    if (std::exchange(m_selectionStale, false) && !m_dragging)
        SelectItemOf(m_designer.Design().Selection().First());
}

void CExplorerWnd::SelectItemOf(const CDSObject* object) const
{
    const HTREEITEM item = object ? m_tree->ItemOf(*object) : nullptr;
    if (!item || item == m_tree->SelectedItem())
        return;
    m_tree->Expand(item);
    m_tree->SelectItem(item);
}

void CExplorerWnd::FollowSelection()
{
    // Set directly, so the tree follows here even when the option tested in OnSelectionChanged is
    // off.
    m_selectionStale = true;
    Update();
}

ObjectTree& CExplorerWnd::Tree()
{
    Update();
    return *m_tree;
}

CDSObject* CExplorerWnd::GetSelectedObject()
{
    const ObjectTree& tree = Tree();
    return tree.ObjectOf(tree.SelectedItem());
}

MessageResult CExplorerWnd::OnTreeNotification(NMHDR& header)
{
    const auto& change = reinterpret_cast<NMTREEVIEWW&>(header);
    switch (header.code)
    {
    case TVN_DELETEITEMW: m_tree->OnItemDeleted(change.itemOld.hItem); return 0;
    case TVN_ITEMEXPANDINGW:
        // Children are filled in when their item is about to open; FALSE then lets it open.
        if (change.action & TVE_EXPAND)
            m_tree->FillChildren(change.itemNew.hItem);
        return FALSE;
    case TVN_SELCHANGEDW:
        // Changes made by code are passed over, or the tree would select in the design what it has
        // just taken from there.
        if (change.action == TVC_BYMOUSE || change.action == TVC_BYKEYBOARD)
            SelectObjectOfSelectedItem();
        return 0;
    case TVN_BEGINDRAGW:
    case TVN_BEGINRDRAGW: BeginDrag(change.itemNew.hItem); return 0;
    case NM_RCLICK: return TRUE; // The menu is opened by OnRightClick.
    default: return {};
    }
}

MessageResult CExplorerWnd::OnTreeMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    // During a drag clicks and keys are swallowed, so that they cannot change the selection. The
    // focus message below must still reach the tree, hence the empty result there.
    case WM_CHAR: return m_dragging ? 0 : OnTreeInput(message);
    case WM_SETFOCUS: return m_dragging ? MessageResult() : OnTreeInput(message);
    case WM_MOUSEMOVE:
        if (m_dragging)
            ContinueDrag(m_tree->ToScreen(message.Point()));
        return {};
    case WM_SETCURSOR:
        // Scroll bars and borders keep their own cursor.
        if (LOWORD(message.LParam) != HTCLIENT)
            return {};
        ShowHoverCursor(m_tree->CursorPosition());
        return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (!m_dragging)
            return {};
        Drop(m_tree->ToScreen(message.Point()));
        return 0;
    case WM_KILLFOCUS:
    case WM_CAPTURECHANGED: EndDrag(); return {};
    default: return {};
    }
}

// The host hears of a new selection only when the tree is through with the message.
MessageResult CExplorerWnd::OnTreeInput(const Message& message)
{
    // Handling the input may destroy this window and its object. The locals remain usable, and
    // window.Exists() is asked before members are touched again.
    CDesignerWnd& designer = m_designer;
    const DesignerLock lock(designer);
    const WindowRef window = *this;
    if (message.Id == WM_KEYDOWN && message.WParam == VK_DELETE)
    {
        designer.RunAction(qvdaEditDelete);
        return 0;
    }

    LRESULT result = 0;
    {
        const HostEventDeferral deferral(designer.Controller());
        // If the pending edit cannot be committed, the tree never sees the input and its selection
        // stays where it is.
        if (!designer.CommitPendingEdit() || !window.Exists())
            return 0;
        Update();
        // Items must stay in place while the tree tracks the mouse, which it does in a message loop of its own.
        const bool heldBefore = std::exchange(m_holdsItems, true);
        result = m_treeInput.DefaultProc(message);
        if (!window.Exists())
            return result;
        // Put back by hand, because a scoped value would write to a destroyed object after the
        // early return above. The old value is restored rather than false, as the tree's message
        // loop can lead into this method again.
        m_holdsItems = heldBefore;
        ScheduleUpdate();
        if (message.Id == WM_SETFOCUS)
            SelectObjectOfSelectedItem();
    }
    if (message.Id == WM_RBUTTONDOWN && window.Exists())
        OnRightClick(message.Point());
    return result;
}

void CExplorerWnd::OnRightClick(POINT point)
{
    const HTREEITEM item = Tree().ItemAt(point);
    if (!item)
        return;
    CDesignerWnd& designer = m_designer;
    const WindowRef window = *this;
    m_tree->SelectItem(item);
    // Selecting an item by code is not reported as a mouse or keyboard change, so the object has
    // to be selected explicitly.
    SelectObjectOfSelectedItem();
    MessageBeep(MB_OK);
    designer.RaiseExplorerContextMenu();
    if (window.Exists() && !designer.Settings().OnlyLayout && !m_dragging)
        designer.Controller().OnContextMenu(window.ToScreen(window.CursorPosition()), window);
}

void CExplorerWnd::SelectObjectOfSelectedItem()
{
    const HostEventDeferral deferral(m_designer.Controller());
    const ScopedValue selecting(m_selectingFromTree, true);
    // An older mark would make the next update move the tree away from the item the user has just
    // chosen.
    m_selectionStale = false;
    if (CDSObject* const object = m_tree->ObjectOf(m_tree->SelectedItem()))
        object->Select();
}

void CExplorerWnd::ShowHoverCursor(POINT point) const
{
    SetCursor(LoadCursorW(nullptr, CanBeDragged(m_tree->ObjectOf(m_tree->ItemAt(point))) ? IDC_HAND : IDC_ARROW));
}

void CExplorerWnd::BeginDrag(HTREEITEM item)
{
    CDSObject* const object = m_tree->ObjectOf(item);
    if (m_designer.Settings().OnlyLayout || m_dragging || !CanBeDragged(object))
        return;
    // Taken while m_dragging is still false, so that a WM_CAPTURECHANGED it may cause in the tree
    // does not end the drag at once.
    SetCapture(*m_tree);
    m_dragging = true;
    m_dropPossible = false;
    m_dragged = object;
    // Pending painting is finished before the drag image appears, as painting beneath it would
    // leave traces.
    UpdateWindow(*m_tree);

    m_dragImage.reset(reinterpret_cast<HIMAGELIST>(m_tree->Send(TVM_CREATEDRAGIMAGE, 0, item)));
    // The drag goes on without an image; the cursor still shows where a drop is possible.
    if (!m_dragImage)
        return;
    const POINT position = ToFrame(m_designer.DesignerWindow(), ToScreen(CursorPosition()));
    ImageList_BeginDrag(m_dragImage.get(), 0, 0, 0);
    ImageList_DragEnter(m_designer.DesignerWindow(), position.x, position.y);
}

void CExplorerWnd::ContinueDrag(POINT screenPoint)
{
    // Passing true only asks whether the drop is possible, while Drop passes false to carry it
    // out. An object that has gone meanwhile makes it impossible.
    m_dropPossible = m_dragged && m_designer.BandContainer().DropExplorerItem(*m_dragged, screenPoint, true);
    SetCursor(LoadCursorW(nullptr, m_dropPossible ? IDC_ARROW : IDC_NO));
    if (const POINT position = ToFrame(m_designer.DesignerWindow(), screenPoint); m_dragImage)
        ImageList_DragMove(position.x, position.y);
}

void CExplorerWnd::Drop(POINT screenPoint)
{
    const HostEventDeferral deferral(m_designer.Controller());
    // Fetched before EndDrag clears m_dragged. Without a mouse move since BeginDrag,
    // m_dropPossible is still false and nothing is dropped.
    CDSObject* const object = m_dropPossible ? m_dragged.Get() : nullptr;
    EndDrag();
    if (!object || !m_designer.BandContainer().DropExplorerItem(*object, screenPoint, false))
        MessageBeep(MB_OK);
}

void CExplorerWnd::EndDrag()
{
    // Makes a repeated call harmless, including the one that ReleaseCapture below causes through
    // WM_CAPTURECHANGED.
    if (!std::exchange(m_dragging, false))
        return;
    m_dragged = {};
    if (const UniqueImageList image = std::move(m_dragImage))
    {
        ImageList_DragLeave(m_designer.DesignerWindow());
        ImageList_EndDrag();
    }
    // The drag may be ending because another window took the capture, which must then be left
    // alone.
    if (GetCapture() == *m_tree)
        ReleaseCapture();
    m_tree->Send(TVM_SELECTITEM, TVGN_DROPHILITE);
}
}
