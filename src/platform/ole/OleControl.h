// Everything that makes a COM object an ActiveX control with a window of its own.
#pragma once

#include <functional>
#include <optional>

#include "platform/com/ConnectionPoints.h"
#include "platform/ole/ControlView.h"
#include "platform/ole/Persistence.h"
#include "platform/window/Window.h"

namespace QVPlatform
{
inline constexpr DWORD kControlMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                            OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;

struct ControlDescription
{
    // The coclass, as in the module's type library.
    CLSID ClassId;
    // Its default event dispinterface.
    IID EventsId = {};
    CLSID PropertyPageId = {};
    std::span<const PersistedProperty> Properties = {};
};

// A control derives from ComObject<Dispatch<ItsInterface>, OleControl> and has, or is, a Window. It passes the
// messages that it leaves unhandled to OnControlMessage, and calls Destroy on the window in its destructor.
// The window exists while the control is active in place.
class OleControl
    : public Implements<IOleObject, IOleControl, IOleInPlaceObjectWindowless, IOleInPlaceActiveObject, IQuickActivate,
                        IProvideClassInfo2, ISpecifyPropertyPages, ControlView, Persistence, ConnectionPointContainer>
{
public:
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* classId) override { return GetClassID(classId); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    STDMETHODIMP GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }
    STDMETHODIMP GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }

    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL activate) override { return activate ? S_OK : UIDeactivate(); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) override;
    STDMETHODIMP SetContentExtent(SIZEL* extent) override { return SetExtent(DVASPECT_CONTENT, extent); }
    STDMETHODIMP GetContentExtent(SIZEL* extent) override { return GetExtent(DVASPECT_CONTENT, extent); }

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* id) override;
    STDMETHODIMP GetPages(CAUUID* pages) override;

protected:
    enum class Redraw
    {
        No,
        Yes
    };

    // The control's constructor calls this first.
    void DescribeControl(const ControlDescription& description);

    virtual Window& ControlWindow() = 0;
    // The place for what can fail the activation: an exception inside WM_CREATE never reaches the container.
    virtual void BeforeCreateWindow() {}
    // Whether the container must leave this key to the control's windows, when it goes down.
    virtual bool KeepsKey(UINT /*key*/) const { return false; }

    // Paints through OnDraw and keeps the container informed of focus and activation.
    MessageResult OnControlMessage(const Message& message);

    // False while the container is designing its form; true when it does not say.
    bool AmbientUserMode() const;

    // See ConnectionPoint::Fire.
    HRESULT FireEvent(DISPID event, std::vector<Variant> arguments = {});

    // The whole setter of a persisted property: when the value differs it asks the container, runs `store` and
    // sends all the notices. Answers S_FALSE when the container refuses.
    HRESULT ChangeProperty(DISPID property, bool differs, const std::function<void()>& store,
                           Redraw redraw = Redraw::Yes) noexcept;

private:
    IOleObject* Self() { return this; }
    void InPlaceActivate();
    void UIActivate();
    void ShowPropertyPages(HWND parent);
    void SetActiveObject(IOleInPlaceActiveObject* object);
    void NotifyFocus(bool hasFocus);
    bool MayEdit(DISPID property);
    void RequestRedraw();

    ControlDescription m_description{};
    ConnectionPoint m_propertySinks{*this, IID_IPropertyNotifySink};
    // None for a control without events.
    std::optional<ConnectionPoint> m_events;
    ComPtr<IOleClientSite> m_clientSite;
    // Held while the control is active in place.
    ComPtr<IOleInPlaceSite> m_inPlaceSite;
    ComPtr<IOleAdviseHolder> m_adviseSinks;
    int m_freezeCount = 0;
    bool m_uiActive = false;
};
}
