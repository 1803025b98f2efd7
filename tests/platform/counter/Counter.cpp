// counter.dll: a control and its property page, made from the platform layer as the designer is.
#include "platform/counter/counter.h"

#include "platform/com/ComServer.h"
#include "platform/com/Dispatch.h"
#include "platform/ole/OleControl.h"
#include "platform/ole/PropertyPage.h"

using namespace QVPlatform;

namespace
{
// kValue and kClicked can both be 1 because one numbers a property of ICounter and the other an
// event of _ICounterEvents, which are separate interfaces.
constexpr DISPID kValue = 1, kStep = 2, kClicked = 1;
// Each type must match its accessor: LONG goes with VT_I4, double with VT_R8.
constexpr PersistedProperty kProperties[] = {{L"Value", kValue, VT_I4}, {L"Step", kStep, VT_R8}};

class CounterControl final : public ComObject<Dispatch<ICounter>, OleControl>, public Window
{
public:
    CounterControl() { DescribeControl({CLSID_Counter, DIID__ICounterEvents, CLSID_CounterPage, kProperties}); }
    // Destroying here, while the object is still a CounterControl, lets messages sent meanwhile
    // reach the OnMessage override; from a base destructor they no longer would.
    ~CounterControl() override { Destroy(); }

    STDMETHODIMP get_Value(LONG* value) override
    {
        return ComAnswer(value, [this] { return m_value; });
    }
    STDMETHODIMP put_Value(LONG value) override
    {
        // The check throws before the assignment, so a refused value leaves the old one:
        // put_Value(-1) at 0 keeps 0. As m_value is assigned nowhere else, it is never negative.
        return ChangeProperty(kValue, value != m_value, [&] {
            if (value < 0)
                throw HResultError(E_INVALIDARG, L"No negative values.");
            m_value = value;
        });
    }
    STDMETHODIMP get_Step(double* step) override
    {
        return ComAnswer(step, [this] { return m_step; });
    }
    STDMETHODIMP put_Step(double step) override
    {
        return ChangeProperty(kStep, step != m_step, [&] { m_step = step; });
    }
    STDMETHODIMP get_UserMode(VARIANT_BOOL* userMode) override
    {
        return ComAnswer(userMode, [this] { return ToVariantBool(AmbientUserMode()); });
    }

private:
    Window& ControlWindow() override { return *this; }
    bool KeepsKey(UINT key) const override { return key == VK_UP; }
    void OnDraw(HDC dc, const RECT& bounds) override
    {
        // A stock brush belongs to the system, so it is not deleted after use.
        FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    MessageResult OnMessage(const Message& message) override
    {
        // The key is not looked at: each WM_KEYDOWN that arrives counts one up, through put_Value
        // so that it takes the same path as a host's change.
        if (message.Id == WM_KEYDOWN)
            put_Value(m_value + 1);
        else if (message.Id == WM_LBUTTONUP)
            FireEvent(kClicked, {static_cast<int>(message.Point().x), static_cast<int>(message.Point().y)});
        else
            return OnControlMessage(message);
        return 0;
    }

    LONG m_value = 0;
    double m_step = 1;
};

class CounterProperties final : public PropertyPage
{
public:
    CounterProperties() : PropertyPage(1) {}

private:
    static constexpr int kValueEdit = 100;

    PropertyPageTexts Texts() const override { return {L"Counter"}; }
    void OnInitDialog() override
    {
        OnCommand(kValueEdit, EN_CHANGE, [this] { SetDirty(true); });
    }
    void OnApply() override
    {
        // Every object gets the same number. The first failure ends the loop, with the objects
        // before it already changed.
        for (const auto& object : Objects())
            ThrowIfFailed(TryQuery<ICounter>(object.Get())->put_Value(ItemInt(kValueEdit).value()));
    }
};

// The page has its own row because the control names it only by CLSID_CounterPage, which COM must
// be able to create.
const ComClass kClasses[] = {
    {CLSID_Counter, CreateComObject<CounterControl>, L"Counter", L"qvtest.Counter.1", L"qvtest.Counter",
     ControlRegistration{kControlMiscStatus, 1}},
    {CLSID_CounterPage, CreateComObject<CounterProperties>, L"Counter page", L"qvtest.Page.1", L"qvtest.Page"},
};
// Defined after kClasses, since globals of one source file are initialised in order.
const ComServer kServer{L"counter", LIBID_CounterLib, kClasses};
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    return kServer.GetClassObject(classId, interfaceId, object);
}

STDAPI DllCanUnloadNow()
{
    return kServer.CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return kServer.Register();
}

STDAPI DllUnregisterServer()
{
    return kServer.Unregister();
}
