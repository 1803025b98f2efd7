// The base of every dialog: runs a template, routes its commands to handlers and keeps a resizable one in shape.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "platform/window/AnchorLayout.h"
#include "platform/window/Controls.h"
#include "platform/window/Message.h"

namespace QVPlatform
{
// A derived class fills its items, binds its commands and anchors its items in OnInitDialog, and reads them back in
// OnOk. A modal dialog is centred on its owner, and a resizable one cannot be made smaller than its template.
// An exception that leaves a handler is shown and the dialog stays open, so OnOk refuses bad input by throwing;
// one that leaves OnInitDialog cancels the dialog.
class Dialog : public WindowRef
{
public:
    explicit Dialog(int templateId) : m_templateId(templateId) {}
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // Runs the dialog and answers what End was given: IDOK or IDCANCEL, unless the dialog has more ways out.
    int DoModal(HWND owner = GetActiveWindow());
    // Creates the dialog without running it modally, or throws.
    HWND CreateModeless(HWND parent);
    // Closes the dialog.
    void End(int result);

    int TemplateId() const { return m_templateId; }

    WindowRef Item(int id) const { return GetDlgItem(Handle(), id); }
    EditRef Edit(int id) const { return Item(id).Handle(); }
    ListBoxRef List(int id) const { return Item(id).Handle(); }
    ComboBoxRef Combo(int id) const { return Item(id).Handle(); }

    std::wstring ItemText(int id) const { return Item(id).Text(); }
    void SetItemText(int id, std::wstring_view text) const { Item(id).SetText(text); }
    // None when the text is not a whole number.
    std::optional<int> ItemInt(int id) const;
    void SetItemInt(int id, int value) const { SetDlgItemInt(Handle(), id, value, TRUE); }
    bool IsChecked(int id) const { return ButtonRef(Item(id)).IsChecked(); }
    void SetChecked(int id, bool checked = true) const { ButtonRef(Item(id)).SetChecked(checked); }
    // Disabling the focused item passes the focus on, so that the keyboard keeps working.
    void EnableItem(int id, bool enable = true) const;
    void EnableItems(std::initializer_list<int> ids, bool enable) const;
    void ShowItem(int id, bool show = true) const { Item(id).Show(show); }
    // Focuses an item as the Tab key would. Called from OnInitDialog, it chooses where the focus starts.
    void FocusItem(int id) const { Send(WM_NEXTDLGCTL, Item(id).Handle(), TRUE); }

protected:
    virtual void OnInitDialog() {}
    virtual void OnOk() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }
    virtual void OnDestroy() {}
    // Called after OnInitDialog and after each change of size, when the anchored items have been placed.
    virtual void OnSize(int /*width*/, int /*height*/) {}
    // Sees every message first. An answer is what the sender gets, and ends the processing.
    virtual MessageResult OnMessage(const Message&) { return {}; }

    // Binds a button, a menu item or a toolbar command.
    void OnClick(int id, std::function<void()> handler) { OnCommand(id, BN_CLICKED, std::move(handler)); }
    // Binds a WM_COMMAND notification, such as EN_CHANGE or CBN_SELCHANGE.
    void OnCommand(int id, int code, std::function<void()> handler);
    // Binds a WM_NOTIFY notification. To give the sender an answer other than 0, use OnMessage.
    void OnNotify(int id, UINT code, std::function<void(NMHDR&)> handler);
    void AnchorItems(std::initializer_list<int> ids, const ItemAnchor& anchor);

    // Runs before OnInitDialog, for a base class that a family of dialogs shares.
    virtual void PrepareDialog() {}

private:
    static INT_PTR CALLBACK DialogProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    bool Initialize();
    MessageResult Route(const Message& message);
    MessageResult RouteCommand(int id, int code);
    void ArrangeItems();
    void Detach();

    int m_templateId;
    bool m_modal = false;
    bool m_initialized = false;
    POINT m_minimumSize{};
    RECT m_templateArea{};
    AnchorLayout m_anchors;
    std::map<std::pair<int, int>, std::function<void()>> m_commands;
    std::map<std::pair<int, UINT>, std::function<void(NMHDR&)>> m_notifications;
};
}
