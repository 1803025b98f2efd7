// IDispatch without type information, for the receiving end of events and of ambient-property requests.
#pragma once

#include <vector>

#include "platform/Boundary.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace QVPlatform
{
class DispatchSink : public Implements<IDispatch>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        return ComAnswer(count, [] { return 0; });
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        return ComBoundary([&] {
            std::vector<Variant> arguments;
            for (UINT index = parameters ? parameters->cArgs : 0; index-- > 0;)
                arguments.emplace_back(parameters->rgvarg[index]);
            Variant answer = OnInvoke(member, arguments);
            if (result)
                *result = answer.Detach();
        });
    }

protected:
    // The arguments are in their declared order. Throw DISP_E_MEMBERNOTFOUND for an unknown member.
    virtual Variant OnInvoke(DISPID member, const std::vector<Variant>& arguments) = 0;
};
}
