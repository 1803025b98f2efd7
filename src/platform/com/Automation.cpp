// IDispatch::Invoke with owned arguments and results.
#include "platform/com/Automation.h"

#include <algorithm>

#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"

namespace QVPlatform
{
Automation::Automation(IUnknown* object) : m_object(TryQuery<IDispatch>(object))
{
    if (!m_object)
        throw HResultError(E_NOINTERFACE);
}

DISPID Automation::IdOf(std::wstring name) const
{
    LPOLESTR names = name.data();
    DISPID member = DISPID_UNKNOWN;
    ThrowIfFailed(m_object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member));
    return member;
}

Variant Automation::Call(const std::wstring& name, std::vector<Variant> arguments) const
{
    return Invoke(IdOf(name), DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
}

Variant Automation::Invoke(DISPID member, WORD kind, std::vector<Variant> arguments) const
{
    std::ranges::reverse(arguments);
    DISPID newValue = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), isPut ? &newValue : nullptr, static_cast<UINT>(arguments.size()), isPut};

    Variant result;
    EXCEPINFO exception{};
    const HRESULT status =
        m_object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result.Put(), &exception, nullptr);
    if (status == DISP_E_EXCEPTION)
    {
        if (exception.pfnDeferredFillIn)
            exception.pfnDeferredFillIn(&exception);
        Bstr source, description, helpFile;
        *source.Put() = exception.bstrSource;
        *description.Put() = exception.bstrDescription;
        *helpFile.Put() = exception.bstrHelpFile;
        throw HResultError(FAILED(exception.scode) ? exception.scode : status, description.Text());
    }
    ThrowIfFailed(status);
    return result;
}
}
