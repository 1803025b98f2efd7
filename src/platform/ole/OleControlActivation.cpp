// A control in place: its window, its activation, and the sharing of focus and keyboard with the container.
#include "platform/ole/OleControl.h"

#include "platform/Boundary.h"
#include "platform/com/TaskMemory.h"

namespace QVPlatform
{
namespace
{
struct WindowContext
{
    explicit WindowContext(IOleInPlaceSite& site)
    {
        OLEINPLACEFRAMEINFO frameInfo{sizeof frameInfo};
        site.GetWindowContext(&Frame, &Document, &Position, &Clip, &frameInfo);
    }

    ComPtr<IOleInPlaceFrame> Frame;
    ComPtr<IOleInPlaceUIWindow> Document;
    RECT Position{};
    RECT Clip{};
};

DWORD KeyModifiers()
{
    // The bits of KEYMODIFIERS.
    constexpr DWORD kShift = 1, kControl = 2, kAlt = 4;
    const auto bit = [](int key, DWORD value) { return GetKeyState(key) < 0 ? value : 0; };
    return bit(VK_SHIFT, kShift) | bit(VK_CONTROL, kControl) | bit(VK_MENU, kAlt);
}
}

STDMETHODIMP OleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT)
{
    const ComPtr<IOleObject> self = Self();
    return ComBoundary([&] {
        switch (verb)
        {
        case OLEIVERB_PRIMARY: AmbientUserMode() ? InPlaceActivate() : ShowPropertyPages(parent); break;
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE: InPlaceActivate(); break;
        case OLEIVERB_UIACTIVATE:
            InPlaceActivate();
            UIActivate();
            break;
        case OLEIVERB_HIDE:
            UIDeactivate();
            ControlWindow().Show(false);
            break;
        case OLEIVERB_PROPERTIES: ShowPropertyPages(parent); break;
        case OLEIVERB_DISCARDUNDOSTATE: break;
        default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
        }
        return S_OK;
    });
}

void OleControl::InPlaceActivate()
{
    const ComPtr<IOleClientSite> clientSite = m_clientSite;
    const auto site = TryQuery<IOleInPlaceSite>(clientSite.Get());
    if (!site || (!m_inPlaceSite && site->CanInPlaceActivate() != S_OK))
        throw HResultError(OLEOBJ_S_CANNOT_DOVERB_NOW);
    if (!m_inPlaceSite)
    {
        ThrowIfFailed(site->OnInPlaceActivate());
        m_inPlaceSite = site;
    }

    try
    {
        HWND parent = nullptr;
        ThrowIfFailed(site->GetWindow(&parent));
        const WindowContext context(*site.Get());
        if (ControlWindow().Handle())
            ControlWindow().Show();
        else
        {
            BeforeCreateWindow();
            ControlWindow().Create(parent, context.Position);
        }
        SetObjectRects(&context.Position, &context.Clip);
    }
    catch (...)
    {
        InPlaceDeactivate();
        throw;
    }
    clientSite->ShowObject();
}

void OleControl::UIActivate()
{
    if (m_uiActive || !m_inPlaceSite)
        return;
    m_uiActive = true;
    if (FAILED(ComPtr(m_inPlaceSite)->OnUIActivate()))
    {
        m_uiActive = false;
        return;
    }
    SetActiveObject(this);
    if (ControlWindow().Handle() && !ControlWindow().ContainsFocus())
        ControlWindow().Focus();
}

void OleControl::SetActiveObject(IOleInPlaceActiveObject* object)
{
    if (!m_inPlaceSite)
        return;
    const WindowContext context(*m_inPlaceSite.Get());
    for (IOleInPlaceUIWindow* window : {static_cast<IOleInPlaceUIWindow*>(context.Frame.Get()), context.Document.Get()})
    {
        if (window)
            window->SetActiveObject(object, nullptr);
        if (window && object)
            window->SetBorderSpace(nullptr);
    }
}

STDMETHODIMP OleControl::UIDeactivate()
{
    const ComPtr<IOleObject> self = Self();
    const ComPtr<IOleInPlaceSite> site = m_inPlaceSite;
    if (std::exchange(m_uiActive, false) && site)
    {
        SetActiveObject(nullptr);
        site->OnUIDeactivate(FALSE);
    }
    return S_OK;
}

STDMETHODIMP OleControl::InPlaceDeactivate()
{
    const ComPtr<IOleObject> self = Self();
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = std::exchange(m_inPlaceSite, nullptr);
    ControlWindow().Destroy();
    if (site)
        site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP OleControl::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = ControlWindow().Handle();
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP OleControl::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    if (!position || !clip)
        return E_POINTER;
    const WindowRef window = ControlWindow();
    if (!window)
        return S_OK;

    RECT visible{};
    const bool clipped = IntersectRect(&visible, position, clip) && !EqualRect(&visible, position);
    OffsetRect(&visible, -position->left, -position->top);
    SetWindowRgn(window, clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
    window.SetBounds(*position);
    return S_OK;
}

STDMETHODIMP OleControl::TranslateAccelerator(MSG* message)
{
    if (!message)
        return E_POINTER;
    if (message->message == WM_KEYDOWN && KeepsKey(static_cast<UINT>(message->wParam)))
    {
        // Answering S_FALSE would let the container's dialog navigation take the key.
        TranslateMessage(message);
        DispatchMessageW(message);
        return S_OK;
    }
    const auto site = TryQuery<IOleControlSite>(m_clientSite.Get());
    return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
}

void OleControl::ShowPropertyPages(HWND parent)
{
    const auto site = TryQuery<IOleControlSite>(m_clientSite.Get());
    if (site && SUCCEEDED(site->ShowPropertyFrame()))
        return;
    if (m_description.PropertyPageId == CLSID_NULL)
        throw HResultError(OLEOBJ_E_NOVERBS);

    LPOLESTR name = nullptr;
    GetUserType(USERCLASSTYPE_SHORT, &name);
    const TaskMemory<wchar_t> caption(name);
    IUnknown* object = Self();
    ThrowIfFailed(OleCreatePropertyFrame(parent, 0, 0, name, 1, &object, 1, &m_description.PropertyPageId,
                                         LOCALE_USER_DEFAULT, 0, nullptr));
}

void OleControl::NotifyFocus(bool hasFocus)
{
    const auto site = TryQuery<IOleControlSite>(m_clientSite.Get());
    if (site && m_inPlaceSite)
        site->OnFocus(hasFocus);
}

MessageResult OleControl::OnControlMessage(const Message& message)
{
    const ComPtr<IOleObject> self = Self();
    const WindowRef window = ControlWindow();
    switch (message.Id)
    {
    case WM_PAINT: {
        const PaintScope paint(window);
        OnDraw(paint.Dc(), window.ClientRect());
        return 0;
    }
    case WM_MOUSEACTIVATE:
    case WM_SETFOCUS:
        if (AmbientUserMode())
            UIActivate();
        if (message.Id == WM_SETFOCUS)
            NotifyFocus(true);
        break;
    case WM_KILLFOCUS:
        if (!IsChild(window, reinterpret_cast<HWND>(message.WParam)))
            NotifyFocus(false);
        break;
    }
    return {};
}
}
