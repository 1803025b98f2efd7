// The container's window, and the site and frame that its control talks to.
#include "platform/ole/ControlContainer.h"

#include "platform/com/DispatchSink.h"
#include "platform/ole/OleUnits.h"

namespace QVPlatform
{
// A control may hold its site longer than the container lives, so the site is a COM object of its own.
class ControlContainer::Site final
    : public ComObject<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IOleControlSite, DispatchSink>
{
public:
    explicit Site(ControlContainer& container) : m_container(&container) {}
    void Disconnect() { m_container = nullptr; }

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return Absent(moniker, E_NOTIMPL); }
    STDMETHODIMP GetContainer(IOleContainer** container) override { return Absent(container, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) override
    {
        return ComAnswer(window, [this] { return Container().Handle(); });
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    STDMETHODIMP CanInPlaceActivate() override { return m_container ? S_OK : S_FALSE; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* frameInfo) override
    {
        return ComAnswer(frame, [&] {
            OutParam(document);
            OutParam(position) = OutParam(clip) = Container().ClientRect();
            InParam(frameInfo) = {frameInfo->cb, FALSE, GetAncestor(Container(), GA_ROOT)};
            return ComPtr<IOleInPlaceFrame>(this).Detach();
        });
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override
    {
        return ComBoundary([&] { Container().m_activeObject = object; });
    }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch** control) override { return Absent(control, E_NOTIMPL); }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

private:
    template <typename Interface>
    static HRESULT Absent(Interface** object, HRESULT status)
    {
        return ComBoundary([&] { return OutParam(object), status; });
    }

    ControlContainer& Container() const
    {
        if (!m_container)
            throw HResultError(E_UNEXPECTED);
        return *m_container;
    }

    Variant OnInvoke(DISPID ambient, const std::vector<Variant>&) override
    {
        if (ambient != DISPID_AMBIENT_USERMODE)
            throw HResultError(DISP_E_MEMBERNOTFOUND);
        return Container().UserMode();
    }

    ControlContainer* m_container;
};

ControlContainer::ControlContainer()
    : Window({.Name = L"QVControlContainer", .Style = CS_DBLCLKS, .Background = COLOR_BTNFACE}),
      m_site(MakeCom<Site>(*this))
{
}

ControlContainer::~ControlContainer()
{
    CloseControl();
    m_site->Disconnect();
}

void ControlContainer::CreateControl(REFCLSID classId)
{
    ComPtr<IUnknown> control;
    ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(control.GetAddressOf())));
    if (const auto persistence = TryQuery<IPersistStreamInit>(control.Get()))
        ThrowIfFailed(persistence->InitNew());
    AttachControl(control.Get());
}

void ControlContainer::AttachControl(IUnknown* control)
{
    const auto object = TryQuery<IOleObject>(control);
    if (!object)
        throw HResultError(E_NOINTERFACE);
    CloseControl();
    ThrowIfFailed(object->SetClientSite(m_site.Get()));
    m_control = object;
    FitControl();
    if (const HRESULT status = DoVerb(OLEIVERB_INPLACEACTIVATE); status != S_OK)
    {
        CloseControl();
        throw HResultError(FAILED(status) ? status : E_FAIL);
    }
}

void ControlContainer::CloseControl()
{
    if (const ComPtr<IOleObject> control = std::exchange(m_control, nullptr))
    {
        control->Close(OLECLOSE_NOSAVE);
        control->SetClientSite(nullptr);
    }
    m_activeObject.Reset();
}

WindowRef ControlContainer::ControlWindow() const
{
    HWND window = nullptr;
    if (const auto inPlace = Control<IOleInPlaceObject>())
        inPlace->GetWindow(&window);
    return window;
}

void ControlContainer::SetUserMode(bool userMode)
{
    m_userMode = userMode;
    if (const auto control = Control<IOleControl>())
        control->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
}

bool ControlContainer::PreTranslateMessage(MSG& message) const
{
    const ComPtr<IOleInPlaceActiveObject> active = m_activeObject;
    return active && message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
           IsChild(Handle(), message.hwnd) && active->TranslateAccelerator(&message) == S_OK;
}

HRESULT ControlContainer::DoVerb(LONG verb) const
{
    const RECT area = ClientRect();
    return ComPtr(m_control)->DoVerb(verb, nullptr, m_site.Get(), 0, Handle(), &area);
}

void ControlContainer::FitControl() const
{
    const RECT area = ClientRect();
    SIZE extent = PixelsToHimetric({area.right, area.bottom});
    m_control->SetExtent(DVASPECT_CONTENT, &extent);
    if (const auto inPlace = Control<IOleInPlaceObject>())
        inPlace->SetObjectRects(&area, &area);
}

MessageResult ControlContainer::OnMessage(const Message& message)
{
    if (!m_control)
        return {};
    switch (message.Id)
    {
    case WM_SIZE:
        if (message.WParam != SIZE_MINIMIZED)
            FitControl();
        break;
    case WM_SETFOCUS:
        if (m_userMode && DoVerb(OLEIVERB_UIACTIVATE) == S_OK && GetFocus() == Handle())
            ControlWindow().Focus();
        break;
    case WM_DESTROY: CloseControl(); break;
    }
    return {};
}
}
