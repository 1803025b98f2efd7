// The late-bound calling convention, translated into Invocations.
#include "engine/com/Scriptable.h"

#include "platform/Boundary.h"
#include "platform/Text.h"
#include "platform/com/Bstr.h"

namespace QVEngine
{
namespace
{
// Turns the raw parameters into plain arguments plus an optional assigned value, so that no Run
// needs to know the IDispatch layout.
Invocation ReadInvocation(WORD flags, const DISPPARAMS& parameters)
{
    const bool assigns = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // An assignment names its new value DISPID_PROPERTYPUT, which accounts for the one named
    // argument allowed. Real named arguments are not supported.
    if (parameters.cNamedArgs > (assigns ? 1U : 0U))
        throw HResultError(DISP_E_NONAMEDARGS);
    if (assigns && parameters.cArgs == 0)
        throw HResultError(DISP_E_BADPARAMCOUNT);

    Invocation call;
    // IDispatch passes arguments last to first, so they are read backwards: a call with (1, 2)
    // arrives as {2, 1}.
    for (UINT index = parameters.cArgs; index > 0; --index)
        call.Arguments.emplace_back(parameters.rgvarg[index - 1]);
    if (assigns)
    {
        // The assigned value comes first in rgvarg and so ends up last here. "Cell(3) = 7" arrives
        // as {7, 3}, becomes {3, 7}, and leaves 7 assigned and 3 as the argument.
        call.Assigned = std::move(call.Arguments.back());
        call.Arguments.pop_back();
    }
    return call;
}

// A failure that has a reason reaches a script as an exception.
HRESULT Raise(const HResultError& error, EXCEPINFO& exception)
{
    // The caller's structure may hold leftovers, so every field is cleared before some are set.
    // The detached strings are the caller's to free.
    exception = {};
    exception.scode = error.Code();
    exception.bstrSource = Bstr(L"qvegn").Detach();
    exception.bstrDescription = Bstr(error.Message()).Detach();
    return DISP_E_EXCEPTION;
}
}

void Invocation::ExpectCall(size_t argumentCount) const
{
    // Reported as a missing member: a method or read-only property has no form that can be
    // assigned to.
    if (Assigned)
        throw HResultError(DISP_E_MEMBERNOTFOUND);
    ExpectArguments(argumentCount);
}

void Invocation::ExpectArguments(size_t count) const
{
    if (Arguments.size() != count)
        throw HResultError(DISP_E_BADPARAMCOUNT);
}

STDMETHODIMP Scriptable::GetTypeInfoCount(UINT* count)
{
    return ComAnswer(count, [] { return 0; });
}

STDMETHODIMP Scriptable::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    return ComBoundary([&] {
        OutParam(info);
        return DISP_E_BADINDEX;
    });
}

STDMETHODIMP Scriptable::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0 || !names[0])
        return E_POINTER;
    return ComBoundary([&] {
        // Names after the first are those of arguments, which are never known. With any of them
        // present the answer is DISP_E_UNKNOWNNAME, though the first id is still filled in.
        std::fill_n(ids, count, DISPID_UNKNOWN);
        ids[0] = IdOf(names[0]);
        return count == 1 && ids[0] != DISPID_UNKNOWN ? S_OK : DISP_E_UNKNOWNNAME;
    });
}

STDMETHODIMP Scriptable::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                EXCEPINFO* exception, UINT*)
{
    if (!parameters)
        return E_POINTER;
    return ComBoundary([&] {
        try
        {
            // The caller's VARIANT may be uninitialised, and must be valid even if Run throws.
            if (result)
                VariantInit(result);
            Variant value = Run(id, ReadInvocation(flags, *parameters));
            // A script that ignores the result passes null; the value is then released with the
            // local variable.
            if (result)
                *result = value.Detach();
            return S_OK;
        }
        catch (const HResultError& error)
        {
            // Without a text or a place to put it, the error goes on to ComBoundary as a plain
            // failure.
            if (!exception || error.Message().empty())
                throw;
            return Raise(error, *exception);
        }
    });
}

STDMETHODIMP Scriptable::InterfaceSupportsErrorInfo(REFIID)
{
    return S_OK;
}

DISPID IdInList(std::wstring_view name, std::initializer_list<const wchar_t*> names, DISPID first)
{
    // Ids follow the order of the list: in {Type, Width, Height} counted from 1, "width" gives 2.
    // Reordering a list therefore means reordering its enum.
    for (DISPID id = first; const wchar_t* candidate : names)
    {
        if (EqualsNoCase(name, candidate))
            return id;
        ++id;
    }
    return DISPID_UNKNOWN;
}

Variant ToDispatchValue(IUnknown* object)
{
    // Asks for IDispatch, since script hosts can't call members through a bare IUnknown.
    return object ? Variant(TryQuery<IDispatch>(object).Get()) : Variant();
}
}
