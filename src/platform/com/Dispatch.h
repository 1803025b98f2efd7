// IDispatch for a dual interface, served from the module's type library.
#pragma once

#include "platform/Boundary.h"
#include "platform/com/ComObject.h"

namespace QVPlatform
{
// Name it among the bases of a ComObject in place of the interface. The object then also reports that the interface
// gives error information, as ComBoundary does.
template <typename Interface>
class Dispatch : public Implements<Interface, ISupportErrorInfo>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        return ComAnswer(count, [] { return 1; });
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        return ComAnswer(info, [&] {
            if (index != 0)
                throw HResultError(DISP_E_BADINDEX);
            return ComPtr<ITypeInfo>(&TypeInfo()).Detach();
        });
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return ComBoundary([&] { return TypeInfo().GetIDsOfNames(names, count, ids); });
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override
    {
        return ComBoundary([&] {
            // An event handler may release the host's last reference during the call.
            const ComPtr<Interface> self(this);
            return TypeInfo().Invoke(self.Get(), member, flags, arguments, result, exception, badArgument);
        });
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) override { return id == __uuidof(Interface) ? S_OK : S_FALSE; }

private:
    ITypeInfo& TypeInfo()
    {
        if (!m_typeInfo)
            m_typeInfo = LoadOwnTypeInfo(__uuidof(Interface));
        return *m_typeInfo.Get();
    }

    ComPtr<ITypeInfo> m_typeInfo;
};
}
