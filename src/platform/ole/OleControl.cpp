// A control as an embedded object: its site, extent, class information, events and property notices.
#include "platform/ole/OleControl.h"

#include "platform/Boundary.h"
#include "platform/com/Automation.h"

namespace QVPlatform
{
void OleControl::DescribeControl(const ControlDescription& description)
{
    m_description = description;
    DescribePersistence(description.ClassId, description.Properties);
    if (description.EventsId != IID_NULL)
        m_events.emplace(*this, description.EventsId);
}

STDMETHODIMP OleControl::SetClientSite(IOleClientSite* site)
{
    m_clientSite = site;
    return S_OK;
}

STDMETHODIMP OleControl::GetClientSite(IOleClientSite** site)
{
    return ComAnswer(site, [this] { return ComPtr(m_clientSite).Detach(); });
}

STDMETHODIMP OleControl::Close(DWORD saveOption)
{
    const ComPtr<IOleObject> self = Self();
    InPlaceDeactivate();
    if (saveOption != OLECLOSE_NOSAVE && IsDirty() == S_OK && m_clientSite)
    {
        ComPtr(m_clientSite)->SaveObject();
        if (m_adviseSinks)
            m_adviseSinks->SendOnSave();
    }
    if (m_adviseSinks)
        m_adviseSinks->SendOnClose();
    return SetAdvise(0, 0, nullptr);
}

STDMETHODIMP OleControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    return verbs ? OleRegEnumVerbs(m_description.ClassId, verbs) : E_POINTER;
}

STDMETHODIMP OleControl::GetUserType(DWORD form, LPOLESTR* name)
{
    return name ? OleRegGetUserType(m_description.ClassId, form, name) : E_POINTER;
}

STDMETHODIMP OleControl::SetExtent(DWORD aspect, SIZEL* extent)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    return ComBoundary([&] {
        if (InParam(extent).cx == Extent.cx && extent->cy == Extent.cy)
            return;
        Extent = *extent;
        SendDataChange();
        RequestRedraw();
    });
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, SIZEL* extent)
{
    return aspect == DVASPECT_CONTENT ? ComAnswer(extent, [this] { return Extent; }) : DV_E_DVASPECT;
}

STDMETHODIMP OleControl::Advise(IAdviseSink* sink, DWORD* cookie)
{
    return ComBoundary([&] {
        OutParam(cookie);
        if (!m_adviseSinks)
            ThrowIfFailed(CreateOleAdviseHolder(&m_adviseSinks));
        return m_adviseSinks->Advise(&InParam(sink), cookie);
    });
}

STDMETHODIMP OleControl::Unadvise(DWORD cookie)
{
    return m_adviseSinks ? m_adviseSinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleControl::EnumAdvise(IEnumSTATDATA** connections)
{
    return ComBoundary([&] {
        OutParam(connections);
        return m_adviseSinks ? m_adviseSinks->EnumAdvise(connections) : S_OK;
    });
}

STDMETHODIMP OleControl::GetMiscStatus(DWORD, DWORD* status)
{
    return ComAnswer(status, [] { return kControlMiscStatus; });
}

STDMETHODIMP OleControl::FreezeEvents(BOOL freeze)
{
    m_freezeCount = std::max(m_freezeCount + (freeze ? 1 : -1), 0);
    return S_OK;
}

STDMETHODIMP OleControl::QuickActivate(QACONTAINER* container, QACONTROL* control)
{
    return ComBoundary([&] {
        if (InParam(container).cbSize < offsetof(QACONTAINER, dwAmbientFlags) ||
            InParam(control).cbSize < sizeof *control)
            throw HResultError(E_INVALIDARG);
        *control = {sizeof *control, kControlMiscStatus};
        GetViewStatus(&control->dwViewStatus);

        SetClientSite(container->pClientSite);
        if (container->pAdviseSink)
            SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
        if (container->pPropertyNotifySink)
            m_propertySinks.Advise(container->pPropertyNotifySink, &control->dwPropNotifyCookie);
        if (container->pUnkEventSink && m_events)
            m_events->Advise(container->pUnkEventSink, &control->dwEventCookie);
    });
}

STDMETHODIMP OleControl::GetClassInfo(ITypeInfo** info)
{
    return ComAnswer(info, [this] { return LoadOwnTypeInfo(m_description.ClassId).Detach(); });
}

STDMETHODIMP OleControl::GetGUID(DWORD kind, GUID* id)
{
    return ComAnswer(id, [&] {
        if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID || !m_events)
            throw HResultError(E_INVALIDARG);
        return m_description.EventsId;
    });
}

STDMETHODIMP OleControl::GetPages(CAUUID* pages)
{
    return ComAnswer(pages, [this]() -> CAUUID {
        if (m_description.PropertyPageId == CLSID_NULL)
            return {};
        auto* page = static_cast<CLSID*>(CoTaskMemAlloc(sizeof(CLSID)));
        if (!page)
            throw std::bad_alloc();
        *page = m_description.PropertyPageId;
        return {1, page};
    });
}

bool OleControl::AmbientUserMode() const
{
    try
    {
        return Automation(m_clientSite.Get()).Get(DISPID_AMBIENT_USERMODE).AsBool();
    }
    catch (const HResultError&)
    {
        return true;
    }
}

HRESULT OleControl::FireEvent(DISPID event, std::vector<Variant> arguments)
{
    return m_events.value().Fire(event, std::move(arguments));
}

HRESULT OleControl::ChangeProperty(DISPID property, bool differs, const std::function<void()>& store,
                                   Redraw redraw) noexcept
{
    if (!differs)
        return S_OK;
    const ComPtr<IOleObject> self = Self();
    return ComBoundary([&] {
        if (m_freezeCount == 0 && !MayEdit(property))
            return S_FALSE;
        store();
        SetRequiresSave();
        if (m_freezeCount == 0)
            m_propertySinks.ForEachSink(
                [&](IUnknown* sink) { static_cast<IPropertyNotifySink*>(sink)->OnChanged(property); });
        if (redraw == Redraw::Yes)
            RequestRedraw();
        SendDataChange();
        return S_OK;
    });
}

bool OleControl::MayEdit(DISPID property)
{
    bool allowed = true;
    m_propertySinks.ForEachSink([&](IUnknown* sink) {
        allowed = allowed && static_cast<IPropertyNotifySink*>(sink)->OnRequestEdit(property) != S_FALSE;
    });
    return allowed;
}

void OleControl::RequestRedraw()
{
    if (m_inPlaceSite)
        ControlWindow().Invalidate();
    else
        SendViewChange();
}
}
