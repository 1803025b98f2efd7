// The dialog procedure that leads to a Dialog object, and the routing of its messages.
#include "platform/window/Dialog.h"

#include "platform/Boundary.h"
#include "platform/com/HResult.h"

namespace QVPlatform
{
namespace
{
// The few messages whose answer a dialog procedure returns instead of storing it.
bool IsAnsweredDirectly(UINT id)
{
    return (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC) || id == WM_CHARTOITEM || id == WM_VKEYTOITEM ||
           id == WM_COMPAREITEM || id == WM_QUERYDRAGICON;
}

// The client area that the template lays its items out in. A resizable dialog that is larger than the screen is made
// smaller when it is created, but its items still stand where the template put them.
RECT TemplateClientArea(HWND dialog, int templateId)
{
    RECT area{};
    GetClientRect(dialog, &area);
    const HRSRC resource = FindResourceW(ThisModule(), MAKEINTRESOURCEW(templateId), RT_DIALOG);
    const HGLOBAL loaded = resource ? LoadResource(ThisModule(), resource) : nullptr;
    const auto* words = static_cast<const WORD*>(loaded ? LockResource(loaded) : nullptr);
    if (!words)
        return area;
    // An extended template begins with its version 1 and the signature 0xFFFF; each kind has its size at its place.
    const bool extended = words[0] == 1 && words[1] == 0xFFFF;
    const size_t widthAt = extended ? 11 : 7;
    RECT designed{0, 0, static_cast<SHORT>(words[widthAt]), static_cast<SHORT>(words[widthAt + 1])};
    MapDialogRect(dialog, &designed);
    return {0, 0, std::max(area.right, designed.right), std::max(area.bottom, designed.bottom)};
}
}

Dialog::~Dialog()
{
    if (const HWND handle = Handle())
    {
        Detach();
        DestroyWindow(handle);
    }
}

int Dialog::DoModal(HWND owner)
{
    InitCommonControls();
    m_modal = true;
    const INT_PTR result = DialogBoxParamW(ThisModule(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                                           reinterpret_cast<LPARAM>(this));
    if (result == -1)
        ThrowLastError();
    return static_cast<int>(result);
}

HWND Dialog::CreateModeless(HWND parent)
{
    InitCommonControls();
    m_modal = false;
    if (!CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(m_templateId), parent, DialogProc,
                            reinterpret_cast<LPARAM>(this)))
        ThrowLastError();
    return Handle();
}

void Dialog::End(int result)
{
    if (m_modal)
        EndDialog(Handle(), result);
    else if (Handle())
        DestroyWindow(Handle());
}

std::optional<int> Dialog::ItemInt(int id) const
{
    BOOL translated = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(Handle(), id, &translated, TRUE));
    return translated ? std::optional(value) : std::nullopt;
}

void Dialog::EnableItem(int id, bool enable) const
{
    const WindowRef item = Item(id);
    if (!enable && item.ContainsFocus())
        Send(WM_NEXTDLGCTL);
    item.Enable(enable);
}

void Dialog::EnableItems(std::initializer_list<int> ids, bool enable) const
{
    for (const int id : ids)
        EnableItem(id, enable);
}

void Dialog::OnCommand(int id, int code, std::function<void()> handler)
{
    m_commands[{id, code}] = std::move(handler);
}

void Dialog::OnNotify(int id, UINT code, std::function<void(NMHDR&)> handler)
{
    m_notifications[{id, code}] = std::move(handler);
}

void Dialog::AnchorItems(std::initializer_list<int> ids, const ItemAnchor& anchor)
{
    for (const int id : ids)
        m_anchors.Add(Item(id), anchor, m_templateArea);
}

// Answers whether the system should choose where the focus starts.
bool Dialog::Initialize()
{
    // The system lets a resizable window grow past the screen by its frame. Its anchored items follow it in.
    if (Style() & WS_THICKFRAME)
        ShrinkToWorkArea();
    const RECT frame = ScreenRect();
    m_minimumSize = {RectWidth(frame), RectHeight(frame)};
    m_templateArea = TemplateClientArea(Handle(), m_templateId);
    const bool succeeded = UiBoundary([this] {
        PrepareDialog();
        OnInitDialog();
        m_initialized = true;
        ArrangeItems();
    });
    if (!succeeded)
    {
        End(IDCANCEL);
        return false;
    }
    if (m_modal)
        Center();
    return !IsChild(Handle(), GetFocus());
}

void Dialog::ArrangeItems()
{
    m_anchors.Apply();
    const RECT area = ClientRect();
    OnSize(RectWidth(area), RectHeight(area));
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

MessageResult Dialog::RouteCommand(int id, int code)
{
    if (const auto bound = m_commands.find({id, code}); bound != m_commands.end())
        std::invoke(std::function(bound->second)); // A copy, because closing the dialog drops the bindings.
    else if (id == IDOK && code == BN_CLICKED)
        OnOk();
    else if (id == IDCANCEL && code == BN_CLICKED)
        OnCancel();
    else
        return {};
    return 0;
}

MessageResult Dialog::Route(const Message& message)
{
    if (const MessageResult result = OnMessage(message))
        return result;

    switch (message.Id)
    {
    case WM_COMMAND:
        // An accelerator sends the code 1 where a menu or a button sends BN_CLICKED.
        return RouteCommand(message.CommandId(),
                            message.LParam || message.CommandCode() != 1 ? message.CommandCode() : BN_CLICKED);
    case WM_NOTIFY: {
        auto& header = message.As<NMHDR>();
        const auto bound = m_notifications.find({static_cast<int>(header.idFrom), header.code});
        if (bound == m_notifications.end())
            return {};
        std::invoke(std::function(bound->second), header);
        return 0;
    }
    case WM_SIZE:
        if (m_initialized && message.WParam != SIZE_MINIMIZED)
            ArrangeItems();
        return {};
    case WM_GETMINMAXINFO:
        if (Style() & WS_THICKFRAME)
            message.As<MINMAXINFO>().ptMinTrackSize = m_minimumSize;
        return {};
    case WM_DESTROY: OnDestroy(); return {};
    default: return {};
    }
}

void Dialog::Detach()
{
    SetWindowLongPtrW(Handle(), DWLP_USER, 0);
    SetHandle(nullptr);
    m_initialized = false;
    m_anchors.Clear();
    m_commands.clear();
    m_notifications.clear();
}

INT_PTR CALLBACK Dialog::DialogProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    if (id == WM_INITDIALOG)
    {
        auto* created = reinterpret_cast<Dialog*>(lParam);
        SetWindowLongPtrW(handle, DWLP_USER, lParam);
        created->SetHandle(handle);
        return created->Initialize();
    }

    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(handle, DWLP_USER));
    if (!dialog)
        return FALSE;
    if (id == WM_NCDESTROY)
    {
        dialog->Detach();
        return FALSE;
    }

    MessageResult result;
    UiBoundary([&] { result = dialog->Route({id, wParam, lParam}); });
    if (!result)
        return FALSE;
    if (IsAnsweredDirectly(id))
        return *result;
    SetWindowLongPtrW(handle, DWLP_MSGRESULT, *result);
    return TRUE;
}
}
